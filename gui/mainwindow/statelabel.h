// The state label of a main window: a small panel floating over the active
// editor that tells the outcome of the last step (an error, a notice, the
// preview of the editor's result) with a button that closes it.
//
// It holds what it shows, of which kind (so that no decision depends on the
// translated text), the last preview of the current result and whether the
// user dismissed that preview, and the editor it sits over (the anchor, set
// by whoever makes a pane active). While files could not be saved it shows
// the notice of the record of unsaved files whenever it has nothing else to
// say; no button closes that notice.
//
// Invariants: the label is a child of its window and placed over the
// anchor when the anchor is an editor of that window, else over the editor
// of the active pane of any window; with no such editor it stays as it is.
// holdsUnsavedNotice implies the label shows the unsaved-files notice.
// Errors: none; showing without an editor to sit over does nothing visible.
#pragma once

#include "editor/autocalcpreview.h"
#include <QLabel>
#include <QPointer>
#include <QString>

class Editor;
class QMainWindow;
class QPushButton;
class Settings;
struct ThemeColors;

class StateLabel : public QLabel
{
    Q_OBJECT

public:
    // The hidden label of window (object name "EditorStatePopup"); record:
    // the settings record as the window's settings owner keeps it, whose
    // colour scheme and tool-tip look the label follows.
    StateLabel(QMainWindow *window, const Settings &record);

    // Shows text of kind over the anchor; showing the notice of unsaved
    // files again keeps it the notice.
    void showText(const QString &text, AutoCalcMessageKind kind = AutoCalcMessageKind::Other);
    // Hides the label: a shown current result counts as dismissed and the
    // anchor's Escape is marked; the notice of unsaved files comes back
    // while there is one.
    void hideText();
    // hideText for any message but the preview of the current result.
    void hideUnlessCurrentResult();
    // The label is shown with the preview of the editor's whole text.
    bool showsCurrentResult() const;
    // The label is shown with a message other than the unsaved-files notice.
    bool showsMessage() const;
    // A preview offered by the editor: a current result already dismissed,
    // or the same result once more while the label is hidden, is not shown.
    void offerPreview(const QString &message, AutoCalcMessageKind kind);
    // Escape over the preview of the current result stops the preview.
    void dismissCurrentResult();
    // Any edit of the editor makes the next current result show again.
    void clearDismissal();
    // The editor the label sits over (the active pane's).
    void setAnchor(Editor *editor);
    // Placed anew over the anchor with its text and kind, when shown.
    void reposition();
    // Follows the record of unsaved files: the notice shows when the label
    // has no other message, and goes once every file was written.
    void refreshUnsavedNotice();
    // The label and its close button in the colours of the theme, in the
    // look of toolTipAppearance (0 system, else themed).
    void applyTheme(const ThemeColors &colors, int toolTipAppearance);
    QPushButton *closeButton() const { return closeButtonWidget; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Shows text of kind over the anchor; unsavedNotice: the text is the
    // notice of unsaved files, which no button closes.
    void present(const QString &text, AutoCalcMessageKind kind, bool unsavedNotice);

    QMainWindow *window = nullptr;
    const Settings *settings = nullptr;
    QPushButton *closeButtonWidget = nullptr;
    QPointer<Editor> anchor;
    AutoCalcMessageKind shownKind = AutoCalcMessageKind::Other;
    QString lastCurrentResultText;
    bool currentResultDismissed = false;
    bool holdsUnsavedNotice = false;
};
