// Main window: what a press on the keypad (keypad/keypadpanel.h) does to
// the active pane's editor.
#include "mainwindow.h"

#include "editor/editor.h"

void MainWindow::focusEditorAfterKeypadPress()
{
    if (!isActiveWindow())
        activateWindow();
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
}

void MainWindow::applyKeypadPress(KeypadPressEffect effect, const QString &text)
{
    switch (effect) {
    case KeypadPressEffect::Type:
        typeTextIntoEditor(editor, text);
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::Insert:
        insertTextIntoEditor(text);
        break;
    case KeypadPressEffect::Evaluate:
        evaluateEditorExpression();
        break;
    case KeypadPressEffect::Clear:
        clearEditor();
        break;
    case KeypadPressEffect::Backspace:
        if (editor)
            editor->deleteBackward();
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::None:
        break;
    }
}
