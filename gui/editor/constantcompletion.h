// The controller of the editor's constant search popup.
//
// The popup holds a search field over a one-column list of the catalogue's
// constants, sorted by name. Typing filters the list by name or unit text
// (ignoring case); Return, Enter, Tab or a click delivers the current
// constant's insertion text (value and unit, see text/constanttext.h) once.
// Escape, a click outside or no room on the screen cancel. Each row shows
// the constant's name and, after four blanks, its unit in a smaller font and
// the highlighter's unit colour, elided to at most half the row.
//
// A ConstantCompletion exists only while its popup is open: the editor
// creates it when the search opens and deletes it (deferred) when a constant
// was delivered or the search was cancelled. It reports the delivered text,
// the cancellation and every change of the popup's visibility.
//
// Invariants: `done` is false from showPopup until the one delivery; a
// delivery needs a current row. The popup and its children die with the
// controller.
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include "completionpopup.h"
#include "popups/popups.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

class Editor;
class QLabel;
class QTreeWidget;
class SyntaxHighlighter;
class ThemedLineEdit;

// The popup's style sheet for a themed look.
QString constantPopupStyleSheet(const QColor &background, const QColor &border, int radius);
// The search field's style sheet for a themed look: its focused border is
// one pixel thicker and its padding one pixel smaller, so the text stays put.
QString constantSearchStyleSheet(const QColor &background, const QColor &text, const QColor &border,
                                 const QColor &selectionBackground, const QColor &selectionText,
                                 const QColor &focusedField);
// The extra sheet of the themed list: no frame of its own, padded rounded rows.
QString constantListExtraStyleSheet();

// The texts one row shows in a text rectangle of the given width.
struct ConstantRowTexts {
    QString name; // elided to the room the unit leaves
    QString gap;  // four blanks before a shown unit, else empty
    QString unit; // elided to half the width
};
ConstantRowTexts constantRowTexts(const QString &name, const QString &unit, const QFont &font,
                                  const QFont &unitFont, int width);
// The unit's font: 0.93 times the row font's size (at least one pixel).
QFont constantUnitFont(const QFont &font);

// Paints a row: the name, then the unit in its smaller font and the
// highlighter's unit colour, kept readable on the row's background.
class ConstantCompletionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ConstantCompletionDelegate(SyntaxHighlighter *highlighter, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // Measures names with super- and subscripts by their plain characters.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPointer<SyntaxHighlighter> highlighter;
};

class ConstantCompletion : public QObject
{
    Q_OBJECT

public:
    explicit ConstantCompletion(Editor *editor);
    ~ConstantCompletion() override;

    // The popup colour set and the focused search field's colours (invalid:
    // the text and the background colour); restyles at once.
    void setColors(const PopupColors &colors, const QColor &focusedField, const QColor &focusedFieldContrast);
    // Places the popup beside the editor's cursor and shows it, the focus in
    // the search field; cancels when there is no room.
    void showPopup();
    bool isPopupVisible() const;
    QWidget *popupWidget() const { return popup; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Refills the list from the search text.
    void updateList();
    // Delivers the current row once.
    void doneCompletion();

signals:
    void selectedCompletion(const QString &text);
    void canceledCompletion();
    void visibilityChanged();

private:
    void applyColors();
    void updateClearIcon(bool focused);
    void returnFocusToEditor();
    // Up or Down in the search field: the current row one step, clamped.
    void moveCurrentRow(int key);
    // Seven list rows, the search field and the margins.
    int popupHeight() const;
    bool isThemed() const { return colors.background.isValid() && colors.text.isValid(); }

    Editor *editor = nullptr;
    ThemedLineEdit *search = nullptr;
    QTreeWidget *list = nullptr;
    QLabel *noMatchLabel = nullptr;
    CompletionPopup<QFrame> *popup = nullptr;
    QSize popupSize;
    bool done = false;
    PopupColors colors;
    QColor focusedFieldColor;
    QColor focusedFieldContrastColor;
};
