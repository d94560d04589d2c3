// The source Copy copies from in one main window: the editor or the display
// of a pane that last offered a selection, else the active pane's editor.
// A pane's editor or display reports when it offers a selection and when it
// no longer does; the window's SessionPanes points the source at the editor
// of the pane it makes active. Every report is told by availabilityChanged,
// so that the window's edit actions follow.
//
// Invariants: a CopySource is a child of its window and lives as long as it;
// the source is null or a widget of the window's panes (a widget that is
// destroyed leaves the source null). Errors: Copy with no source, or with a
// source that is not a text view, copies nothing; nothing throws. GUI thread
// only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Editor;
class ResultDisplay;

class CopySource : public QObject
{
    Q_OBJECT

public:
    explicit CopySource(QObject *parent);

    // The widget Copy copies from, or null.
    QWidget *widget() const { return source; }
    // The source becomes the widget (null: none).
    void setWidget(QWidget *widget) { source = widget; }
    // The source follows a pane that becomes active: unless it is already
    // the pane's display or editor, it becomes the editor.
    void followActivePane(ResultDisplay *display, Editor *editor);

signals:
    // A pane's editor or display told whether it offers a selection.
    void availabilityChanged();

public slots:
    // Copies the selection of the source.
    void copy();
    // A pane's editor or display offers (or no longer offers) a selection
    // to copy; one that offers becomes the source.
    void handleCopyAvailable(QWidget *offering, bool available);

private:
    QPointer<QWidget> source;
};
