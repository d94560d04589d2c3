// What a person sees of the themed docks under a real X server (Xvfb), in a
// dark and a light scheme: the title bar in surface tone 3, the close
// button's disc in level 2 while the pointer is on it, the selected dock tab
// as a pill in tone 3; and back in the system look, a dock exactly as it
// looked before it was first themed. Each state is grabbed from the server
// into a PNG kept with the test output. Expected tones come from the theme
// file's background through the colour arithmetic.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "theming/dockappearance.h"
#include "appearance/dockchromestyle.h"
#include "theming/docksurfaces.h"
#include "appearance/themecolors.h"
#include "settings.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Hands the header buttons' events to the dock appearance's branch, as the
// calculator window's event filter does.
class HeaderButtonFilter : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return filterDockHeaderButtonEvent(watched, event);
    }
};

// A dock holding a short list, its header buttons watched by filter.
QDockWidget *listDock(QMainWindow *window, const QString &title, QObject *filter)
{
    auto *dock = new QDockWidget(title, window);
    dock->setObjectName(title);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
    layout->addWidget(list);
    dock->setWidget(content);
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    for (QAbstractButton *button : dock->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(filter);
    return dock;
}

// The screen area of the part of a dock's title bar left of its buttons.
QRect titleArea(QDockWidget *dock)
{
    const QRect dockRect = screenRect(dock);
    return QRect(dockRect.left() + 2, dockRect.top() + 2, dockRect.width() / 2, 14);
}

} // namespace

class ScreenshotDockAppearance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    static void applyLook(QMainWindow *window, const QList<QDockWidget *> &docks)
    {
        const ThemeColors colors = themeColorsFromSettings(Settings::instance());
        for (QDockWidget *dock : docks)
            applyDockAppearance(window, dock, colors, true);
        applyDockTabBarStyle(window, *Settings::instance());
        QTest::qWait(400);
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        installDockChromeStyle();
    }

    void themedDocks_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("dark") << QStringLiteral("One Dark");
        QTest::newRow("light") << QStringLiteral("GitHub Light");
    }

    void themedDocks()
    {
        QFETCH(QString, scheme);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        Settings *s = Settings::instance();
        s->colorSchemeName = scheme;
        s->dockAppearance = 0;
        const QList<QColor> tones = surfaceTones(schemeFileBackground(scheme));
        QCOMPARE(tones.size(), 6);

        QMainWindow window;
        window.setCentralWidget(new QWidget);
        HeaderButtonFilter filter;
        QDockWidget *first = listDock(&window, QStringLiteral("Constants"), &filter);
        QDockWidget *second = listDock(&window, QStringLiteral("Functions"), &filter);
        window.tabifyDockWidget(first, second);
        window.resize(640, 420);
        window.move(30, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first->raise();
        QVERIFY(movePointer(QPoint(1200, 1000)));
        QTest::qWait(400);
        // The native look, before anything was themed or recorded.
        const QImage native = grabScreen().copy(screenRect(first));
        saveShot(native, QStringLiteral("dockappearance-%1-native.png").arg(tag));

        s->dockAppearance = 1;
        applyLook(&window, {first, second});
        const QImage themed = grabScreen();
        saveShot(themed, QStringLiteral("dockappearance-%1-themed.png").arg(tag));
        QVERIFY2(hasSolidBlock(themed, titleArea(first), tones[3], 6),
                 qPrintable(describe(themed, titleArea(first).center())));

        // The selected dock tab: a pill in tone 3.
        QTabBar *bar = nullptr;
        for (QTabBar *candidate : window.findChildren<QTabBar *>())
            if (candidate->property(DockSystemTabBarProperty).toBool())
                bar = candidate;
        QVERIFY(bar);
        const QRect selected(bar->mapToGlobal(bar->tabRect(bar->currentIndex()).topLeft()),
                             bar->tabRect(bar->currentIndex()).size());
        QVERIFY2(hasSolidBlock(themed, selected, tones[3], 4), qPrintable(describe(themed, selected.center())));

        // The pointer on the close button: its disc in level 2.
        auto *close = first->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"),
                                                          Qt::FindDirectChildrenOnly);
        QVERIFY(close);
        const QRect closeRect = screenRect(close);
        QVERIFY(movePointer(closeRect.center()));
        QTest::qWait(400);
        const QImage hovered = grabScreen();
        saveShot(hovered, QStringLiteral("dockappearance-%1-close-hovered.png").arg(tag));
        QVERIFY2(hasSolidBlock(hovered, closeRect, tones[2], 3), qPrintable(describe(hovered, closeRect.center())));

        // Back in the system look, the dock is as it was before.
        QVERIFY(movePointer(QPoint(1200, 1000)));
        QTest::qWait(200);
        s->dockAppearance = 0;
        applyLook(&window, {first, second});
        const QImage restored = grabScreen().copy(screenRect(first));
        saveShot(restored, QStringLiteral("dockappearance-%1-restored.png").arg(tag));
        QCOMPARE(restored.size(), native.size());
        QVERIFY2(restored == native, "the dock looks different from before its first theming");
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotDockAppearance)
#include "screenshot_dockappearance.moc"
