// Main window: the window state saved into the settings: the contents of
// this window's docks, and the layout, the dock flags and the keypad of the
// window the user works in.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include "settings.h"
#include "shell/manualwindow.h"
#include "statusbar/windowsettings.h"
#include "windowregistry.h"
#include <QJsonDocument>

void MainWindow::saveWindowState()
{
    // The contents of this window's docks.
    docks()->saveDockContents();
    // The layout, the dock flags and the keypad of the window the user works in.
    MainWindow *target = commandTargetWindow(this);
    WindowSettings *record = windowSettings();
    record->change(&Settings::windowGeometry, settings->windowPositionSave ? target->saveGeometry() : QByteArray());
    record->change(&Settings::windowState, target->saveState(DockStateVersion));
    record->change(&Settings::dockColumnOrders,
                   QString::fromUtf8(QJsonDocument(target->docks()->dockColumnOrders()).toJson(QJsonDocument::Compact)));
    const QStringList open = target->docks()->openDockObjectNames();
    for (const DockKind &kind : dockKinds())
        record->change(kind.openFlag, open.contains(QString::fromLatin1(kind.objectName)));
    record->change(&Settings::keypadMode, target->keypadMode);
    record->change(&Settings::keypadZoomPercent, target->keypadZoom);
    record->change(&Settings::keypadVisible, target->keypad != nullptr);
    // The manual window and the display font of this window.
    if (manualWindow)
        storeManualWindowGeometry();
    if (display)
        record->change(&Settings::displayFont, display->font().toString());
    saveSettingsNow();
}
