// The prompts of the theme dialog: the open and save file dialogs, the
// yes-or-no question, the error box and the colour picker, behind one small
// interface so that the dialog's import, export and colour editing can be
// driven with scripted answers. StandardThemePrompts shows the ordinary
// modal dialogs, its file dialogs the program's own (never the platform's
// native one), as the session import and export show them.
//
// Invariants: every prompt is modal and answers once; a cancelled prompt
// answers an empty path, No or an invalid colour. Errors: none of its own;
// the texts shown are the caller's. GUI thread only.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

class ThemePrompts
{
public:
    virtual ~ThemePrompts() = default;
    // A file to read; empty when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // A file to write. A typed name without a suffix gets defaultSuffix
    // before the dialog asks about an existing file of that name; empty when
    // the user cancels.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter, const QString &defaultSuffix) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
    // An error box with the OK button alone.
    virtual void error(QWidget *parent, const QString &title, const QString &text) = 0;
    // The colour dialog starting at initial; invalid when the user cancels.
    virtual QColor color(const QColor &initial, QWidget *parent, const QString &title) = 0;
};

// The prompts as the standard Qt dialogs and message boxes.
class StandardThemePrompts final : public ThemePrompts
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter, const QString &defaultSuffix) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    void error(QWidget *parent, const QString &title, const QString &text) override;
    QColor color(const QColor &initial, QWidget *parent, const QString &title) override;
};
