// Scripted answers for the theme dialog's prompts: each prompt records what
// it was asked (caption, folder, suffix, title, text, parent) and answers
// from what the test queued; an empty queue answers as a cancel would. And
// the store of the dialog's choice as the window makes it.
#pragma once

#include "dialogs/themedialog.h"
#include "dialogs/themeprompts.h"
#include "settings.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class ScriptedThemePrompts final : public ThemePrompts
{
public:
    // One prompt as it was asked.
    struct Asked
    {
        QString kind; // "open", "save", "question", "error", "color"
        QString title;
        QString text;  // the folder of a file dialog, the message of a box
        QString extra; // the filter of a file dialog (and the save dialog's suffix after "|")
        QPointer<QWidget> parent;
    };

    QStringList files;    // answers of the open and save dialogs, in order
    QList<bool> answers;  // answers of the questions
    QList<QColor> colors; // answers of the colour dialog
    QList<Asked> asked;

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        asked.append({QStringLiteral("open"), caption, folder, filter, parent});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter, const QString &defaultSuffix) override
    {
        asked.append({QStringLiteral("save"), caption, folder,
                      filter + QLatin1Char('|') + defaultSuffix, parent});
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    bool question(QWidget *parent, const QString &title, const QString &text) override
    {
        asked.append({QStringLiteral("question"), title, text, QString(), parent});
        return !answers.isEmpty() && answers.takeFirst();
    }
    void error(QWidget *parent, const QString &title, const QString &text) override
    {
        asked.append({QStringLiteral("error"), title, text, QString(), parent});
    }
    QColor color(const QColor &initial, QWidget *parent, const QString &title) override
    {
        asked.append({QStringLiteral("color"), title, initial.name(), QString(), parent});
        return colors.isEmpty() ? QColor() : colors.takeFirst();
    }

    // The kinds of the prompts asked so far, in order.
    QStringList kinds() const
    {
        QStringList result;
        for (const Asked &a : asked)
            result.append(a.kind);
        return result;
    }
    // The messages of the error boxes shown so far.
    QStringList errors() const
    {
        QStringList result;
        for (const Asked &a : asked)
            if (a.kind == QLatin1String("error"))
                result.append(a.text);
        return result;
    }
};

// What the window stores after OK in the theme dialog: the chosen name, and
// the colours of a custom theme before it.
inline void storeChosenTheme(const ThemeDialog &dialog)
{
    const ThemeDialog::ChosenTheme chosen = dialog.chosenTheme();
    Settings *settings = Settings::instance();
    if (chosen.customJson)
        settings->customColorSchemeJson = *chosen.customJson;
    settings->colorSchemeName = chosen.name;
}
