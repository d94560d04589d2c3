// What a person sees of the main window's menus and the Keyboard Shortcuts
// dialog under a real X server (Xvfb): the Settings menu open with its
// Appearance sub-menu, and the dialog, each grabbed from the server into a
// PNG kept with the test output. Checks: the five titled menu-bar entries
// carry drawn text, every row of the open sub-menu is drawn, and the
// dialog shows its category rows and the Custom column with the recorders.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "keys/keybindingsdialog.h"
#include "mainwindow/mainwindow.h"
#include "keys/actionregistry.h"
#include "settings.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace {

QRect globalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

} // namespace

class ScreenshotMenus : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void settingsMenuWithAppearance()
    {
        MainWindow window(false);
        window.resize(640, 480);
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));

        QMenuBar *bar = window.menuBar();
        QMenu *settingsMenu = window.actionRegistry()->menu(QStringLiteral("settingsMenu"));
        QMenu *appearanceMenu = window.actionRegistry()->menu(QStringLiteral("appearanceMenu"));
        window.activateWindow();
        bar->setActiveAction(settingsMenu->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(settingsMenu, 60000));
        settingsMenu->setActiveAction(appearanceMenu->menuAction());
        QVERIFY(QTest::qWaitForWindowExposed(appearanceMenu, 60000));
        QTest::qWait(500);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("menus-settings-appearance.png"));

        // Five titled entries, each with drawn text.
        const QList<QAction *> entries = bar->actions();
        QCOMPARE(entries.size(), 5);
        for (QAction *entry : entries) {
            QVERIFY(!entry->text().isEmpty());
            const QRect r = globalRect(bar, bar->actionGeometry(entry));
            QVERIFY2(inkPixels(shot, r.adjusted(2, 2, -2, -2)) > 10, qPrintable(entry->text()));
        }
        // Every entry of the open sub-menu is drawn: nine titled rows and
        // two toggles, the separators between them.
        int rows = 0;
        for (QAction *entry : appearanceMenu->actions()) {
            if (entry->isSeparator())
                continue;
            const QRect r = globalRect(appearanceMenu, appearanceMenu->actionGeometry(entry));
            QVERIFY2(inkPixels(shot, r.adjusted(2, 2, -2, -2)) > 10, qPrintable(entry->text()));
            ++rows;
        }
        QCOMPARE(rows, 11);
        appearanceMenu->hide();
        settingsMenu->hide();
    }

    void keyboardShortcutsDialog()
    {
        MainWindow window(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
        KeyBindingsDialog dialog(window.keyBindingDefinitions(), Settings::instance()->keyBindingOverrides,
                                 &window);
        dialog.move(20, 20);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 60000));
        QTest::qWait(500);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("keyboard-shortcuts-dialog.png"));

        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
        QVERIFY(tree);
        // The first category rows are drawn across the tree with their titles.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Session"));
        const QRect category = globalRect(tree->viewport(), tree->visualItemRect(tree->topLevelItem(0)));
        QVERIFY(!category.isEmpty());
        QVERIFY2(inkPixels(shot, category.adjusted(2, 1, -2, -1)) > 10, "the category row shows no title");
        // The Custom column's header is drawn and the recorders sit in it.
        QHeaderView *header = tree->header();
        const QRect customHeader(header->mapToGlobal(QPoint(header->sectionViewportPosition(2), 0)),
                                 QSize(header->sectionSize(2), header->height()));
        QVERIFY2(inkPixels(shot, customHeader.adjusted(2, 2, -2, -2)) > 10, "no Custom column header");
        auto *edit = dialog.findChild<QKeySequenceEdit *>(QStringLiteral("ShortcutSequence.sessionNewTab"));
        QVERIFY(edit && edit->isVisible());
        const QRect editRect = globalRect(edit, edit->rect());
        QVERIFY(customHeader.left() <= editRect.left() && editRect.right() <= customHeader.right());
        // The Default column shows the New Tab keys.
        const QRect row = globalRect(tree->viewport(), tree->visualItemRect(tree->topLevelItem(0)->child(0)));
        const QRect defaultCell(header->mapToGlobal(QPoint(header->sectionViewportPosition(1), 0)).x(), row.top(),
                                header->sectionSize(1), row.height());
        QVERIFY2(inkPixels(shot, defaultCell.adjusted(2, 2, -2, -2)) > 10, "no default shortcut drawn");
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotMenus)

#include "screenshot_menus.moc"
