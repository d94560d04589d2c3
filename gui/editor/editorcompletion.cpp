#include "editorcompletion.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

EditorCompletion::EditorCompletion(QPlainTextEdit *editor)
    : QObject(editor)
    , editor(editor)
{
    Q_ASSERT(editor);
}

bool EditorCompletion::isPopupVisible() const
{
    return false;
}

QAbstractScrollArea *EditorCompletion::popupView() const
{
    return nullptr;
}

bool EditorCompletion::filterKeyPress(QKeyEvent *event)
{
    Q_ASSERT(event);
    // Keys reach the popup only while it is shown.
    return isPopupVisible();
}

void EditorCompletion::doneCompletion()
{
}
