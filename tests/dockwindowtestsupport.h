// What the tests of the docks in a calculator window share: each dock row's
// open flag, the dock settings as after a reset, a counter of the window's
// splitter restyles, and a style that counts the polishes of its widgets.
#pragma once

#include "docks/docklayout.h"
#include "settings.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QObject>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QVariant>

#include <functional>
#include <utility>

// Counts the splitter restyles of a window: each sets the dock separator
// width property, which the counter takes away again so that the next
// restyle sets it anew. onRestyle, when set, runs once inside the next one.
class RestyleCounter : public QObject
{
public:
    int count = 0;
    std::function<void()> onRestyle;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        static const char *const name = "quarkulatorDockSeparatorStrokeWidth";
        if (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == name
            && watched->property(name).isValid()) {
            ++count;
            watched->setProperty(name, QVariant());
            if (onRestyle)
                std::exchange(onRestyle, nullptr)();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Counts the polishes of the widgets that use it (a fusion style inside).
class PolishCountingStyle : public QProxyStyle
{
public:
    PolishCountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    void polish(QWidget *widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
    int polishes = 0;
};

// The open flag of a dock row in the settings.
inline bool *openFlag(DockRow row)
{
    Settings *s = Settings::instance();
    switch (row) {
    case DockRow::Book:
        return &s->formulaBookDockVisible;
    case DockRow::Constants:
        return &s->constantsDockVisible;
    case DockRow::Functions:
        return &s->functionsDockVisible;
    case DockRow::History:
        return &s->historyDockVisible;
    case DockRow::Variables:
        return &s->variablesDockVisible;
    case DockRow::UserFunctions:
        return &s->userFunctionsDockVisible;
    case DockRow::UserUnits:
        return &s->userUnitsDockVisible;
    default:
        return &s->bitfieldVisible;
    }
}

// Every open flag and search text off, no saved geometry, state or column
// order, the keypad as by default.
inline void clearDockSettings()
{
    Settings *s = Settings::instance();
    for (int i = 0; i < dockKindCount(); ++i)
        *openFlag(DockRow(i)) = false;
    s->windowState.clear();
    s->windowGeometry.clear();
    s->dockColumnOrders.clear();
    s->keypadMode = 3;
    s->keypadZoomPercent = 100;
    s->constantsDockDomain.clear();
    s->constantsDockSubdomain.clear();
    s->constantsDockSearchText.clear();
    s->functionsDockDomain.clear();
    s->functionsDockSearchText.clear();
    s->variablesDockSearchText.clear();
    s->userFunctionsDockSearchText.clear();
    s->userUnitsDockSearchText.clear();
    s->formulaBookActivePage.clear();
}
