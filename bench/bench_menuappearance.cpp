// The cost of a menu appearance refresh when nothing changed: a window with
// 32 menus holding 170 icon actions (and some plain ones), themed once, then
// refreshed again and again with the same scheme and look. Every sheet,
// palette and tinted icon is already in place, so a refresh should cost
// comparisons only. Timed: the immediate refresh alone, and the refresh with
// the deferred second pass it queues.
//
// Reported per call over repetitions: minimum and median.
#include "appearance/menuappearance.h"
#include "settings.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int MenuCount = 32;
constexpr int IconActionCount = 170;

QIcon squareIcon(int seed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(2, 2, 12, 12), QColor::fromHsv(seed * 37 % 360, 200, 200));
    return QIcon(pixmap);
}

// 32 menus on the bar (every fourth one a submenu of the one before), the
// icon actions dealt round-robin, two plain actions per menu.
struct MenuWindow {
    QMainWindow window;
    QList<QMenu *> menus;

    MenuWindow()
    {
        for (int m = 0; m < MenuCount; ++m) {
            QMenu *menu = m % 4 == 3 ? menus.last()->addMenu(QStringLiteral("Submenu %1").arg(m))
                                     : window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
            menus.append(menu);
        }
        for (int a = 0; a < IconActionCount; ++a)
            menus.at(a % MenuCount)->addAction(squareIcon(a), QStringLiteral("Action %1").arg(a));
        for (QMenu *menu : menus) {
            menu->addSeparator();
            menu->addAction(QStringLiteral("Plain"))->setEnabled(false);
            menu->addAction(QStringLiteral("Other"));
        }
        window.resize(800, 600);
        window.show();
        for (QMenu *menu : menus)
            menu->ensurePolished();
        QCoreApplication::processEvents();
    }
};

// The window lives until main ends the run, before the application object.
std::unique_ptr<MenuWindow> &fixtureHolder()
{
    static std::unique_ptr<MenuWindow> window;
    return window;
}

MenuWindow &fixture()
{
    if (!fixtureHolder())
        fixtureHolder() = std::make_unique<MenuWindow>();
    return *fixtureHolder();
}

void themeOnce()
{
    Settings::instance()->menuAppearance = 1;
    fixture();
    refreshMenuAppearance();
    QCoreApplication::processEvents();
}

void BM_RefreshUnchanged(benchmark::State &state)
{
    themeOnce();
    for (auto _ : state) {
        refreshMenuAppearance();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

void BM_RefreshUnchangedWithDeferredPass(benchmark::State &state)
{
    themeOnce();
    for (auto _ : state) {
        refreshMenuAppearance();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshUnchangedWithDeferredPass)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    const int status = runRegisteredBenchmarks(argc, argv);
    fixtureHolder().reset();
    return status;
}
