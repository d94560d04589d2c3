// Main window: bringing the window in line with the settings record.
#include "mainwindow.h"

#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "engineletters.h"
#include "quantitymath.h"
#include "settings.h"
#include "startupdefinitions.h"
#include "windowregistry.h"
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>

void MainWindow::applySettings(bool initial)
{
    // The user's shortcuts on every action.
    applyKeyBindings();

    // The texts of the menus and actions in the current language.
    emit languageChanged();

    // The status choices of this window.
    currentAngleUnit = settings->angleMode;
    currentResultFormat = settings->mainType;
    currentPrecision = settings->mainPrecision;

    // Geometry and the dock and toolbar state.
    geometryRestored = false;
    if (settings->windowPositionSave && !settings->windowGeometry.isEmpty())
        restoreWindowGeometry(settings->windowGeometry);
    if (initial && !restoringAtStart && !settings->windowState.isEmpty())
        restoreState(settings->windowState, 1);

    // The keypad mode and zoom actions and the keypad.
    applyKeypadSettings();

    // The global definitions text, then the restore of saved sessions.
    if (initial) {
        loadStartupDefinitions(settings);
        if (restoringAtStart)
            restoreSession(true);
        applyGlobalDefinitions();
    }

    // A window without a saved geometry opens 640 × 480 (as wide as its
    // keypad when it has one) in the middle of the primary screen.
    if (!geometryRestored) {
        resize(defaultWindowWidth(), 480);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }

    // Complex numbers are always on.
    settings->complexNumbers = true;
    settings->secondaryComplexEnabled = settings->tertiaryComplexEnabled = true;
    settings->quaternaryComplexEnabled = settings->quinaryComplexEnabled = true;
    QuantityMath::complexNumbersEnabled = 1;
    ComplexNumber::setImaginaryUnit(QChar::fromLatin1(settings->imaginaryUnit == 'j' ? 'j' : 'i'));

    // Rounding and the unit exponent style of the engine.
    if (QByteArrayLiteral("aemzp").contains(settings->resultRoundingMode))
        setResultRoundingLetter(settings->resultRoundingMode);
    if (settings->unitNegativeExponentStyle == 's' || settings->unitNegativeExponentStyle == 'f')
        setUnitExponentStyleLetter(settings->unitNegativeExponentStyle);

    // The editor's switches.
    if (editor) {
        editor->setAutoCalcEnabled(settings->autoCalc);
        editor->setAutoCompletionEnabled(settings->autoCompletion);
        editor->setCursorBlinkingEnabled(settings->cursorBlinking);
    }

    // The history views: hover highlight and font.
    QFont font;
    const bool hasFont = !settings->displayFont.isEmpty() && font.fromString(settings->displayFont);
    for (ResultDisplay *d : paneDisplays()) {
        d->setHoverHighlightEnabled(settings->hoverHighlightResults);
        if (hasFont) {
            d->setFont(font);
            if (Editor *e = paneEditor(d))
                e->setFont(font);
        }
    }

    // At start the history shows its newest entries.
    if (initial && display)
        display->verticalScrollBar()->setValue(display->verticalScrollBar()->maximum());
}
