// The identifier-completion controller of an Editor.
//
// The controller owns the completion popup of its editor: it decides which
// keys the popup takes while it is shown and reports the chosen completion
// through selectedCompletion. It fills no candidate list, so the popup is
// never shown: the controller takes no key and its completion ends at once.
//
// Invariant: the controller is a child of its editor and lives as long as
// the editor. Error discipline: nothing fails. GUI thread only.
#pragma once

#include <QObject>
#include <QString>

class QAbstractScrollArea;
class QKeyEvent;
class QPlainTextEdit;

class EditorCompletion : public QObject
{
    Q_OBJECT

public:
    explicit EditorCompletion(QPlainTextEdit *editor);

    // The popup is on screen.
    bool isPopupVisible() const;
    // The popup's list view, null while no popup exists.
    QAbstractScrollArea *popupView() const;
    // True when the shown popup consumed the key; false leaves it to the editor.
    bool filterKeyPress(QKeyEvent *event);
    // Hides the popup and forgets the current row.
    void doneCompletion();

signals:
    void selectedCompletion(const QString &completion);

private:
    QPlainTextEdit *editor = nullptr;
};
