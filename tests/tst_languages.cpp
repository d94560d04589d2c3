// Switching the interface language in a window (offscreen, own data
// folders), with small catalogues compiled into this test under
// ":/locale/" (tests/data/languages: de, es, fa, ja, ko, pt_PT and an empty
// en_US): which catalogue a language code and a system locale load, the
// name the diagnostics read, the menus retitled, the layout direction, the
// language chooser's list and its unchanged choice, and the interface font
// that follows a language's script (the font database's family check
// replaced, since the families named for those scripts are not installed
// here). The expected names and directions come from the language rules of
// the design and from CLDR's native language names. Qt's own catalogue
// (Debian's qt6-translations-l10n) is loaded beside the program's: its
// standard buttons and key names are checked against the words of Qt's
// German, Spanish and Japanese catalogues; without that package these cases
// are skipped. The program's catalogues of Qt's texts (":/locale/qt/", as
// the calculator has them) give the languages Qt has no catalogue of their
// standard buttons, text field menus, key names and file type names: none of
// these reads as its English text, and a few are checked against the words
// of those catalogues; they also mend Qt's Arabic and Persian mnemonics and
// its missing "Folder". The same holds for the font and colour dialogs, the
// scroll bar's menu and the file dialog's side bar menu. In every language
// every Qt text that those dialogs and menus ask for (recorded as Qt asks
// it) has a translation, Portugal's own where Qt's catalogue is Brazil's,
// and the file dialog's translated shortcuts still read as their keys. The
// file dialog writes sizes and dates as a desktop in the interface language
// does and names types by the shared MIME database's comments (a small
// database file written here for the choice of language), the program's
// own file types by the program's catalogue where the database has no name
// in the language, with the system's language English and the program's
// numbers unchanged; right to left, the standard buttons of a message box
// draw their whole label in the middle of the face. Under a right-to-left
// interface the expression editor keeps its text left to right, while the
// context menus (with their sub-menus) read right to left, also over the
// widgets kept left to right. The file filters of the shipped right-to-left
// catalogues (compiled in under ":/shipped/", with a few more whose file
// type names are read) still filter a file dialog by the patterns of their
// English source.
#include "appearance/catalogues.h"
#include "appearance/filedialoglocale.h"
#include "contextmenutestsupport.h"
#include "markingtranslator.h"
#include "display/resultdisplay.h"
#include "mainwindow/dockmanager.h"
#include "docks/docktable.h"
#include "keypad/keypad.h"
#include "tabs/sessiontabbar.h"
#include "appearance/dockchromestyle.h"
#include "appearance/interfacefont.h"
#include "editor/editor.h"
#include "keys/keybindingsdialog.h"
#include "mainwindow/windowappearance.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "keys/actionregistry.h"
#include "modaltestsupport.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QInputDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <cctype>
#include <utility>

namespace {

bool everyFamilyInstalled(const QString &)
{
    return true;
}

// The default locale set for one test and put back afterwards.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QString &name) { QLocale::setDefault(name.isEmpty() ? QLocale::c() : QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(original); }

private:
    QLocale original = QLocale();
};

// The font families of the application font and of one class font.
QStringList applicationFamilies()
{
    return QApplication::font().families();
}

// A button or menu text as read: without its shortcut column, its mnemonic
// mark and a bracketed mnemonic letter such as "(&C)".
QString readText(const QString &text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    QString plain = text.section(u'\t', 0, 0);
    plain.remove(bracketed);
    return plain.remove(u'&');
}

// The entries of a context menu, separators left out, as read.
QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << readText(action->text());
    return entries;
}

// The entries of a text field's context menu as they stand, mnemonic marks
// kept, without the shortcut column; separators left out.
QStringList lineEditMenuTexts()
{
    QLineEdit line(QStringLiteral("1+2"));
    const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    return texts;
}

// The type name the file dialog gives a folder.
QString folderTypeName()
{
    const QTemporaryDir folder;
    return QFileIconProvider().type(QFileInfo(folder.path()));
}

// The entries of the context menu that a right click at `at` opens on the
// widget, as read (shown with exec() or popped up); empty when none opened.
QStringList contextMenuTexts(QWidget *receiver, const QPoint &at)
{
    QStringList entries;
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            entries = menuEntries(menu);
            opened = true;
            menu->close();
        }
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, receiver->mapToGlobal(at));
    QCoreApplication::sendEvent(receiver, &event);
    (void)QTest::qWaitFor([&] { return opened; }, 3000);
    return entries;
}

// The texts a dialog shows on its labels, group boxes, check boxes and push
// buttons, as read; empty ones left out.
QStringList dialogTexts(const QWidget *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << readText(label->text());
    for (const QGroupBox *box : dialog->findChildren<QGroupBox *>())
        texts << readText(box->title());
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << readText(button->text());
    texts.removeAll(QString());
    return texts;
}

// The columns of an area of the image that hold ink, as the first and the
// last; (-1, -1) for none. Ink is a pixel far from its row's most frequent
// colour in the area, so that a face shaded from top to bottom counts as
// background.
std::pair<int, int> inkColumns(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    QList<QRgb> background;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(most))
                most = it.key();
        background << most;
    }
    int first = -1;
    int last = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            const QRgb b = background.at(y - r.top());
            if (std::abs(qRed(p) - qRed(b)) + std::abs(qGreen(p) - qGreen(b)) + std::abs(qBlue(p) - qBlue(b)) > 150) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return {first, last};
}

// The width of the ink of a text drawn alone in the font, black on white.
int textInkWidth(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 2 + metrics.ascent(), text);
    painter.end();
    const auto [first, last] = inkColumns(image, image.rect());
    return first < 0 ? 0 : last - first + 1;
}

// The standard buttons of dialogs but OK, with Qt's English texts.
const std::pair<QDialogButtonBox::StandardButton, const char *> EnglishButtons[] = {
    {QDialogButtonBox::Save, "Save"},            {QDialogButtonBox::SaveAll, "Save All"},
    {QDialogButtonBox::Open, "Open"},            {QDialogButtonBox::Yes, "&Yes"},
    {QDialogButtonBox::YesToAll, "Yes to &All"}, {QDialogButtonBox::No, "&No"},
    {QDialogButtonBox::NoToAll, "N&o to All"},   {QDialogButtonBox::Abort, "Abort"},
    {QDialogButtonBox::Retry, "Retry"},          {QDialogButtonBox::Ignore, "Ignore"},
    {QDialogButtonBox::Close, "Close"},          {QDialogButtonBox::Cancel, "Cancel"},
    {QDialogButtonBox::Discard, "Discard"},      {QDialogButtonBox::Help, "Help"},
    {QDialogButtonBox::Apply, "Apply"},          {QDialogButtonBox::Reset, "Reset"},
    {QDialogButtonBox::RestoreDefaults, "Restore Defaults"},
};

// A shared MIME database file of one type, with comments in a few languages.
const char PlainTextMimeFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<mime-type xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\" type=\"text/plain\">\n"
    "  <comment>plain text document</comment>\n"
    "  <comment xml:lang=\"de\">Einfaches Textdokument</comment>\n"
    "  <comment xml:lang=\"pt\">documento em texto simples</comment>\n"
    "  <comment xml:lang=\"pt_BR\">documento de texto sem formatação</comment>\n"
    "  <comment xml:lang=\"sv\">vanligt textdokument</comment>\n"
    "  <comment xml:lang=\"uz\">oddiy matn hujjati</comment>\n"
    "  <sub-class-of type=\"application/octet-stream\"/>\n"
    "  <glob pattern=\"*.txt\"/>\n"
    "</mime-type>\n";

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;
    Settings *settings = nullptr;

    // Applies a language as the settings slots do.
    void switchTo(const QString &code)
    {
        settings->language = code;
        emit window->windowSettings()->languageChanged();
    }

    // The chooser's items, its current item, and the signal count, with the
    // dialog answered by choosing `choice` (empty: cancelled).
    struct ChooserRun {
        QStringList items;
        QString current;
        int changes = 0;
    };
    ChooserRun runChooser(const QString &choice)
    {
        ChooserRun run;
        QSignalSpy spy(window->windowSettings(), &WindowSettings::languageChanged);
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<QInputDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            run.items = dialog->comboBoxItems();
            run.current = dialog->textValue();
            if (choice.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(choice);
            dialog->accept();
        });
        window->action(QStringLiteral("settingsLanguage"))->trigger();
        run.changes = int(spy.count());
        return run;
    }

    // The Qt texts that the dialogs and menus the program shows ask for,
    // each once with its disambiguation, as Qt asks them with the interface
    // in English: the standard buttons; the menus of a text field, of the
    // editor, of a spin box and of the scroll bars; the key names of
    // shortcut texts and the shortcut recorder; the font dialog as the
    // program opens it and the colour dialog; a save dialog with its list's
    // menu, its side bar's menu, the types of a folder, a file, a drive, a
    // broken link and a missing path, and its question before overwriting
    // a file. To these come the texts Qt asks on other desktops: the types
    // of a folder on Windows and of an alias on macOS, and GNOME's buttons.
    QList<RecordingTranslator::Request> dialogQtTexts()
    {
        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);

        {
            QDialogButtonBox box;
            box.addButton(QDialogButtonBox::Ok);
            for (const auto &[button, text] : EnglishButtons)
                box.addButton(button);
        }

        QLineEdit line(QStringLiteral("1+2"));
        line.selectAll();
        delete line.createStandardContextMenu();
        QPlainTextEdit editor(QStringLiteral("1+2"));
        editor.selectAll();
        delete editor.createStandardContextMenu();
        QSpinBox spin;
        spin.resize(80, 24);
        (void)contextMenuTexts(&spin, spin.rect().center());
        QScrollBar verticalBar(Qt::Vertical);
        verticalBar.setRange(0, 100);
        verticalBar.resize(16, 200);
        (void)contextMenuTexts(&verticalBar, QPoint(8, 100));
        QScrollBar horizontalBar(Qt::Horizontal);
        horizontalBar.setRange(0, 100);
        horizontalBar.resize(200, 16);
        (void)contextMenuTexts(&horizontalBar, QPoint(100, 8));

        const Qt::Key keys[] = {Qt::Key_Space,    Qt::Key_Escape,   Qt::Key_Tab,      Qt::Key_Backtab,
                                Qt::Key_Backspace, Qt::Key_Return,  Qt::Key_Enter,    Qt::Key_Insert,
                                Qt::Key_Delete,   Qt::Key_Pause,    Qt::Key_Print,    Qt::Key_SysReq,
                                Qt::Key_Clear,    Qt::Key_Home,     Qt::Key_End,      Qt::Key_Left,
                                Qt::Key_Up,       Qt::Key_Right,    Qt::Key_Down,     Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_CapsLock, Qt::Key_NumLock,  Qt::Key_ScrollLock,
                                Qt::Key_F5,       Qt::Key_K};
        for (const Qt::Key key : keys)
            (void)QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::META | Qt::KeypadModifier | key)
                .toString(QKeySequence::NativeText);
        QKeySequenceEdit recorderField;
        QTest::keyClick(&recorderField, Qt::Key_K, Qt::ControlModifier);

        ModalResponder responder([](QWidget *top) { top->close(); });
        window->action(QStringLiteral("settingsDisplayFont"))->trigger();
        {
            QColorDialog colours(window);
        }

        QTemporaryDir folder;
        QFile notes(folder.filePath(QStringLiteral("notes.txt")));
        if (notes.open(QIODevice::WriteOnly))
            notes.write("1+2\n");
        notes.close();
        QDir(folder.path()).mkdir(QStringLiteral("results"));
        QFile::link(folder.filePath(QStringLiteral("gone")), folder.filePath(QStringLiteral("link")));
        {
            QFileDialog files(window);
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(QFileDialog::AcceptSave);
            files.setViewMode(QFileDialog::Detail);
            files.setNameFilter(QStringLiteral("Text file (*.txt)"));
            files.setDirectory(folder.path());
            files.setSidebarUrls({QUrl::fromLocalFile(folder.path())});
            files.show();
            auto *view = files.findChild<QTreeView *>(QStringLiteral("treeView"));
            const auto typeOf = [&](const QString &name) {
                const QAbstractItemModel *model = view ? view->model() : nullptr;
                for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r)
                    if (model->index(r, 0, view->rootIndex()).data().toString() == name)
                        return model->index(r, 2, view->rootIndex()).data().toString();
                return QString();
            };
            (void)QTest::qWaitFor([&] { return !typeOf(QStringLiteral("results")).isEmpty(); }, 10000);
            if (view && view->model()->rowCount(view->rootIndex()) > 0) {
                const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
                (void)contextMenuTexts(view->viewport(), view->visualRect(first).center());
            }
            auto *sidebar = files.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
            if (sidebar && sidebar->model()->rowCount() > 0) {
                const QModelIndex place = sidebar->model()->index(0, 0);
                sidebar->setCurrentIndex(place);
                (void)contextMenuTexts(sidebar->viewport(), sidebar->visualRect(place).center());
            }
            const QFileIconProvider types;
            for (const QString &path : {QDir::rootPath(), folder.filePath(QStringLiteral("results")),
                                        folder.filePath(QStringLiteral("notes.txt")),
                                        folder.filePath(QStringLiteral("link")),
                                        folder.filePath(QStringLiteral("missing"))})
                (void)types.type(QFileInfo(path));
            if (auto *name = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QStringLiteral("notes.txt"));
            static_cast<QDialog &>(files).accept();
        }

        QCoreApplication::removeTranslator(&recorder);
        QList<RecordingTranslator::Request> texts;
        for (const RecordingTranslator::Request &request : recorder.requests())
            if (request.context.size() > 1 && request.context.at(0) == 'Q' && std::isupper(request.context.at(1))
                && request.context != "QObject")
                texts << request;
        const RecordingTranslator::Request elsewhere[] = {
            {"QAbstractFileIconProvider", "File Folder", "Match Windows Explorer"},
            {"QAbstractFileIconProvider", "Alias", "macOS Finder"},
            {"QGnomeTheme", "&OK", ""},
            {"QGnomeTheme", "&Save", ""},
            {"QGnomeTheme", "&Cancel", ""},
            {"QGnomeTheme", "&Close", ""},
            {"QGnomeTheme", "Close without Saving", ""},
        };
        for (const RecordingTranslator::Request &request : elsewhere)
            if (!texts.contains(request))
                texts << request;
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        settings = Settings::instance();
        settings->language = QStringLiteral("C");
        window = startRestoredWindow();
        QVERIFY(window);
    }

    void cleanupTestCase()
    {
        setFontFamilyCheck(nullptr);
        closeWindow(window);
    }

    void cleanup()
    {
        setFontFamilyCheck(nullptr);
        switchTo(QStringLiteral("C"));
    }

    // The catalogue a code loads, by the file it came from; "" for none.
    void catalogueForCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("empty");

        QTest::newRow("German") << "de" << "" << ":/locale/de.qm" << false;
        QTest::newRow("Portuguese of Angola: Portugal's") << "pt_AO" << "" << ":/locale/pt_PT.qm" << false;
        QTest::newRow("Portuguese of Mozambique: Portugal's") << "pt_MZ" << "" << ":/locale/pt_PT.qm" << false;
        QTest::newRow("Portuguese of Brazil: not Portugal's") << "pt_BR" << "" << "" << true;
        QTest::newRow("Spanish of Mexico: the Latin American one") << "es_MX" << "" << ":/locale/es.qm" << false;
        QTest::newRow("Spanish of Spain: its own, not the Latin American one")
            << "es_ES" << "" << ":/locale/es_ES.qm" << false;
        QTest::newRow("system Spanish of Spain") << "C" << "es_ES" << ":/locale/es_ES.qm" << false;
        QTest::newRow("German of Austria: the language alone") << "de_AT" << "" << ":/locale/de.qm" << false;
        QTest::newRow("English: the empty catalogue") << "en_US" << "" << ":/locale/en_US.qm" << true;
        QTest::newRow("no catalogue") << "sw" << "" << "" << true;
        QTest::newRow("system Japanese") << "C" << "ja_JP" << ":/locale/ja.qm" << false;
        QTest::newRow("system Persian") << "C" << "fa_IR" << ":/locale/fa.qm" << false;
    }

    void catalogueForCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, file);
        QFETCH(bool, empty);
        const DefaultLocale locale(system);
        std::unique_ptr<QTranslator> translator(WindowAppearance::createTranslator(code));
        QVERIFY(translator);
        QCOMPARE(translator->filePath(), file);
        QCOMPARE(translator->isEmpty(), empty);
    }

    // What a switch does to the window and the application.
    void switching_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("settingsTitle");
        QTest::addColumn<QString>("languageText");

        QTest::newRow("pt_AO") << "pt_AO" << "" << "pt_PT" << false << QString::fromUtf8("&Definições")
                               << "&Idioma...";
        QTest::newRow("es_MX") << "es_MX" << "" << "es" << false << QString::fromUtf8("&Configuración")
                               << "&Idioma...";
        QTest::newRow("fa") << "fa" << "" << "fa" << true << QString::fromUtf8("&تنظیمات")
                            << QString::fromUtf8("&زبان...");
        QTest::newRow("C on a Persian system") << "C" << "fa_IR" << "fa" << true << QString::fromUtf8("&تنظیمات")
                                               << QString::fromUtf8("&زبان...");
        QTest::newRow("de on a Hebrew system") << "de" << "he_IL" << "de" << false << "&Einstellungen"
                                               << "&Sprache...";
        QTest::newRow("en_US") << "en_US" << "" << "English (fallback)" << false << "Se&ttings" << "&Language...";
        QTest::newRow("no catalogue") << "sw" << "" << "English (fallback)" << false << "Se&ttings"
                                      << "&Language...";
    }

    void switching()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, languageName);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, settingsTitle);
        QFETCH(QString, languageText);
        const DefaultLocale locale(system);

        switchTo(code);
        QCOMPARE(qApp->property("quarkulatorTranslationLanguage").toString(), languageName);
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->title(), settingsTitle);
        QCOMPARE(window->action(QStringLiteral("settingsLanguage"))->text(), languageText);
    }

    // A second switch replaces the window's catalogue: the first one is
    // taken out and deleted, and its texts are gone.
    void switchReplacesCatalogue()
    {
        switchTo(QStringLiteral("de"));
        QPointer<const QTranslator> german = window->appearance()->translator();
        QVERIFY(german);
        switchTo(QStringLiteral("es"));
        QVERIFY(QTest::qWaitFor([&] { return german.isNull(); }, 2000));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Se&ttings"), QString::fromUtf8("&Configuración"));
        switchTo(QStringLiteral("C"));
        QCOMPARE(window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->title(), QStringLiteral("Se&ttings"));
    }

    // Qt's catalogue follows the same order of files as the program's and is
    // replaced at every switch.
    void qtCatalogueFile_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << "de" << "qtbase_de.qm";
        QTest::newRow("German of Austria: the language alone") << "de_AT" << "qtbase_de.qm";
        QTest::newRow("Portuguese of Brazil: its own") << "pt_BR" << "qtbase_pt_BR.qm";
        // Qt has no catalogue of Portugal's: the language alone is
        // Portuguese of its default territory, Brazil.
        QTest::newRow("Portuguese of Portugal: the language alone") << "pt_PT" << "qtbase_pt_BR.qm";
        QTest::newRow("Portuguese of Angola: the language alone") << "pt_AO" << "qtbase_pt_BR.qm";
        QTest::newRow("Chinese of Taiwan: its own") << "zh_TW" << "qtbase_zh_TW.qm";
        QTest::newRow("Swedish: none") << "sv" << "";
    }

    void qtCatalogueFile()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        if (!QFile::exists(Catalogues::qtFolder() + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's own catalogues are not installed (Debian: qt6-translations-l10n)");
        switchTo(code);
        const QTranslator *qt = window->appearance()->qtTranslator();
        QVERIFY(qt);
        QCOMPARE(QFileInfo(qt->filePath()).fileName(), file);
        QCOMPARE(qt->isEmpty(), file.isEmpty());
    }

    // What a user sees of Qt's own texts: a standard button of a dialog, the
    // key names of a shortcut as a menu and the shortcut dialog show them,
    // and a recorded shortcut, which the settings keep in portable form.
    // German comes first, so a language without a Qt catalogue has to take
    // its words away again.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("newTab");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("German") << "de" << "Abbrechen" << "Strg+T" << "Strg+Umschalt+K";
        QTest::newRow("Spanish of Spain") << "es_ES" << "Cancelar" << "Control+T" << u"Control+Mayúsculas+K"_qs;
        QTest::newRow("Japanese") << "ja" << u"キャンセル"_qs << "Ctrl+T" << "Ctrl+Shift+K";
        QTest::newRow("Portuguese of Portugal: Qt's Portuguese") << "pt_PT" << "Cancelar" << "Ctrl+T"
                                                                  << "Ctrl+Shift+K";
        QTest::newRow("Swedish: the program's catalogue of Qt's texts") << "sv" << "Avbryt" << "Ctrl+T"
                                                                         << "Ctrl+Skift+K";
        QTest::newRow("no catalogue at all") << "eo" << "Cancel" << "Ctrl+T" << "Ctrl+Shift+K";
    }

    void qtTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, newTab);
        QFETCH(QString, recorded);
        if (!QFile::exists(Catalogues::qtFolder() + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's own catalogues are not installed (Debian: qt6-translations-l10n)");
        switchTo(QStringLiteral("de"));
        switchTo(code);

        // The menu entry's shortcut, as the menu draws it.
        const QAction *newTabAction = window->action(QStringLiteral("sessionNewTab"));
        QCOMPARE(newTabAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QCOMPARE(newTabAction->shortcut().toString(QKeySequence::NativeText), newTab);

        KeyBindingsDialog dialog(window->keyBindingDefinitions(), {}, window);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("ShortcutActions"));
        QVERIFY(tree);
        QString defaultText;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == u"sessionNewTab")
                defaultText = (*it)->text(1);
        QVERIFY2(defaultText.startsWith(newTab + QStringLiteral(" / ")), qPrintable(defaultText));

        // A recorded shortcut reads in the language and is kept portable.
        const QKeySequence sequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
        QVERIFY(dialog.assignShortcut(QStringLiteral("sessionNewTab"), {sequence}));
        QCOMPARE(dialog.currentOverrides().value(QStringLiteral("sessionNewTab")),
                 QStringList{QStringLiteral("Ctrl+Shift+K")});
        QCOMPARE(KeyBindings::shortcutText({sequence}), recorded);
    }

    // Qt's texts in the languages Qt has no catalogue of: no standard
    // button (but OK, which many languages keep) and no entry of the menus
    // of a line edit and of the editor reads as its English text. German
    // comes first, so the language has to take Qt's German words away.
    void qtTextsWithoutQtCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"bn", "el", "et", "eu", "gl", "hi", "id", "lt", "ms", "nb", "ro", "sl", "sv", "sw",
                                 "ta", "te", "th", "uz_Latn", "vi"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void qtTextsWithoutQtCatalogue()
    {
        QFETCH(QString, code);
        switchTo(QStringLiteral("de"));
        switchTo(code);

        QDialogButtonBox box;
        QStringList english;
        for (const auto &[button, text] : EnglishButtons) {
            const QString shown = readText(box.addButton(button)->text());
            if (shown.isEmpty() || shown == readText(QString::fromLatin1(text)))
                english << shown;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));

        // Qt's English texts of a text field's menu, the editor's the same.
        const QStringList englishMenu = {QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut"),
                                         QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Delete"),
                                         QStringLiteral("Select All")};
        QLineEdit line(QStringLiteral("1+2"));
        line.selectAll();
        const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
        QPlainTextEdit editor(QStringLiteral("1+2"));
        const std::unique_ptr<QMenu> editorMenu(editor.createStandardContextMenu());
        for (const QMenu *menu : {lineMenu.get(), editorMenu.get()}) {
            const QStringList entries = menuEntries(menu);
            QCOMPARE(entries.size(), englishMenu.size());
            for (const QString &entry : entries)
                QVERIFY2(!entry.isEmpty() && !englishMenu.contains(entry), qPrintable(entries.join(u", ")));
        }
    }

    // A few of those texts against the words the catalogues give them: a
    // dialog's buttons, the text field menu's Paste, a shortcut's key names
    // and the file dialog's type of a folder.
    void qtTextsSpotCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Swedish") << "sv" << "Avbryt" << "&Nej" << "Klistra &in" << u"Ctrl+Skift+Vänster"_qs
                                 << "Mapp";
        QTest::newRow("Greek") << "el" << u"Ακύρωση"_qs << u"Ό&χι"_qs << u"Επικό&λληση"_qs
                               << u"Ctrl+Shift+Αριστερά"_qs << u"Φάκελος"_qs;
        QTest::newRow("Galician") << "gl" << "Cancelar" << "&Non" << "&Pegar" << u"Ctrl+Maiús+Esquerda"_qs
                                  << "Cartafol";
        QTest::newRow("Hindi: the letter in brackets") << "hi" << u"रद्द करें"_qs << u"नहीं(&N)"_qs
                                                       << u"चिपकाएँ(&P)"_qs << u"Ctrl+Shift+बाएँ"_qs
                                                       << u"फ़ोल्डर"_qs;
        QTest::newRow("Thai: the letter in brackets") << "th" << u"ยกเลิก"_qs << u"ไม่(&N)"_qs << u"วาง(&P)"_qs
                                                      << u"Ctrl+Shift+ซ้าย"_qs << u"โฟลเดอร์"_qs;
        QTest::newRow("Vietnamese") << "vi" << u"Hủy"_qs << u"&Không"_qs << u"&Dán"_qs << u"Ctrl+Shift+Trái"_qs
                                    << u"Thư mục"_qs;
        QTest::newRow("Swahili") << "sw" << "Ghairi" << "&Hapana" << "&Bandika" << "Ctrl+Shift+Kushoto" << "Folda";
        QTest::newRow("Uzbek") << "uz_Latn" << "Bekor qilish" << u"&Yoʻq"_qs << u"&Qoʻyish"_qs << "Ctrl+Shift+Chapga"
                               << "Jild";
    }

    void qtTextsSpotCheck()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, no);
        QFETCH(QString, paste);
        QFETCH(QString, shortcut);
        QFETCH(QString, folder);
        switchTo(code);

        const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::No);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCOMPARE(box.button(QDialogButtonBox::No)->text(), no);
        const QStringList texts = lineEditMenuTexts();
        // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
        QCOMPARE(texts.size(), 7);
        QCOMPARE(texts.at(4), paste);
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left).toString(QKeySequence::NativeText), shortcut);
        QCOMPARE(folderTypeName(), folder);
    }

    // Portuguese of Portugal reads Portugal's words in Qt's texts, not those
    // of Qt's Brazilian catalogue: the menu of a text field, a dialog's Save
    // button and the file dialog's name field. So does Portuguese of Angola,
    // which takes Portugal's catalogues.
    void qtTextsOfPortugal_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Portugal") << "pt_PT" << "Cor&tar" << "Eliminar" << "Guardar" << "&Nome do ficheiro:";
        QTest::newRow("Angola") << "pt_AO" << "Cor&tar" << "Eliminar" << "Guardar" << "&Nome do ficheiro:";
        QTest::newRow("Brazil") << "pt_BR" << "Recor&tar" << "Excluir" << "Salvar" << "&Nome do arquivo:";
    }

    void qtTextsOfPortugal()
    {
        QFETCH(QString, code);
        QFETCH(QString, cut);
        QFETCH(QString, remove);
        QFETCH(QString, save);
        QFETCH(QString, fileName);
        if (!QFile::exists(Catalogues::qtFolder() + QStringLiteral("/qtbase_pt_BR.qm")))
            QSKIP("Qt's own catalogues are not installed (Debian: qt6-translations-l10n)");
        switchTo(code);
        const QStringList texts = lineEditMenuTexts();
        // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
        QCOMPARE(texts.size(), 7);
        QCOMPARE(texts.at(2), cut);
        QCOMPARE(texts.at(5), remove);
        const QDialogButtonBox box(QDialogButtonBox::Save);
        QCOMPARE(box.button(QDialogButtonBox::Save)->text(), save);
        QFileDialog files(window);
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        auto *label = files.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), fileName);
    }

    // The file dialog's type of a folder, which Qt's Japanese, Arabic and
    // Persian catalogues lack.
    void qtFolderTypeName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Japanese") << "ja" << u"フォルダー"_qs;
        QTest::newRow("Arabic") << "ar" << u"مجلّد"_qs;
        QTest::newRow("Persian") << "fa" << u"پوشه"_qs;
    }

    void qtFolderTypeName()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        switchTo(code);
        QCOMPARE(folderTypeName(), folder);
    }

    // Qt's dialogs and menus that the program shows, in the languages Qt
    // has no catalogue of: the font dialog's labels (but "Font", which some
    // languages keep as their word) and its "Any" writing system, the colour
    // dialog's labels and buttons (but "HTML"), the scroll bar's menu on the
    // history display and on a horizontal bar, and the menu of the file
    // dialog's side bar; none reads as its English text. German comes
    // first, so the language has to take Qt's German words away.
    void qtDialogTextsWithoutQtCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"bn", "el", "et", "eu", "gl", "hi", "id", "lt", "ms", "nb", "ro", "sl", "sv", "sw",
                                 "ta", "te", "th", "uz_Latn", "vi"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void qtDialogTextsWithoutQtCatalogue()
    {
        QFETCH(QString, code);
        switchTo(QStringLiteral("de"));
        switchTo(code);
        QStringList english;
        const auto noteEnglish = [&](const QStringList &shown, const QStringList &englishTexts) {
            for (const QString &text : shown)
                if (englishTexts.contains(text))
                    english << text;
        };

        QFontDialog fonts(window);
        fonts.setOptions({});
        const QStringList fontTexts = dialogTexts(&fonts);
        // Font style, Size, Effects, Strikeout, Underline, Sample, Writing
        // System, Font, OK and Cancel.
        QVERIFY2(fontTexts.size() >= 10, qPrintable(fontTexts.join(u", ")));
        noteEnglish(fontTexts, {QStringLiteral("Font style"), QStringLiteral("Size"), QStringLiteral("Effects"),
                                QStringLiteral("Strikeout"), QStringLiteral("Underline"), QStringLiteral("Sample"),
                                QStringLiteral("Writing System")});
        auto *writingSystems = fonts.findChild<QComboBox *>();
        QVERIFY(writingSystems && writingSystems->count() > 1);
        noteEnglish({writingSystems->itemText(0)}, {QStringLiteral("Any")});

        QColorDialog colours(window);
        const QStringList colourTexts = dialogTexts(&colours);
        QVERIFY2(colourTexts.size() >= 13, qPrintable(colourTexts.join(u", ")));
        noteEnglish(colourTexts, {QStringLiteral("Hue:"), QStringLiteral("Sat:"), QStringLiteral("Val:"),
                                  QStringLiteral("Red:"), QStringLiteral("Green:"), QStringLiteral("Blue:"),
                                  QStringLiteral("Alpha channel:"), QStringLiteral("Basic colors"),
                                  QStringLiteral("Custom colors"), QStringLiteral("Add to Custom Colors"),
                                  QStringLiteral("Pick Screen Color")});

        ResultDisplay *display = window->panes()->currentDisplay();
        QVERIFY(display);
        const QStringList vertical = contextMenuTexts(display->verticalScrollBar(), QPoint(2, 2));
        QCOMPARE(vertical.size(), 7);
        noteEnglish(vertical, {QStringLiteral("Scroll here"), QStringLiteral("Top"), QStringLiteral("Bottom"),
                               QStringLiteral("Page up"), QStringLiteral("Page down"), QStringLiteral("Scroll up"),
                               QStringLiteral("Scroll down")});
        QScrollBar horizontalBar(Qt::Horizontal);
        horizontalBar.setRange(0, 100);
        horizontalBar.resize(200, 16);
        const QStringList horizontal = contextMenuTexts(&horizontalBar, QPoint(100, 8));
        QCOMPARE(horizontal.size(), 7);
        noteEnglish(horizontal, {QStringLiteral("Left edge"), QStringLiteral("Right edge"),
                                 QStringLiteral("Page left"), QStringLiteral("Page right"),
                                 QStringLiteral("Scroll left"), QStringLiteral("Scroll right")});

        QFileDialog files(window);
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setSidebarUrls({QUrl::fromLocalFile(home.path())});
        files.show();
        auto *sidebar = files.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
        QVERIFY(sidebar && sidebar->model()->rowCount() > 0);
        const QModelIndex place = sidebar->model()->index(0, 0);
        sidebar->setCurrentIndex(place);
        const QStringList sidebarMenu = contextMenuTexts(sidebar->viewport(), sidebar->visualRect(place).center());
        QCOMPARE(sidebarMenu.size(), 1);
        noteEnglish(sidebarMenu, {QStringLiteral("Remove")});
        files.close();

        QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
    }

    // Every Qt text that the dialogs and menus ask for (as recorded above)
    // has a translation in every language but English, with the catalogues
    // loaded as the program loads them: the program's, its catalogue of Qt's
    // texts, then Qt's own. Where Qt has no catalogue of the language, and
    // for Portugal, whose words Qt's Brazilian catalogue does not have, the
    // program's catalogue of Qt's texts gives every one of them. German
    // comes first, so the language has to take Qt's German words away.
    void qtDialogTextsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("oursOnly");
        const QSet<QString> ours = {QStringLiteral("bn"), QStringLiteral("el"), QStringLiteral("et"),
                                    QStringLiteral("eu"), QStringLiteral("gl"), QStringLiteral("hi"),
                                    QStringLiteral("id"), QStringLiteral("lt"), QStringLiteral("ms"),
                                    QStringLiteral("nb"), QStringLiteral("ro"), QStringLiteral("sl"),
                                    QStringLiteral("sv"), QStringLiteral("sw"), QStringLiteral("ta"),
                                    QStringLiteral("te"), QStringLiteral("th"), QStringLiteral("uz_Latn"),
                                    QStringLiteral("vi"), QStringLiteral("pt_PT")};
        for (const char *code : {"ar", "bg", "bn", "ca", "cs", "da", "de", "el", "en_GB", "en_US", "es", "es_ES",
                                 "et", "eu", "fa", "fi", "fr", "gl", "he", "hi", "hu", "id", "it", "ja", "ko", "lt",
                                 "lv", "ms", "nb", "nl", "pl", "pt_BR", "pt_PT", "ro", "ru", "sk", "sl", "sv", "sw",
                                 "ta", "te", "th", "tr", "uk", "uz_Latn", "vi", "zh_CN", "zh_TW"}) {
            const QString name = QString::fromLatin1(code);
            QTest::newRow(code) << name << ours.contains(name);
        }
    }

    void qtDialogTextsInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, oursOnly);
        if (code.startsWith(u"en"))
            QSKIP("English is the language of Qt's texts");
        if (!QFile::exists(Catalogues::qtFolder() + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's own catalogues are not installed (Debian: qt6-translations-l10n)");
        static const QList<RecordingTranslator::Request> texts = [this] {
            switchTo(QStringLiteral("en_US"));
            return dialogQtTexts();
        }();
        QVERIFY2(texts.size() > 150, qPrintable(QString::number(texts.size())));
        switchTo(QStringLiteral("de"));
        switchTo(code);
        const WindowAppearance *appearance = window->appearance();
        QStringList missing;
        for (const RecordingTranslator::Request &text : texts) {
            const char *context = text.context.constData();
            const char *source = text.source.constData();
            const char *disambiguation = text.disambiguation.isEmpty() ? nullptr : text.disambiguation.constData();
            bool found = !appearance->qtTextsTranslator()->translate(context, source, disambiguation).isEmpty();
            if (!oursOnly)
                found = found || !appearance->translator()->translate(context, source, disambiguation).isEmpty()
                        || !appearance->qtTranslator()->translate(context, source, disambiguation).isEmpty();
            if (!found)
                missing << QStringLiteral("[%1] %2").arg(QString::fromUtf8(text.context),
                                                         QString::fromUtf8(text.source));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"; ")));

        // Three of them are the file dialog's shortcuts, which Qt reads back
        // as key sequences: Back, Forward and Parent Directory keep their keys.
        const std::pair<const char *, QKeyCombination> shortcuts[] = {
            {"Alt+Left", Qt::ALT | Qt::Key_Left}, {"Alt+Right", Qt::ALT | Qt::Key_Right}, {"Alt+Up", Qt::ALT | Qt::Key_Up}};
        QStringList unread;
        for (const auto &[text, keys] : shortcuts) {
            const QString shown = QCoreApplication::translate("QFileDialog", text);
            if (QKeySequence(shown) != QKeySequence(keys))
                unread << shown;
        }
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(u"; ")));
    }

    // The file dialog speaks the interface language where it differs from
    // the system's (English here): the export dialog shows a file's size,
    // modification date and type as a desktop in the language writes them;
    // the default and system locales, and with them the program's number
    // format, stay as they were.
    void fileDialogInInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("modified");
        QTest::addColumn<QString>("type");
        QTest::newRow("Swedish") << "sv" << "7 byte" << "2024-03-05 14:07" << "vanligt textdokument";
        QTest::newRow("German") << "de" << "7 Bytes" << "05.03.24 14:07" << "Einfaches Textdokument";
    }

    void fileDialogInInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, size);
        QFETCH(QString, modified);
        QFETCH(QString, type);
        const QLocale::Language system = QLocale::system().language();
        if (system != QLocale::English && system != QLocale::C)
            QSKIP("the system's language is not English here");
        if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime/text/plain.xml"))
                .isEmpty())
            QSKIP("the shared MIME database is not installed (Debian: shared-mime-info)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("1234567"), 7);
        file.close();
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
        file.close();
        const QString defaultLocale = QLocale().name();
        const QString systemLocale = QLocale::system().name();
        switchTo(code);
        enter(window, QStringLiteral("1.25+1"));

        QStringList shown;
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<QFileDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            dialog->setDirectory(folder.path());
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            // The row of the file, once the dialog has read its details.
            const auto row = [&]() -> QStringList {
                if (!view || !view->model())
                    return {};
                const QAbstractItemModel *model = view->model();
                for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                    if (model->index(r, 0, view->rootIndex()).data().toString() != u"notes.txt")
                        continue;
                    QStringList cells;
                    for (int column = 1; column <= 3; ++column)
                        cells << model->index(r, column, view->rootIndex()).data().toString();
                    return cells.contains(QString()) ? QStringList() : cells;
                }
                return {};
            };
            (void)QTest::qWaitFor([&] { return !row().isEmpty(); }, 10000);
            shown = row();
            dialog->reject();
        });
        window->action(QStringLiteral("sessionExportPlainText"))->trigger();
        QCOMPARE(shown, QStringList({size, type, modified}));
        QCOMPARE(QLocale().name(), defaultLocale);
        QCOMPARE(QLocale::system().name(), systemLocale);
        const QString results = window->panes()->currentDisplay()->document()->toPlainText();
        QVERIFY2(results.contains(QStringLiteral("2.25")), qPrintable(results));
    }

    // The file dialogs name the program's own file types (JSON, plain text,
    // HTML) in the interface language where the shared MIME database has no
    // name of the type in it, as the program's catalogue of the language
    // names them; a name the database has in the language comes first, and
    // another type without one keeps the database's English name. A dialog
    // in the system's own language is named so too.
    void fileTypeNamesInInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type");
        QTest::newRow("Thai: JSON") << "th" << "en_US" << "a.json" << u"เอกสาร JSON"_qs;
        QTest::newRow("Swahili: plain text") << "sw" << "en_US" << "b.txt" << "hati ya maandishi wazi";
        QTest::newRow("Bengali: HTML") << "bn" << "en_US" << "c.html" << u"HTML নথি"_qs;
        QTest::newRow("Thai on a Thai system: JSON") << "th" << "th_TH" << "a.json" << u"เอกสาร JSON"_qs;
        QTest::newRow("Thai: an image, not the program's own type") << "th" << "en_US" << "d.png" << "PNG image";
        QTest::newRow("Hungarian: plain text, the database's name")
            << "hu" << "en_US" << "b.txt" << u"egyszerű szöveg"_qs;
    }

    void fileTypeNamesInInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, file);
        QFETCH(QString, type);
        if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime/text/plain.xml"))
                .isEmpty())
            QSKIP("the shared MIME database is not installed (Debian: shared-mime-info)");
        switchTo(code);
        // The program's catalogue of the language, as the calculator has it.
        QTranslator shipped;
        QVERIFY(shipped.load(QStringLiteral(":/shipped/") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&shipped);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile written(folder.filePath(file));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        QFileDialog dialog(window);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogLocale::adapt(&dialog, QLocale(system));
        QVERIFY(dialog.iconProvider());
        QCOMPARE(dialog.iconProvider()->type(QFileInfo(written.fileName())), type);
        QCoreApplication::removeTranslator(&shipped);
    }

    // The comment a shared MIME database file gives a type in a language:
    // the one of the language and territory, else of the language alone,
    // else the untranslated one.
    void mimeCommentForLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("comment");
        QTest::newRow("the language") << "sv_SE" << "vanligt textdokument";
        QTest::newRow("the language and territory") << "pt_BR" << u"documento de texto sem formatação"_qs;
        QTest::newRow("the language alone, its territory has none") << "pt_PT" << "documento em texto simples";
        QTest::newRow("the language alone, from a locale without it") << "de_AT" << "Einfaches Textdokument";
        QTest::newRow("Uzbek in Latin script") << "uz_Latn" << "oddiy matn hujjati";
        QTest::newRow("no comment in the language: the untranslated one") << "sw" << "plain text document";
    }

    void mimeCommentForLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, comment);
        QCOMPARE(FileDialogLocale::mimeCommentIn(QByteArray(PlainTextMimeFile), QLocale(locale)), comment);
    }

    // Right to left, each standard button of a message box shows its whole
    // label: the button is at least as wide as its icon and the label's text
    // with the style's margins, and icon and text are drawn whole, together
    // in the middle of its face, clear of the frame. Each button carries an icon,
    // as a desktop's platform theme gives them; a solid square here, so that
    // the ink of the icon is as wide as the room it is given.
    void rightToLeftButtonLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Persian") << "fa";
    }

    void rightToLeftButtonLabels()
    {
        QFETCH(QString, code);
        switchTo(code);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QPixmap square(16, 16);
        square.fill(Qt::black);
        const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes,    QMessageBox::No,   QMessageBox::Ok,
                                                       QMessageBox::Cancel, QMessageBox::Apply, QMessageBox::Save,
                                                       QMessageBox::Discard};
        QMessageBox box(QMessageBox::Question, QStringLiteral("Quarkulator"), QStringLiteral("?"), {}, window);
        for (QMessageBox::StandardButton which : buttons) {
            box.addButton(which);
            box.button(which)->setIcon(QIcon(square));
            box.button(which)->setIconSize(square.size());
        }
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList faults;
        for (QMessageBox::StandardButton which : buttons) {
            auto *button = qobject_cast<QPushButton *>(box.button(which));
            QVERIFY(button && button->isRightToLeft());
            const QString text = readText(button->text());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QFontMetrics metrics(button->font());
            // The icon, the 4 pixels Qt puts between icon and text, the text.
            const int label = option.iconSize.width() + 4 + metrics.horizontalAdvance(text);
            const QSize needed = button->style()->sizeFromContents(
                QStyle::CT_PushButton, &option, QSize(label, qMax(metrics.height(), option.iconSize.height())), button);
            if (button->width() < needed.width())
                faults << QStringLiteral("%1: %2 px wide, %3 needed").arg(text).arg(button->width()).arg(needed.width());

            const QRect face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                   .adjusted(1, 2, -1, -2);
            const auto [first, last] = inkColumns(button->grab().toImage(), face);
            const int left = first - face.left();
            const int right = face.right() - last;
            // Qt centres the label by the text's advance and 4 pixels of
            // spacing but draws the text 2 pixels from the icon, and a
            // glyph's ink is narrower than its advance: the label stands a
            // few pixels off the middle. Its ink is at least as wide as the
            // icon and the text drawn alone.
            const int inkWidth = option.iconSize.width() + textInkWidth(text, button->font());
            if (first < 0 || left < 2 || right < 2 || std::abs(left - right) > 8 || last - first + 1 < inkWidth)
                faults << QStringLiteral("%1: drawn %2 and %3 px from the face's ends, %4 px wide for %5")
                              .arg(text).arg(left).arg(right).arg(last - first + 1).arg(inkWidth);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    }

    // The catalogues are asked in one order: the program's, then its
    // catalogue of Qt's texts, then Qt's own. In Arabic and Persian ours
    // replaces Qt's mnemonics, each with a Latin letter in brackets after
    // the text (Qt's underline would cut an Arabic letter from its word),
    // and the editor menu's words where they differ from the Edit menu's;
    // it leaves Qt's other texts. The test's Japanese catalogue holds a Qt
    // text of its own, which wins over ours.
    void qtTextsOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("replacesQt");
        QTest::newRow("Arabic Paste: ours, the Edit menu's word; Qt's marks a letter inside the word")
            << "ar" << QByteArray("QLineEdit") << QByteArray("&Paste") << u"لصق(&P)"_qs << true;
        QTest::newRow("Arabic No: ours, the letter after the lam-alef")
            << "ar" << QByteArray("QPlatformTheme") << QByteArray("&No") << u"لا(&N)"_qs << true;
        QTest::newRow("Arabic Yes: ours; Qt's marks a first letter that joins the next")
            << "ar" << QByteArray("QPlatformTheme") << QByteArray("&Yes") << u"نعم(&Y)"_qs << true;
        QTest::newRow("Persian Cut: ours") << "fa" << QByteArray("QWidgetTextControl") << QByteArray("Cu&t")
                                           << u"برش(&T)"_qs << true;
        QTest::newRow("Persian Copy: ours, the Edit menu's word")
            << "fa" << QByteArray("QLineEdit") << QByteArray("&Copy") << u"رونوشت(&C)"_qs << true;
        QTest::newRow("Arabic Cancel: Qt's, which ours leaves")
            << "ar" << QByteArray("QPlatformTheme") << QByteArray("Cancel") << u"ألغِ"_qs << false;
        QTest::newRow("Japanese Drive: the program's catalogue over ours")
            << "ja" << QByteArray("QAbstractFileIconProvider") << QByteArray("Drive") << u"ディスク"_qs << false;
    }

    void qtTextsOrder()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, shown);
        QFETCH(bool, replacesQt);
        if (!QFile::exists(Catalogues::qtFolder() + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's own catalogues are not installed (Debian: qt6-translations-l10n)");
        switchTo(code);
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
        const QString qts = window->appearance()->qtTranslator()->translate(context.constData(), source.constData());
        if (replacesQt) {
            QCOMPARE(window->appearance()->qtTextsTranslator()->translate(context.constData(), source.constData()),
                     shown);
            QVERIFY(!qts.isEmpty());
            QVERIFY(qts != shown);
        }
    }

    // Under a right-to-left interface the expression keeps its order: its
    // first character stands left of its last.
    void editorLeftToRight_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("German") << "de";
    }

    void editorLeftToRight()
    {
        QFETCH(QString, code);
        switchTo(code);
        Editor *editor = window->panes()->currentEditor();
        QVERIFY(editor);
        editor->setPlainText(QStringLiteral("(1+2)"));
        QTextCursor cursor(editor->document());
        cursor.setPosition(0);
        const int first = editor->cursorRect(cursor).center().x();
        cursor.setPosition(5);
        const int last = editor->cursorRect(cursor).center().x();
        QVERIFY2(first < last, qPrintable(QStringLiteral("%1 %2").arg(first).arg(last)));
        QCOMPARE(editor->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
        editor->clear();
    }

    // A translated file filter list, set on the file dialog, still filters
    // by its patterns: each filter of it, chosen in turn, lists the files of
    // a folder that the English filter names.
    void translatedFileFilter_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("listed");

        // The folder holds a.txt, b.json, c.html and notes; per filter the
        // files it lets through, in name order.
        const QString everyFileWithSuffix = QStringLiteral("a.txt b.json c.html");
        const QString everyFile = QStringLiteral("a.txt b.json c.html notes");
        const struct {
            const char *source;
            QStringList listed;
        } filters[] = {
            {"HTML file (*.html)", {QStringLiteral("c.html")}},
            {"JSON file (*.json);;Any file (*.*)", {QStringLiteral("b.json"), everyFileWithSuffix}},
            {"Text file (*.txt);;Any file (*.*)", {QStringLiteral("a.txt"), everyFileWithSuffix}},
            {"Theme file (*.json);;All files (*)", {QStringLiteral("b.json"), everyFile}},
        };
        for (const char *code : {"ar", "fa", "he"})
            for (const auto &filter : filters)
                QTest::addRow("%s %s", code, filter.source)
                    << QString::fromLatin1(code) << QString::fromLatin1(filter.source) << filter.listed;
    }

    void translatedFileFilter()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        QFETCH(QStringList, listed);
        QTranslator shipped;
        QVERIFY(shipped.load(QStringLiteral(":/shipped/") + code + QStringLiteral(".qm")));
        const QString filter = shipped.translate("MainWindow", source.toUtf8().constData());
        QVERIFY2(!filter.isEmpty() && filter != source, qPrintable(filter));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char *name : {"a.txt", "b.json", "c.html", "notes"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(folder.path());
        dialog.setNameFilter(filter);
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        const QStringList shown = dialog.nameFilters();
        QCOMPARE(shown.size(), listed.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            dialog.selectNameFilter(shown.at(i));
            QCOMPARE(dialog.selectedNameFilter(), shown.at(i));
            const QStringList files =
                QDir(folder.path()).entryList(model->nameFilters(), QDir::Files, QDir::Name);
            QCOMPARE(files.join(QLatin1Char(' ')), listed.at(i));
        }
    }

    // The context menus read in the interface's direction, also over the
    // widgets that keep their contents left to right (the history display,
    // the dock lists, the keypad): each menu and each of its sub-menus, as
    // a right click and the pointer open them. The sub-menus counted are the
    // enabled ones, nested ones included.
    void contextMenusFollowInterface_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("subMenus");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic: history display") << "ar" << "history display" << 5 << true;
        QTest::newRow("Arabic: editor") << "ar" << "editor" << 0 << true;
        QTest::newRow("Arabic: keypad") << "ar" << "keypad" << 1 << true;
        QTest::newRow("Arabic: history dock list") << "ar" << "history list" << 0 << true;
        QTest::newRow("Arabic: variables dock list") << "ar" << "variables list" << 0 << true;
        QTest::newRow("Arabic: user functions dock list") << "ar" << "user functions list" << 0 << true;
        QTest::newRow("Arabic: user units dock list") << "ar" << "user units list" << 0 << true;
        QTest::newRow("Arabic: variables search field") << "ar" << "variables search" << 0 << true;
        QTest::newRow("Arabic: session tab bar") << "ar" << "session tab" << 2 << true;
        QTest::newRow("Arabic: dock title bar") << "ar" << "dock title" << 0 << true;
        QTest::newRow("German: history display") << "de" << "history display" << 5 << false;
        QTest::newRow("German: variables dock list") << "de" << "variables list" << 0 << false;
    }

    void contextMenusFollowInterface()
    {
        QFETCH(QString, code);
        QFETCH(QString, target);
        QFETCH(int, subMenus);
        QFETCH(bool, rightToLeft);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The docks are made before the language changes, as in a window
        // that has been in use: a language change is what keeps the dock
        // lists left to right.
        enter(window, QStringLiteral("2+2"));
        for (DockRow row : {DockRow::History, DockRow::Variables, DockRow::UserFunctions, DockRow::UserUnits})
            window->docks()->showDock(row, false);
        QCoreApplication::processEvents();
        switchTo(code);

        QWidget *receiver = nullptr;
        QPoint at;
        if (target == u"history display") {
            ResultDisplay *display = window->panes()->currentDisplay();
            QVERIFY(display);
            if (display->entryAt(QPoint(12, 4)) < 0)
                enter(window, QStringLiteral("1+1"));
            receiver = display->viewport();
            for (int y = 0; y < receiver->height() && at.isNull(); y += 2)
                if (display->entryAt(QPoint(12, y)) >= 0)
                    at = QPoint(12, y);
            QVERIFY(!at.isNull());
        } else if (target == u"editor") {
            receiver = window->panes()->currentEditor()->viewport();
            at = receiver->rect().center();
        } else if (target == u"keypad") {
            auto *keypad = window->findChild<Keypad *>();
            if (!keypad || !keypad->isVisible()) {
                window->action(QStringLiteral("viewKeypadBasicWide"))->trigger();
                keypad = window->findChild<Keypad *>();
            }
            QVERIFY(keypad && keypad->isVisible());
            receiver = keypad;
            at = QPoint(2, 2);
        } else if (target == u"history list") {
            auto *list = window->docks()->dock(DockRow::History)->findChild<QListWidget *>();
            QVERIFY(list);
            QTRY_VERIFY(list->count() > 0);
            receiver = list->viewport();
            at = list->visualItemRect(list->item(0)).center();
        } else if (target.endsWith(u" list")) {
            const DockRow row = target == u"variables list"        ? DockRow::Variables
                                : target == u"user functions list" ? DockRow::UserFunctions
                                                                   : DockRow::UserUnits;
            auto *tree = window->docks()->dock(row)->findChild<QTreeWidget *>();
            QVERIFY(tree);
            receiver = tree->viewport();
            at = receiver->rect().center();
        } else if (target == u"variables search") {
            auto *field = window->docks()->dock(DockRow::Variables)->findChild<QLineEdit *>();
            QVERIFY(field);
            receiver = field;
            at = field->rect().center();
        } else if (target == u"session tab") {
            auto *bar = window->findChild<SessionTabBar *>();
            QVERIFY(bar && bar->count() > 0);
            receiver = bar;
            at = bar->tabRect(0).center();
        } else {
            QDockWidget *dock = window->docks()->dock(DockRow::History);
            dock->raise();
            QTRY_VERIFY(dock->isVisible());
            receiver = dock;
            // The middle of the title bar, clear of its buttons.
            at = QPoint(dock->width() / 2, 4);
            QVERIFY(!dock->childAt(at));
        }

        ContextMenuWalk walk;
        const QList<ShownMenu> shown = walk.run(receiver, at);
        QVERIFY2(!shown.isEmpty(), "no menu opened");
        QCOMPARE(int(shown.size()) - 1, subMenus);
        for (const ShownMenu &menu : shown)
            QVERIFY2(menu.rightToLeft == rightToLeft, qPrintable(menu.title.isEmpty() ? target : menu.title));
        for (DockRow row : {DockRow::History, DockRow::Variables, DockRow::UserFunctions, DockRow::UserUnits})
            window->docks()->hideDock(row);
    }

    // The chooser lists "System Default" and the catalogues by their own
    // names, with the current language preselected.
    void chooserList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("current");
        QTest::newRow("system") << "C" << "System Default";
        QTest::newRow("German") << "de" << "Deutsch";
        QTest::newRow("Spanish of Latin America") << "es" << QString::fromUtf8("Español (Latinoamérica)");
        QTest::newRow("a code without catalogue") << "sw" << "System Default";
    }

    void chooserList()
    {
        QFETCH(QString, language);
        QFETCH(QString, current);
        settings->language = language;
        const ChooserRun run = runChooser(QString());
        QCOMPARE(run.changes, 0);
        QCOMPARE(settings->language, language);
        QCOMPARE(run.current, current);
        QVERIFY(!run.items.isEmpty());
        QCOMPARE(run.items.first(), QStringLiteral("System Default"));
        // The test catalogues in the order of their names' characters.
        const QStringList expected = {
            QStringLiteral("American English"), QStringLiteral("Deutsch"),
            QString::fromUtf8("Español (Latinoamérica)"), QString::fromUtf8("Português (Portugal)"),
            QString::fromUtf8("فارسی"), QString::fromUtf8("日本語"), QString::fromUtf8("한국어"),
        };
        int last = 0;
        for (const QString &name : expected) {
            const int at = int(run.items.indexOf(name));
            QVERIFY2(at > last, qPrintable(name + QStringLiteral(" in ") + run.items.join(u", ")));
            last = at;
        }
    }

    void chooserSwitches()
    {
        const ChooserRun run = runChooser(QStringLiteral("Deutsch"));
        QCOMPARE(run.changes, 1);
        QCOMPARE(settings->language, QStringLiteral("de"));
        QCOMPARE(window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->title(),
                 QStringLiteral("&Einstellungen"));

        const ChooserRun back = runChooser(QStringLiteral("System Default"));
        QCOMPARE(back.changes, 1);
        QCOMPARE(settings->language, QStringLiteral("C"));
        QCOMPARE(window->actionRegistry()->menu(QStringLiteral("settingsMenu"))->title(), QStringLiteral("Se&ttings"));
    }

    void chooserSystemDefaultWhileSystem()
    {
        const ChooserRun run = runChooser(QStringLiteral("System Default"));
        QCOMPARE(run.changes, 0);
        QCOMPARE(settings->language, QStringLiteral("C"));
    }

    // The interface font family of a language's script.
    void fontFamilyForLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("family");
        QTest::newRow("Hindi: Devanagari") << "hi" << "" << "Nirmala UI";
        QTest::newRow("Bangla") << "bn" << "" << "Nirmala UI";
        QTest::newRow("Tamil") << "ta" << "" << "Nirmala UI";
        QTest::newRow("Telugu") << "te" << "" << "Nirmala UI";
        QTest::newRow("Japanese") << "ja" << "" << "Yu Gothic UI";
        QTest::newRow("Korean") << "ko" << "" << "Malgun Gothic";
        QTest::newRow("Chinese of China") << "zh_CN" << "" << "Microsoft YaHei UI";
        QTest::newRow("Chinese of Taiwan") << "zh_TW" << "" << "Microsoft JhengHei UI";
        QTest::newRow("Thai") << "th" << "" << "Leelawadee UI";
        QTest::newRow("German: Latin") << "de" << "" << "";
        QTest::newRow("Arabic") << "ar" << "" << "";
        QTest::newRow("Russian: Cyrillic") << "ru" << "" << "";
        QTest::newRow("system Japanese") << "C" << "ja_JP" << "Yu Gothic UI";
        QTest::newRow("system German") << "C" << "de_DE" << "";
    }

    void fontFamilyForLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, family);
        const DefaultLocale locale(system);
        setFontFamilyCheck(&everyFamilyInstalled);
        QCOMPARE(uiFontFamilyForLanguage(code), family);
    }

    // A family the font database lacks is never applied.
    void fontFamilyNotInstalled()
    {
        if (QFontDatabase::hasFamily(QStringLiteral("Malgun Gothic")))
            QSKIP("the Korean interface family is installed here");
        const QFont before = QApplication::font();
        QCOMPARE(uiFontFamilyForLanguage(QStringLiteral("ko")), QString());
        switchTo(QStringLiteral("ko"));
        QCOMPARE(QApplication::font(), before);
        QCOMPARE(uiFontState().family, QString());
    }

    // Korean then German: the fonts from before Korean come back; Japanese
    // then Korean: the fonts saved before Japanese stay saved and Korean's
    // family is applied. A class font of its own keeps its size.
    void fontsFollowLanguage()
    {
        setFontFamilyCheck(&everyFamilyInstalled);
        QFont menuFont(QStringLiteral("DejaVu Serif"));
        menuFont.setPointSize(17);
        QApplication::setFont(menuFont, "QMenu");
        const QFont applicationFont = QApplication::font();
        const QFont classFont = QApplication::font("QMenu");
        QCOMPARE(classFont.pointSize(), 17);

        switchTo(QStringLiteral("ko"));
        QCOMPARE(applicationFamilies(), QStringList{QStringLiteral("Malgun Gothic")});
        QCOMPARE(QApplication::font("QMenu").families(), QStringList{QStringLiteral("Malgun Gothic")});
        QCOMPARE(QApplication::font("QMenu").pointSize(), 17);
        QCOMPARE(QApplication::font("QLabel").families(), QStringList{QStringLiteral("Malgun Gothic")});

        switchTo(QStringLiteral("de"));
        QCOMPARE(uiFontState().family, QString());
        QVERIFY(!uiFontState().saved);
        QCOMPARE(QApplication::font(), applicationFont);
        QCOMPARE(QApplication::font("QMenu"), classFont);

        switchTo(QStringLiteral("ja"));
        QCOMPARE(applicationFamilies(), QStringList{QStringLiteral("Yu Gothic UI")});
        switchTo(QStringLiteral("ko"));
        QCOMPARE(applicationFamilies(), QStringList{QStringLiteral("Malgun Gothic")});
        QCOMPARE(QApplication::font("QMenu").families(), QStringList{QStringLiteral("Malgun Gothic")});
        QVERIFY(uiFontState().saved);
        QCOMPARE(uiFontState().applicationFont, applicationFont);

        switchTo(QStringLiteral("C"));
        QCOMPARE(QApplication::font(), applicationFont);
        QCOMPARE(QApplication::font("QMenu"), classFont);
    }

    // The interface family comes back after the application style was
    // replaced and wrapped again.
    void fontKeptOverStyleInstallation()
    {
        setFontFamilyCheck(&everyFamilyInstalled);
        const QFont applicationFont = QApplication::font();
        switchTo(QStringLiteral("ko"));
        QApplication::setFont(applicationFont);
        QCOMPARE(applicationFamilies(), applicationFont.families());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
        installDockChromeStyle();
        QCOMPARE(applicationFamilies(), QStringList{QStringLiteral("Malgun Gothic")});
        switchTo(QStringLiteral("C"));
        QCOMPARE(QApplication::font(), applicationFont);
    }
};

QUARK_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
