// Main window: the two number-format dialogs (the number format and the
// result slots).
#include "mainwindow.h"

#include "calculationflow.h"
#include "dialogs/numberformatdialog.h"
#include "dialogs/resultslotsdialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "quantitymath.h"
#include "settings.h"
#include "statusbar/windowsettings.h"
#include "windowregistry.h"

// ---- the number-format dialogs ----------------------------------------------------------------

void MainWindow::showNumberFormatDialog()
{
    NumberFormatDialog dialog(this);
    dialog.setSelectedStyle(settings->numberFormatStyle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int style = dialog.selectedStyle();
    if (style == settings->numberFormatStyle)
        return;
    const char radixBefore = Settings::radixCharacter();
    windowSettings()->setNumberFormatStyle(style);
    // A style with another radix character changes it at once wherever it
    // shows (the keypad's decimal key among them).
    const bool radixChanged = Settings::radixCharacter() != radixBefore;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        if (radixChanged)
            emit w->radixCharacterChanged();
        emit w->syntaxHighlightingChanged();
        const QList<Editor *> editors = w->findChildren<Editor *>();
        for (Editor *e : editors)
            e->refreshAutoCalc();
    }
}

void MainWindow::showResultSlotsDialog()
{
    ResultSlotsDialog dialog(this);
    connect(&dialog, &ResultSlotsDialog::settingsApplied, this, &MainWindow::handleResultSlotsApplied);
    dialog.exec();
}

void MainWindow::handleResultSlotsApplied()
{
    QuantityMath::complexNumbersEnabled = settings->complexNumbers ? 1 : 0;
    if (settings->complexNumbers && evaluator)
        defineBuiltIns(evaluator);
    currentResultFormat = settings->mainType;
    currentPrecision = settings->mainPrecision;
    refreshStatusIndicators();
    syncStatusChoiceActions();
    for (MainWindow *w : WindowRegistry::liveWindows())
        for (ResultDisplay *d : w->paneDisplays())
            if (Editor *e = paneEditor(d))
                e->refreshAutoCalc();
}
