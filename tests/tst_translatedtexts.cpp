// Every text a user sees goes through a translator: with a translator that
// wraps each text it is asked for in "⟦…⟧", a window with every dock open,
// the keypad, the status bar, the menus (menu bar and context menus) and
// each dialog shows no text left unwrapped, except the texts that stay the
// same in every language (the allow-list below, each with its reason). And
// every (context, source) the window asks the translator for is a message
// of the catalogues, so that lupdate has found each text translated at run
// time.
#include "book.h"
#include "constants.h"
#include "display/resultdisplay.h"
#include "docks/docklayout.h"
#include "functionrepo.h"
#include "keypad/keypad.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "windowsettings/windowsettings.h"
#include "markingtranslator.h"
#include "modaltestsupport.h"
#include "settings.h"
#include "testhelper.h"
#include "units.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <functional>

namespace {

// One text on screen and where it was found.
struct Shown {
    QString where;
    QString text;
};

// A text that stays the same in every language: where it is shown (a
// pattern searched in the place), the text (a pattern matching all of it)
// and why.
struct Untranslated {
    const char *where;
    const char *text;
    const char *reason;
};

const Untranslated untranslatedTexts[] = {
    {"", "&?HTML|JSON|Cis|&?i|&?j", "menu entries named after a file format or notation, the same in every language"},
    {"shortcut$", ".*", "shortcuts beside a menu entry are key names, which Qt's own catalogues translate"},
    {"", "Quarkulator|Quarkulator - .*", "the product name in the window title"},
    {"", "(Untitled|Private)(-\\d+)?", "session names: the name of the session file, read back as such"},
    {"keypad button", ".*", "keypad labels are calculator notation (digits, operators, function names); "
                            "the hover summary is what is translated"},
    {"Functions dock QTreeWidget column 0", ".*", "function identifiers are the names typed in expressions"},
    {"Constants dock.*column [12]", ".*", "constant values and units are notation"},
    {"Functions dock QTreeWidget column 1", "ln\\(abs\\(Gamma\\)\\)",
     "the display name of lngamma is a formula, the same in every language"},
    {"Keyboard Shortcuts.*column 1", ".*", "key sequences are shown in the system's key names"},
};

// The text with every wrapped part removed, nested ones included.
QString unwrappedRest(QString text)
{
    static const QRegularExpression innermost(QStringLiteral(u"\u27E6[^\u27E6\u27E7]*\u27E7"));
    for (QString before; before != text;) {
        before = text;
        text.remove(innermost);
    }
    return text;
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The entries of the allow-list that some text has needed so far.
QSet<const Untranslated *> &usedAllowances()
{
    static QSet<const Untranslated *> used;
    return used;
}

const Untranslated *allowance(const Shown &shown)
{
    for (const Untranslated &entry : untranslatedTexts) {
        const QRegularExpression where(QString::fromUtf8(entry.where));
        const QRegularExpression text(QRegularExpression::anchoredPattern(QString::fromUtf8(entry.text)));
        if (where.match(shown.where).hasMatch() && text.match(shown.text).hasMatch()) {
            usedAllowances().insert(&entry);
            return &entry;
        }
    }
    return nullptr;
}

// The texts shown unwrapped and not allowed, one line each.
QStringList unwrappedTexts(const QList<Shown> &shown)
{
    QStringList found;
    for (const Shown &s : shown) {
        if (hasLetter(unwrappedRest(s.text)) && !allowance(s))
            found.append(s.where + QStringLiteral(": \"") + s.text + QLatin1Char('"'));
    }
    return found;
}

QString plainText(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void add(QList<Shown> &out, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        out.append({where, plainText(text)});
}

// The texts of a menu: its title, every entry's text, tool tip and status
// tip, and the entries of its sub-menus; dynamic entries are filled in first.
void collectMenu(QMenu *menu, const QString &where, QList<Shown> &out)
{
    emit menu->aboutToShow();
    const QString place = where + QStringLiteral(" > ") + menu->title();
    add(out, where + QStringLiteral(" menu title"), menu->title());
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            collectMenu(action->menu(), place, out);
            continue;
        }
        const QString text = action->text();
        add(out, place, text.section(QLatin1Char('\t'), 0, 0));
        add(out, place + QStringLiteral(" shortcut"), text.section(QLatin1Char('\t'), 1));
        add(out, place + QStringLiteral(" tool tip"), action->toolTip().section(QLatin1Char('\t'), 0, 0));
        add(out, place + QStringLiteral(" status tip"), action->statusTip());
    }
}

void collectTreeItem(QTreeWidgetItem *item, const QString &where, QList<Shown> &out)
{
    for (int column = 0; column < item->columnCount(); ++column)
        add(out, where + QStringLiteral(" column %1").arg(column), item->text(column));
    for (int i = 0; i < item->childCount(); ++i)
        collectTreeItem(item->child(i), where, out);
}

bool insideKeypad(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const Keypad *>(p))
            return true;
    return false;
}

// The texts of one widget (not of its children).
void collectOwnTexts(QWidget *w, const QString &where, QList<Shown> &out)
{
    const QString place = where + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
    if (w->isWindow() || qobject_cast<QDockWidget *>(w))
        add(out, place + QStringLiteral(" title"), w->windowTitle());
    add(out, place + QStringLiteral(" tool tip"), w->toolTip());
    if (auto *label = qobject_cast<QLabel *>(w))
        add(out, place, label->text());
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        add(out, insideKeypad(w) ? where + QStringLiteral(" keypad button") : place, button->text());
    else if (auto *box = qobject_cast<QGroupBox *>(w))
        add(out, place, box->title());
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        add(out, place + QStringLiteral(" placeholder"), edit->placeholderText());
    else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(out, place + QStringLiteral(" combo"), combo->itemText(i));
    } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i)
            add(out, place + QStringLiteral(" tab"), bar->tabText(i));
    } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
        if (!tree->isHeaderHidden())
            collectTreeItem(tree->headerItem(), place + QStringLiteral(" header"), out);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            collectTreeItem(tree->topLevelItem(i), place, out);
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        for (int i = 0; i < list->count(); ++i)
            add(out, place, list->item(i)->text());
    }
}

// The texts of a widget and of its children that would be seen with it,
// context menus included. Text documents (the history, editor lines, the
// About box's credits, the diagnostics report) hold the user's data or
// texts chosen part by part; the catalogue check below covers the parts
// they translate.
void collectWidget(QWidget *root, const QString &where, QList<Shown> &out)
{
    collectOwnTexts(root, where, out);
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (auto *menu = qobject_cast<QMenu *>(w))
            collectMenu(menu, where + QStringLiteral(" context menu"), out);
        else if (w->isVisibleTo(root) && !w->isWindow())
            collectOwnTexts(w, where, out);
    }
}

// The texts of the popup menu that the action opens (with exec, so the
// menu is looked for while it runs), after which the menu is closed.
QList<Shown> popupTexts(const QString &where, const std::function<void()> &open)
{
    QList<Shown> out;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            poll.stop();
            collectMenu(menu, where, out);
            menu->close();
        }
    });
    poll.start();
    open();
    return out;
}

// The messages of a catalogue as "context\nsource".
QSet<QString> catalogueMessages(const QString &path)
{
    QSet<QString> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            messages.insert(context + QLatin1Char('\n') + xml.readElementText());
    }
    return messages;
}

// Qt's own texts (button boxes, line edit menus, key names) come with Qt's
// catalogues, not ours.
bool isQtContext(const QByteArray &context)
{
    return context.startsWith('Q') && context != "QObject" && context.size() > 1 && QChar::isUpper(uchar(context.at(1)));
}

} // namespace

class TestTranslatedTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    WrappingTranslator translator;
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        s->keypadVisible = true;
        s->keypadMode = 3;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        window = startRestoredWindow();
        window->resize(1600, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        enter(window, QStringLiteral("1 + 1"));
        // A second tab, so that the pane shows its tab row.
        window->action(QStringLiteral("sessionNewTab"))->trigger();
        for (int row = 0; row < dockKindCount(); ++row)
            window->docks()->toggleDockFromView(DockRow(row), true);
        // The constants of physics, which have units.
        auto *domains = window->docks()->dock(DockRow::Constants)->findChild<QComboBox *>();
        QVERIFY(domains);
        domains->setCurrentIndex(domains->findText(QStringLiteral("Physics"), Qt::MatchContains));
        QVERIFY(domains->currentIndex() > 0);
        emit domains->activated(domains->currentIndex());
    }

    void cleanupTestCase()
    {
        closeWindow(window);
        QCoreApplication::removeTranslator(&translator);
    }

    void windowTexts_data()
    {
        QTest::addColumn<std::function<QList<Shown>(MainWindow *)>>("collect");

        QTest::newRow("menu bar") << std::function([](MainWindow *w) {
            QList<Shown> out;
            for (QAction *action : w->menuBar()->actions()) {
                if (action->menu())
                    collectMenu(action->menu(), QStringLiteral("menu bar"), out);
            }
            return out;
        });
        QTest::newRow("history context menu") << std::function([](MainWindow *w) {
            QList<Shown> out;
            ResultDisplay *display = w->panes()->currentDisplay();
            QMenu *menu = display->showContextMenu(display->viewport()->rect().center());
            collectMenu(menu, QStringLiteral("history context menu"), out);
            delete menu;
            return out;
        });
        QTest::newRow("precision menu") << std::function([](MainWindow *w) {
            return popupTexts(QStringLiteral("precision menu"), [w] {
                QMetaObject::invokeMethod(w->windowSettings(), "showPrecisionContextMenu", Q_ARG(QPoint, QPoint()));
            });
        });
        for (int row = 0; row < dockKindCount(); ++row) {
            const QString name = dockObjectNames().at(row);
            QTest::newRow(qPrintable(name)) << std::function([row](MainWindow *w) {
                QList<Shown> out;
                QDockWidget *dock = w->docks()->dock(DockRow(row));
                if (dock) {
                    // In front of the docks tabbed with it, its lists filled.
                    dock->raise();
                    QTest::qWait(700);
                    collectWidget(dock, dock->objectName().replace(QStringLiteral("Dock"), QString())
                                            + QStringLiteral(" dock"),
                                  out);
                }
                return out;
            });
        }
        QTest::newRow("keypad") << std::function([](MainWindow *w) {
            QList<Shown> out;
            if (w->keypadPanel()->keypad())
                collectWidget(w->keypadPanel()->keypad(), QStringLiteral("keypad"), out);
            return out;
        });
        QTest::newRow("status bar") << std::function([](MainWindow *w) {
            QList<Shown> out;
            collectWidget(w->statusBar(), QStringLiteral("status bar"), out);
            return out;
        });
        QTest::newRow("window and panes") << std::function([](MainWindow *w) {
            QList<Shown> out;
            add(out, QStringLiteral("window title"), w->windowTitle());
            collectWidget(w->centralWidget(), QStringLiteral("panes"), out);
            return out;
        });
    }

    void windowTexts()
    {
        QFETCH(std::function<QList<Shown>(MainWindow *)>, collect);
        const QList<Shown> shown = collect(window);
        QVERIFY2(!shown.isEmpty(), "nothing shown");
        const QStringList unwrapped = unwrappedTexts(shown);
        QVERIFY2(unwrapped.isEmpty(), qPrintable(unwrapped.join(QLatin1Char('\n'))));
    }

    void dialogTexts_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("About") << QByteArray("showAboutDialog");
        QTest::newRow("App Diagnostics") << QByteArray("showDiagnosticsDialog");
        QTest::newRow("Number Format") << QByteArray("showNumberFormatDialog");
        QTest::newRow("Result Lines") << QByteArray("showResultSlotsDialog");
        QTest::newRow("User Definitions") << QByteArray("showUserDefinitionsImportDialog");
        QTest::newRow("Keyboard Shortcuts") << QByteArray("showKeyBindingsDialog");
        QTest::newRow("Custom Keypad") << QByteArray("editCustomKeypad");
        QTest::newRow("Rename Session") << QByteArray("showRenameSessionDialog");
        QTest::newRow("Clone Session") << QByteArray("showDuplicateSessionDialog");
    }

    void dialogTexts()
    {
        QFETCH(QByteArray, slot);
        QList<Shown> shown;
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        ModalResponder responder([&shown, name](QWidget *dialog) {
            collectWidget(dialog, name, shown);
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        // The window's own slot, or its collaborator's (a child of the window).
        QObject *receiver = window;
        const QByteArray signature = slot + "()";
        if (window->metaObject()->indexOfMethod(signature.constData()) < 0) {
            const QObjectList children = window->children();
            for (QObject *child : children)
                if (child->metaObject()->indexOfMethod(signature.constData()) >= 0) {
                    receiver = child;
                    break;
                }
        }
        QVERIFY(QMetaObject::invokeMethod(receiver, slot.constData()));
        QCOMPARE(responder.titles.size(), 1);
        QVERIFY2(!shown.isEmpty(), "nothing shown");
        const QStringList unwrapped = unwrappedTexts(shown);
        QVERIFY2(unwrapped.isEmpty(), qPrintable(unwrapped.join(QLatin1Char('\n'))));
    }

    // The catalogues of names and pages translate every text they show; the
    // requests they make are checked against the catalogues below.
    void catalogueTexts_data()
    {
        QTest::addColumn<std::function<QStringList()>>("shownTexts");
        QTest::newRow("functions") << std::function([] {
            FunctionRepo *repo = FunctionRepo::instance();
            repo->retranslateText();
            QStringList texts = repo->orderedCategoryNames();
            for (const QString &id : repo->getIdentifiers()) {
                if (id != u"lngamma")
                    texts.append(repo->find(id)->name());
            }
            return texts;
        });
        QTest::newRow("constants") << std::function([] {
            Constants *constants = Constants::instance();
            constants->retranslateText();
            QStringList texts = constants->domains();
            for (const QString &domain : constants->domains())
                texts += constants->subdomains(domain);
            for (const Constants::Constant &constant : constants->list())
                texts.append(constant.name);
            return texts;
        });
        QTest::newRow("formula book") << std::function([] {
            // Every page the index links to, and the index: each has captions.
            Book book;
            QStringList texts{book.page(QStringLiteral("index"))};
            static const QRegularExpression link(QStringLiteral("href=\"([a-z]+/[a-z-]+)\""));
            for (const QRegularExpressionMatch &m : link.globalMatch(texts.first()))
                texts.append(book.page(m.captured(1)));
            return texts;
        });
    }

    void catalogueTexts()
    {
        QFETCH(std::function<QStringList()>, shownTexts);
        const QStringList texts = shownTexts();
        QVERIFY(texts.size() > 1);
        QStringList unwrapped;
        for (const QString &text : texts) {
            if (!text.contains(QChar(0x27E6)))
                unwrapped.append(text.left(80));
        }
        QVERIFY2(unwrapped.isEmpty(), qPrintable(unwrapped.join(QLatin1Char('\n'))));
    }

    // Unit names are translated where the completion shows them, in the
    // context "Editor": every display name of the unit table that is
    // translated is in the catalogues. (A prefixed spelling's name, such as
    // "kiloampere", is composed at run time and has no message of its own.)
    void unitNamesAreCatalogued()
    {
        const QSet<QString> catalogued = catalogueMessages(QStringLiteral(QUARK_TRANSLATION_DIR "/de.ts"));
        QStringList uncatalogued;
        for (const Units::UnitRecord &unit : Units::unitTable()) {
            const QString name = QString::fromUtf8(unit.displayName);
            if (!name.isEmpty() && Units::isTranslatableUnitName(name)
                && !catalogued.contains(QStringLiteral("Editor\n") + name))
                uncatalogued.append(name);
        }
        QVERIFY2(uncatalogued.isEmpty(), qPrintable(uncatalogued.join(QLatin1Char('\n'))));
    }

    // Runs after the texts: each entry of the allow-list is needed by some
    // text shown above, so that none outlives its text.
    void everyAllowanceIsNeeded()
    {
        QStringList unneeded;
        for (const Untranslated &entry : untranslatedTexts) {
            if (!usedAllowances().contains(&entry))
                unneeded.append(QString::fromUtf8(entry.where) + QStringLiteral(" / ") + QString::fromUtf8(entry.text));
        }
        QVERIFY2(unneeded.isEmpty(), qPrintable(unneeded.join(QLatin1Char('\n'))));
    }

    // Runs last: what the window and its dialogs asked for above.
    void requestedTextsAreCatalogued()
    {
        const QSet<QString> catalogued =
            catalogueMessages(QStringLiteral(QUARK_TRANSLATION_DIR "/de.ts"));
        QVERIFY(!catalogued.isEmpty());
        QStringList uncatalogued;
        for (const WrappingTranslator::Request &r : translator.requests()) {
            if (isQtContext(r.context))
                continue;
            const QString key = QString::fromUtf8(r.context) + QLatin1Char('\n') + QString::fromUtf8(r.source);
            if (!catalogued.contains(key))
                uncatalogued.append(QString::fromUtf8(r.context) + QStringLiteral(": \"")
                                    + QString::fromUtf8(r.source) + QLatin1Char('"'));
        }
        QVERIFY2(uncatalogued.isEmpty(), qPrintable(uncatalogued.join(QLatin1Char('\n'))));
    }
};

QUARK_TEST_MAIN(TestTranslatedTexts)

#include "tst_translatedtexts.moc"
