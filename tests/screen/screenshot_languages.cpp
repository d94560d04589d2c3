// The interface language, the font dialog and the native menu colours as a
// person sees them under a real X server (Xvfb):
// - on Fusion with a GNOME desktop token, the menu colours of a GTK 3
//   popover are sampled (libgtk-3-0, installed by tools/deps.sh) and a menu
//   in the system look takes them; another desktop's token samples nothing;
// - the font dialog on "DejaVu Math TeX Gyre", a family with a regular face
//   only, offers bold, italic and bold italic, and shows the sample in bold
//   italic when that is chosen;
// - after switching to a right-to-left catalogue (a small Persian one
//   compiled into this test), the menu bar is mirrored: its first menu sits
//   at the right edge of the window, drawn, with the translated title.
// The shots are kept in the folder named on the command line.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "appearance/fontdialogstyles.h"
#include "appearance/menuappearance.h"
#include "appearance/systempalette.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "keys/actionregistry.h"
#include "settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStringListModel>
#include <QStyleFactory>

namespace {

const QString RegularOnly = QStringLiteral("DejaVu Math TeX Gyre");

QRect globalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// The environment variable set for one test and put back afterwards.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const QByteArray &value)
        : variable(name), had(qEnvironmentVariableIsSet(name)), old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (had)
            qputenv(variable, old);
        else
            qunsetenv(variable);
    }

private:
    const char *variable;
    bool had;
    QByteArray old;
};

} // namespace

class ScreenshotLanguages : public QObject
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
        // GTK would otherwise look for the accessibility bus.
        qputenv("NO_AT_BRIDGE", "1");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        Settings::instance()->systemColorMode = 0;
        Settings::instance()->menuAppearance = 0;
    }

    void gtkMenuColours()
    {
        const EnvironmentValue theme("QT_QPA_PLATFORMTHEME", QByteArray());
        const EnvironmentValue desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        QVERIFY(useGtkMenuPalette());
        markSystemMenuPaletteStale();
        const QPalette base = QApplication::palette();
        const std::optional<QPalette> sampled = systemMenuPalette(base);
        QVERIFY2(sampled.has_value(), "no GTK 3 menu colours (libgtk-3-0 missing?)");
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor background = sampled->color(group, QPalette::Window);
            const QColor text = sampled->color(group, QPalette::WindowText);
            QCOMPARE(background.alpha(), 255);
            QCOMPARE(text.alpha(), 255);
            QCOMPARE(sampled->color(group, QPalette::Base), background);
            QCOMPARE(sampled->color(group, QPalette::ButtonText), text);
            QVERIFY2(background != text, qPrintable(background.name()));
        }

        // A menu in the system look shows the sampled colours.
        QMenu menu;
        menu.addAction(QStringLiteral("Sampled"));
        menu.addAction(QStringLiteral("Colours"));
        refreshMenuAppearance();
        menu.popup(QPoint(40, 40));
        QVERIFY(QTest::qWaitForWindowExposed(&menu, 60000));
        QTest::qWait(300);
        QCOMPARE(menu.palette().color(QPalette::Active, QPalette::Window),
                 sampled->color(QPalette::Active, QPalette::Window));
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("languages-gtk-menu.png"));
        const QRect item = globalRect(&menu, menu.actionGeometry(menu.actions().first()));
        QVERIFY(inkPixels(shot, item.adjusted(2, 2, -2, -2)) > 10);
        menu.hide();

        // The same GTK, sampled again after it was marked stale.
        markSystemMenuPaletteStale();
        QCOMPARE(systemMenuPalette(base), sampled);
    }

    void noGtkColoursElsewhere_data()
    {
        QTest::addColumn<QByteArray>("platformTheme");
        QTest::addColumn<QByteArray>("desktop");
        QTest::newRow("KDE desktop") << QByteArray() << QByteArray("KDE");
        QTest::newRow("Cinnamon desktop") << QByteArray() << QByteArray("X-Cinnamon");
        QTest::newRow("KDE platform theme on GNOME") << QByteArray("kde") << QByteArray("GNOME");
    }

    void noGtkColoursElsewhere()
    {
        QFETCH(QByteArray, platformTheme);
        QFETCH(QByteArray, desktop);
        const EnvironmentValue theme("QT_QPA_PLATFORMTHEME", platformTheme);
        const EnvironmentValue current("XDG_CURRENT_DESKTOP", desktop);
        QVERIFY(!systemMenuPalette(QApplication::palette()).has_value());
    }

    void fontDialogSynthesisedStyles()
    {
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        QFontDialog dialog;
        QFont initial(RegularOnly);
        initial.setPointSize(20);
        FontDialogStyles::install(&dialog, initial);
        const QList<QListView *> lists = dialog.findChildren<QListView *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(lists.size(), 3);
        QListView *styles = lists[1];
        const QStringList offered = qobject_cast<QStringListModel *>(styles->model())->stringList();
        QCOMPARE(offered.mid(offered.size() - 3), (QStringList{"Bold", "Italic", "Bold Italic"}));
        styles->setCurrentIndex(styles->model()->index(int(offered.indexOf(QStringLiteral("Bold Italic"))), 0));

        dialog.move(30, 30);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 60000));
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("languages-font-dialog.png"));

        QCOMPARE(dialog.currentFont().weight(), QFont::Bold);
        QVERIFY(dialog.currentFont().italic());
        // The three synthesised rows and the sample are drawn.
        for (int row = int(offered.size()) - 3; row < offered.size(); ++row) {
            const QRect r = globalRect(styles->viewport(), styles->visualRect(styles->model()->index(row, 0)));
            QVERIFY2(inkPixels(shot, r.adjusted(1, 1, -1, -1)) > 5, qPrintable(offered[row]));
        }
        auto *sample = dialog.findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));
        QVERIFY(sample);
        QCOMPARE(sample->font().weight(), QFont::Bold);
        QVERIFY(inkPixels(shot, globalRect(sample, sample->rect().adjusted(4, 4, -4, -4))) > 20);
    }

    void rightToLeftMenuBar()
    {
        Settings *settings = Settings::instance();
        settings->language = QStringLiteral("C");
        MainWindow window(false);
        window.resize(640, 420);
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 60000));
        QMenuBar *bar = window.menuBar();
        QAction *first = bar->actions().first();
        QVERIFY(bar->actionGeometry(first).center().x() < bar->width() / 2);

        settings->language = QStringLiteral("fa");
        emit window.windowSettings()->languageChanged();
        QTest::qWait(500);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(window.actionRegistry()->menu(QStringLiteral("settingsMenu"))->title(),
                 QString::fromUtf8("&تنظیمات"));
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("languages-right-to-left.png"));

        // The first menu now ends at the right edge, the last one lies left
        // of it, and both are drawn.
        const QRect firstRect = bar->actionGeometry(first);
        const QRect lastRect = bar->actionGeometry(bar->actions().last());
        QVERIFY2(firstRect.center().x() > bar->width() / 2, qPrintable(QString::number(firstRect.x())));
        QVERIFY(lastRect.right() < firstRect.left());
        QVERIFY(inkPixels(shot, globalRect(bar, firstRect).adjusted(2, 2, -2, -2)) > 10);
        QVERIFY(inkPixels(shot, globalRect(bar, lastRect).adjusted(2, 2, -2, -2)) > 10);

        settings->language = QStringLiteral("C");
        emit window.windowSettings()->languageChanged();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotLanguages)
#include "screenshot_languages.moc"
