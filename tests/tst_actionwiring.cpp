// What the window's actions do when they fire (offscreen, own data
// folders): the connection rows against a table of every command's route
// written down once below, every action of a window either wired or known
// to stay unconnected, and the commands in two windows, where a command of
// one window's menu reaches the window the user works in (target route) or
// stays with its own window (owner route); every checkable entry of the
// Settings menu, chosen in one window, shown alike in the other's menus.
// Then the edit actions' enabled
// states in every window, the View actions after a dock closed from its
// title bar, the condition of the always-on-top row, the precision of no
// digits, the keypad zoom without a keypad, the deferred reopen of a closed
// tab and the quit.
#include "mainwindow/dockmanager.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "keys/actiontable.h"
#include "mainwindow/actionwiring.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "session.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>

class MainWindowTestAccess
{
public:
    static char angleUnit(const MainWindow *w) { return w->windowSettings()->angleUnit(); }
    static char resultFormat(const MainWindow *w) { return w->windowSettings()->resultFormat(); }
    static int precision(const MainWindow *w) { return w->windowSettings()->precision(); }
    static void syncEditActions(MainWindow *w) { w->syncEditActions(); }
};

namespace {

using Route = ActionWiring::Route;

// The route of every command, written down once from the design of the
// menus: the session, edit, view, settings and help menus, then the
// navigation rows that follow the first pane's connections. "later" marks
// the rows that come with the slot they call (exports, imports, the
// sessions folder, the theme dialog, the display zoom
// and focus cycling).
struct RouteRow {
    const char *id;
    Route route;
    bool later;
};

constexpr Route Owner = Route::Owner;
constexpr Route Target = Route::Target;
constexpr Route EditorRoute = Route::Editor;
constexpr Route Handler = Route::Handler;
constexpr Route Application = Route::Application;

// clang-format off
const RouteRow routeTable[] = {
    // Session
    {"sessionExportJson", Owner, true}, {"sessionExportHtml", Owner, true}, {"sessionExportPlainText", Owner, true},
    {"sessionImport", Owner, true},
    {"sessionImportUserDefinitions", Owner, false},
    {"sessionNewTab", Handler, false},
    {"sessionNewWindow", Owner, false},
    {"sessionNewPrivate", Handler, false},
    {"sessionConvertPrivacy", Handler, false},
    {"sessionOpen", Target, false}, {"sessionRename", Target, false}, {"sessionClone", Target, false},
    {"sessionClear", Target, false},
    {"sessionClose", Target, false},
    {"sessionReopen", Handler, false},
    {"sessionOpenSessionsFolder", Owner, true},
    {"sessionQuit", Application, false},
    // Edit, splits
    {"editClearExpression", Target, false},
    {"editClearHistory", Target, false},
    {"editCopyLastResult", Target, false},
    {"editCopy", Target, false},
    {"editSelectExpression", Target, false},
    {"editWrapSelection", Target, false},
    {"editUndo", EditorRoute, false}, {"editRedo", EditorRoute, false}, {"editCut", EditorRoute, false},
    {"editPaste", EditorRoute, false},
    {"viewSplitLeft", Target, false}, {"viewSplitRight", Target, false}, {"viewSplitUp", Target, false},
    {"viewSplitDown", Target, false},
    {"viewClosePane", Target, false},
    // View
    {"viewFullScreenMode", Handler, false},
    {"keypadModeGroup", Handler, false},
    {"viewKeypadDisabled", Handler, false},
    {"keypadZoomGroup", Handler, false},
    {"viewStatusBar", Handler, false},
    {"viewMenuBar", Handler, false},
    // (the View dock actions are wired from the dock table: dockViewActionsFollowTheTable)
    {"viewMenu", Handler, false},
    // Settings
    {"settingsAngleUnitDegree", Target, false}, {"settingsAngleUnitRadian", Target, false},
    {"settingsAngleUnitGradian", Target, false}, {"settingsAngleUnitTurn", Target, false},
    {"settingsAngleUnitRevolution", Target, false},
    {"settingsBehaviorAlwaysOnTop", Owner, false},
    {"settingsBehaviorAutoCompletion", Owner, false}, {"settingsBehaviorAutoCompletionAcceptWithEnter", Owner, false},
    {"settingsBehaviorAutoCompletionBuiltInFunctions", Owner, false},
    {"settingsBehaviorAutoCompletionBuiltInVariables", Owner, false},
    {"settingsBehaviorAutoCompletionLongFormUnits", Owner, false},
    {"settingsBehaviorAutoCompletionUserFunctions", Owner, false},
    {"settingsBehaviorAutoCompletionUserVariables", Owner, false},
    {"settingsBehaviorAutoAns", Owner, false}, {"settingsBehaviorPartialResults", Owner, false},
    {"settingsBehaviorHistorySizeLimit", Owner, false},
    {"settingsBehaviorSaveWindowPositionOnExit", Owner, false}, {"settingsOpenPrivateTabOnStartup", Owner, false},
    {"subsequentLaunchGroup", Owner, false},
    {"settingsBehaviorSyntaxHighlighting", Owner, false}, {"settingsEditingInputDigitGrouping", Owner, false},
    {"settingsEditingAutomaticInputAdjustments", Owner, false}, {"settingsEditingCursorBlinking", Owner, false},
    {"settingsEditingEscapeClearsEditor", Owner, false}, {"settingsBehaviorHoverHighlightResults", Owner, false},
    {"digitGroupingGroup", Owner, false},
    {"settingsBehaviorDigitGroupingIntegerPartOnly", Owner, false}, {"settingsBehaviorLeaveLastExpression", Owner, false},
    {"settingsBehaviorNumberFormat", Owner, false},
    {"settingsBehaviorResultSlots", Target, false},
    {"upDownArrowGroup", Owner, false},
    {"settingsBehaviorAutoResultToClipboard", Owner, false}, {"settingsSkipClearSessionConfirmation", Owner, false},
    {"settingsBehaviorSimplifyResultExpressions", Owner, false},
    {"settingsRadixCharComma", Owner, false}, {"settingsRadixCharDefault", Owner, false},
    {"settingsRadixCharDot", Owner, false}, {"settingsRadixCharBoth", Owner, false},
    {"settingsResultFormat0Digits", Handler, false},
    {"settingsResultFormat15Digits", Target, false}, {"settingsResultFormat2Digits", Target, false},
    {"settingsResultFormat3Digits", Target, false}, {"settingsResultFormat50Digits", Target, false},
    {"settingsResultFormat8Digits", Target, false}, {"settingsResultFormatCustomDigits", Target, false},
    {"settingsResultFormatAutoPrecision", Target, false},
    {"settingsResultFormatBinary", Target, false}, {"settingsResultFormatEngineering", Target, false},
    {"settingsResultFormatFixed", Target, false}, {"settingsResultFormatGeneral", Target, false},
    {"settingsResultFormatHexadecimal", Target, false}, {"settingsResultFormatOctal", Target, false},
    {"settingsResultFormatRational", Target, false}, {"settingsResultFormatSexagesimal", Target, false},
    {"settingsResultFormatScientific", Target, false},
    {"settingsResultFormatCartesian", Owner, false}, {"settingsResultFormatPolar", Owner, false},
    {"settingsResultFormatTrigonometric", Owner, false}, {"settingsResultFormatCis", Owner, false},
    {"settingsResultFormatPolarAngle", Owner, false},
    {"settingsImaginaryUnitI", Owner, false}, {"settingsImaginaryUnitJ", Owner, false},
    {"unitNotationGroup", Owner, false},
    {"roundingModeGroup", Owner, false},
    {"settingsRemoveTrailingZeroes", Owner, false},
    {"settingsLanguage", Owner, false},
    {"settingsResetAll", Target, false}, {"settingsKeyBindings", Target, false}, {"settingsCustomKeypad", Target, false},
    {"settingsDisplayZoomIn", Target, true}, {"settingsDisplayZoomOut", Target, true},
    {"settingsDisplayFont", Owner, false}, {"settingsDisplayColorSchemeCustom", Owner, true},
    // Help
    {"helpManual", Owner, false}, {"contextHelp", Owner, false}, {"helpUpdates", Owner, false},
    {"helpFeedback", Owner, false}, {"helpCommunity", Owner, false}, {"helpSource", Owner, false},
    {"helpDonate", Owner, false}, {"helpAbout", Owner, false}, {"helpDiagnostics", Owner, false},
    // Navigation
    {"navigationNextTab", Owner, false}, {"navigationPreviousTab", Owner, false},
    {"navigationNextFocus", Owner, true}, {"navigationPreviousFocus", Owner, true},
};
// clang-format on

// The window appearance: its actions and groups are wired with the
// appearance of the window, not among the menu commands.
const char *const appearanceSenders[] = {
    "settingsAppearancePresetClassic", "settingsAppearancePresetModern", "settingsAppearancePresetHybrid",
    "menuAppearanceGroup",             "systemColorModeGroup",           "dockAppearanceGroup",
    "statusBarAppearanceGroup",        "toolTipAppearanceGroup",         "keypadAppearanceGroup",
    "editorDisplayGroup",
};

// The action that is never connected: the custom appearance preset only
// shows that the appearance matches no preset.
const char *const unconnectedActions[] = {"settingsAppearancePresetCustom"};

// The rows of the window's tables, in walking order.
QList<ActionWiring::Row> wiredRows()
{
    QList<ActionWiring::Row> rows;
    for (const auto table : {ActionWiring::menuTable(), ActionWiring::closingTable()})
        for (const ActionWiring::Row &row : table)
            rows.append(row);
    return rows;
}

QString routeName(Route route)
{
    switch (route) {
    case Route::Owner:
        return QStringLiteral("owner");
    case Route::Target:
        return QStringLiteral("target");
    case Route::Editor:
        return QStringLiteral("editor");
    case Route::Handler:
        return QStringLiteral("handler");
    case Route::Application:
        return QStringLiteral("application");
    }
    return QString();
}

// The receivers of an object's signal (QObject::receivers is protected;
// taking it through a member pointer of a derived class is allowed).
struct ReceiverCount : QObject {
    static int of(const QObject *object, const char *signal)
    {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

bool statusBarShown(const MainWindow *w)
{
    const auto *bar = w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar && !bar->isHidden();
}

// The window's state that a command changes, as text.
using Probe = std::function<QString(MainWindow *)>;
// Brings a window into the state the command acts on.
using Prepare = std::function<void(MainWindow *)>;

// The menus of the Settings menu's tree, the Settings menu first, as the
// menu table names them.
QStringList settingsMenuNames()
{
    QStringList names{QStringLiteral("settingsMenu")};
    for (qsizetype i = 0; i < names.size(); ++i)
        if (const ActionTable::MenuRow *menu = ActionTable::findMenu(names.at(i)))
            for (const QString &entry : ActionTable::menuEntries(*menu))
                if (entry.startsWith(QLatin1Char('>')))
                    names.append(entry.mid(1));
    return names;
}

// The checkable entries of the Settings menu's tree, in menu order, with the
// exclusive groups' members in group order.
QStringList checkableSettingsEntries()
{
    QStringList ids;
    for (const QString &name : settingsMenuNames()) {
        for (QString entry : ActionTable::menuEntries(*ActionTable::findMenu(name))) {
            if (entry.startsWith(QLatin1Char('*'))) {
                for (const ActionTable::GroupRow &group : ActionTable::groupRows())
                    if (QLatin1String(group.name) == QStringView(entry).mid(1))
                        for (const QString &member : ActionTable::groupMembers(group))
                            if (ActionTable::findAction(member)->checkable)
                                ids.append(member);
                continue;
            }
            if (entry.startsWith(QLatin1Char('!')))
                entry = entry.mid(1);
            const ActionTable::ActionRow *row = ActionTable::findAction(entry);
            if (row && row->checkable)
                ids.append(entry);
        }
    }
    return ids;
}

// The checked state of every checkable Settings entry of a window, as its
// menus show them once opened, as "id=0|1" texts.
QStringList shownSettingsChecks(MainWindow *w)
{
    for (const QString &name : settingsMenuNames())
        if (QMenu *menu = w->actionRegistry()->menu(name))
            emit menu->aboutToShow();
    QStringList checks;
    for (const QString &id : checkableSettingsEntries())
        if (const QAction *action = w->action(id))
            checks.append(id + (action->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0")));
    return checks;
}

} // namespace

class TestActionWiring : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    FurtherWindows further;
    MainWindow *first = nullptr;
    QHash<MainWindow *, int> formatSignals;

    // A shown window; its resultFormatChanged signals are counted.
    MainWindow *openWindow(MainWindow *from)
    {
        MainWindow *w = from ? further.open(from) : startRestoredWindow();
        if (!from) {
            w->resize(900, 600);
        } else {
            w->show();
        }
        formatSignals.insert(w, 0);
        connect(w->windowSettings(), &WindowSettings::resultFormatChanged, this, [this, w] { ++formatSignals[w]; });
        return w;
    }

    static bool makeActive(MainWindow *w)
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) && commandTargetWindow(nullptr) == w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        Settings::instance()->keypadMode = 0;
    }

    void init()
    {
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->skipClearSessionConfirmation = true;
        s->keypadMode = 0;
        s->keypadZoomPercent = 100;
        s->mainPrecision = -1;
        first = openWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(first));
    }

    void cleanup()
    {
        further.closeAll();
        closeWindow(first);
        formatSignals.clear();
        QGuiApplication::clipboard()->clear();
    }

    // ---- the tables ---------------------------------------------------------------------------

    void rowsFollowTheRoutes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("later");
        for (const RouteRow &r : routeTable)
            QTest::newRow(r.id) << QString::fromLatin1(r.id) << int(r.route) << r.later;
    }

    void rowsFollowTheRoutes()
    {
        QFETCH(QString, id);
        QFETCH(int, route);
        QFETCH(bool, later);
        QList<ActionWiring::Row> matching;
        for (const ActionWiring::Row &row : wiredRows())
            if (QString::fromLatin1(row.id) == id)
                matching.append(row);
        if (matching.isEmpty() && later)
            QSKIP("wired with the slot it calls");
        QCOMPARE(matching.size(), 1);
        QCOMPARE(routeName(matching.first().route), routeName(Route(route)));
        // The sender exists in a window, and the row made its connection.
        const ActionWiring::Row &row = matching.first();
        const QObject *sender = nullptr;
        const char *signal = nullptr;
        switch (row.sender) {
        case ActionWiring::Sender::Action:
            sender = first->action(id);
            signal = row.signal == ActionWiring::Signal::Toggled ? SIGNAL(toggled(bool)) : SIGNAL(triggered(bool));
            break;
        case ActionWiring::Sender::Group:
            sender = first->actionRegistry()->group(id);
            signal = SIGNAL(triggered(QAction *));
            break;
        case ActionWiring::Sender::Menu:
            sender = first->actionRegistry()->menu(id);
            signal = SIGNAL(aboutToShow());
            break;
        default:
            QFAIL("a command row without an action, group or menu");
        }
        QVERIFY2(sender, qPrintable(id));
        QVERIFY(ReceiverCount::of(sender, signal) >= 1);
    }

    // The View action of every row of the dock table is checkable, has no
    // row in the menu tables and is connected: it shows and hides its dock.
    void dockViewActionsFollowTheTable_data()
    {
        QTest::addColumn<int>("row");
        for (const DockKind &kind : dockKinds())
            QTest::newRow(kind.viewAction) << int(kind.row);
    }

    void dockViewActionsFollowTheTable()
    {
        QFETCH(int, row);
        const DockKind &kind = dockKind(DockRow(row));
        const QString id = QString::fromLatin1(kind.viewAction);
        for (const ActionWiring::Row &wired : wiredRows())
            QVERIFY2(QString::fromLatin1(wired.id) != id, qPrintable(id));
        QAction *view = first->action(id);
        QVERIFY2(view && view->isCheckable(), qPrintable(id));
        QVERIFY(ReceiverCount::of(view, SIGNAL(triggered(bool))) >= 1);
        view->trigger();
        QDockWidget *dock = first->docks()->dock(DockRow(row));
        QVERIFY(dock && !dock->isHidden());
        QVERIFY(view->isChecked());
        view->trigger();
        QVERIFY(dock->isHidden());
        QVERIFY(!view->isChecked());
    }

    // Every action of a window has its row, directly or through its group,
    // or is one that comes with the appearance or with its slot, or stays
    // unconnected.
    void everyActionIsAccountedFor()
    {
        QSet<QString> wired;
        for (const ActionWiring::Row &row : wiredRows())
            wired.insert(QString::fromLatin1(row.id));
        QSet<QString> elsewhere;
        for (const RouteRow &r : routeTable)
            if (r.later)
                elsewhere.insert(QString::fromLatin1(r.id));
        for (const char *id : appearanceSenders)
            elsewhere.insert(QString::fromLatin1(id));
        for (const char *id : unconnectedActions)
            elsewhere.insert(QString::fromLatin1(id));
        for (const DockKind &kind : dockKinds())
            elsewhere.insert(QString::fromLatin1(kind.viewAction));

        const ActionRegistry *registry = first->actionRegistry();
        // The members of a group count with the group.
        for (const QSet<QString> *names : {&wired, &elsewhere}) {
            QSet<QString> members;
            for (const QString &name : *names)
                if (const QActionGroup *group = registry->group(name))
                    for (const QAction *a : group->actions())
                        members.insert(a->property("keyBindingId").toString());
            const_cast<QSet<QString> *>(names)->unite(members);
        }
        QStringList missing;
        for (auto it = registry->actions().cbegin(); it != registry->actions().cend(); ++it)
            if (!wired.contains(it.key()) && !elsewhere.contains(it.key()))
                missing.append(it.key());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
        QCOMPARE(registry->actions().size(), 170);
    }

    // ---- commands in two windows ------------------------------------------------------------------

    void commandReachesItsWindow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<Probe>("probe");
        // true: the window the user works in changes; false: the window whose
        // menu fired the command
        QTest::addColumn<bool>("toTarget");

        const Prepare nothing = [](MainWindow *) {};
        const Prepare entered = [](MainWindow *w) { enter(w, QStringLiteral("1+1")); };
        const Prepare typed = [](MainWindow *w) {
            w->panes()->currentEditor()->setText(QString());
            w->panes()->currentEditor()->textCursor().insertText(QStringLiteral("47"));
        };
        const Probe historySize = [](MainWindow *w) { return QString::number(w->calculation()->historySnapshot().size()); };
        const Probe editorText = [](MainWindow *w) { return w->panes()->currentEditor()->toPlainText(); };
        const Probe selection = [](MainWindow *w) { return w->panes()->currentEditor()->textCursor().selectedText(); };
        const Probe format = [](MainWindow *w) { return QString(QChar::fromLatin1(MainWindowTestAccess::resultFormat(w))); };

        QTest::newRow("session: clear history") << "sessionClear" << entered << historySize << true;
        QTest::newRow("session: reset") << "editClearHistory" << entered << historySize << true;
        QTest::newRow("edit: clear expression") << "editClearExpression" << typed << editorText << true;
        QTest::newRow("edit: select expression") << "editSelectExpression" << typed << selection << true;
        QTest::newRow("edit: undo") << "editUndo" << typed << editorText << true;
        QTest::newRow("view: split right")
            << "viewSplitRight" << nothing << Probe([](MainWindow *w) { return QString::number(w->panes()->displays().size()); })
            << true;
        QTest::newRow("view: status bar")
            << "viewStatusBar" << Prepare([](MainWindow *w) {
                   w->windowSettings()->setStatusBarVisible(true);
                   w->docks()->syncViewActions();
               })
            << Probe([](MainWindow *w) { return QString::number(statusBarShown(w)); }) << true;
        QTest::newRow("view: constants dock")
            << "viewConstants" << nothing
            << Probe([](MainWindow *w) {
                   const QDockWidget *d = w->docks()->dock(DockRow::Constants);
                   return QString::number(d && !d->isHidden());
               })
            << true;
        QTest::newRow("settings: notation") << "settingsResultFormatHexadecimal" << nothing << format << true;
        QTest::newRow("settings: angle unit")
            << "settingsAngleUnitGradian" << nothing
            << Probe([](MainWindow *w) { return QString(QChar::fromLatin1(MainWindowTestAccess::angleUnit(w))); })
            << true;
        QTest::newRow("settings: precision")
            << "settingsResultFormat8Digits" << nothing
            << Probe([](MainWindow *w) { return QString::number(MainWindowTestAccess::precision(w)); }) << true;
        QTest::newRow("settings: complex form") << "settingsResultFormatPolar" << nothing << Probe() << false;
        QTest::newRow("navigation: next tab")
            << "navigationNextTab"
            << Prepare([](MainWindow *w) {
                   const QString firstName = w->panes()->currentSession()->name;
                   w->tabCommands()->openNewSessionTab();
                   w->panes()->showSessionByName(w->panes()->currentDisplay(), firstName);
               })
            << Probe([](MainWindow *w) { return w->panes()->currentSession()->name; }) << false;
    }

    void commandReachesItsWindow()
    {
        QFETCH(QString, id);
        QFETCH(Prepare, prepare);
        QFETCH(Probe, probe);
        QFETCH(bool, toTarget);
        MainWindow *other = openWindow(first);
        QVERIFY(QTest::qWaitForWindowExposed(other));
        prepare(first);
        prepare(other);
        // The window the user works in is `other`; the command comes from
        // the menu of `first`.
        QVERIFY(makeActive(other));
        // A message box asking for the reset is answered Yes.
        ModalResponder yes([](QWidget *top) {
            if (auto *box = qobject_cast<QMessageBox *>(top))
                box->button(QMessageBox::Yes)->click();
        });
        // The complex form is global; which window ran it shows in the
        // signal that window sends.
        const Probe look = probe ? probe : Probe([this](MainWindow *w) { return QString::number(formatSignals.value(w)); });
        const QString firstBefore = look(first);
        const QString otherBefore = look(other);
        QAction *action = first->action(id);
        QVERIFY(action);
        action->trigger();
        QTest::qWait(20);
        MainWindow *changed = toTarget ? other : first;
        MainWindow *unchanged = toTarget ? first : other;
        QVERIFY2(look(changed) != (toTarget ? otherBefore : firstBefore), qPrintable(look(changed)));
        QCOMPARE(look(unchanged), toTarget ? firstBefore : otherBefore);
    }

    // The first window's View menu about to open shows the state of the
    // window the user works in, in every window.
    void viewMenuShowsTheTargetsState()
    {
        MainWindow *other = openWindow(first);
        first->windowSettings()->setStatusBarVisible(true);
        other->windowSettings()->setStatusBarVisible(true);
        first->docks()->syncViewActions();
        QVERIFY(first->action(QStringLiteral("viewStatusBar"))->isChecked());
        QVERIFY(makeActive(other));
        other->windowSettings()->setStatusBarVisible(false);
        emit first->actionRegistry()->menu(QStringLiteral("viewMenu"))->aboutToShow();
        QVERIFY(!first->action(QStringLiteral("viewStatusBar"))->isChecked());
        QVERIFY(!other->action(QStringLiteral("viewStatusBar"))->isChecked());
    }

    // ---- edit actions ------------------------------------------------------------------------

    void pasteFollowsClipboardAndFocus()
    {
        MainWindow *other = openWindow(first);
        QVERIFY(makeActive(other));
        auto pasteStates = [&] {
            return QList<bool>{first->action(QStringLiteral("editPaste"))->isEnabled(),
                               other->action(QStringLiteral("editPaste"))->isEnabled()};
        };
        QGuiApplication::clipboard()->clear();
        MainWindowTestAccess::syncEditActions(first);
        QCOMPARE(pasteStates(), (QList<bool>{false, false}));
        // The clipboard's change reaches every window.
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        QTRY_COMPARE(pasteStates(), (QList<bool>{true, true}));
        // A text field of a dock with the keyboard: nothing to paste into.
        auto *search = new QLineEdit(other);
        search->setProperty("quarkulatorDockTextInput", true);
        search->show();
        search->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), search);
        MainWindowTestAccess::syncEditActions(first);
        QCOMPARE(pasteStates(), (QList<bool>{false, false}));
        // The editor again: paste from the first window's menu reaches the
        // other window's editor.
        other->panes()->currentEditor()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other->panes()->currentEditor());
        delete search;
        other->panes()->currentEditor()->setText(QString());
        MainWindowTestAccess::syncEditActions(first);
        QCOMPARE(pasteStates(), (QList<bool>{true, true}));
        first->action(QStringLiteral("editPaste"))->trigger();
        QCOMPARE(other->panes()->currentEditor()->toPlainText(), QStringLiteral("12"));
        QCOMPARE(first->panes()->currentEditor()->toPlainText(), QString());
    }

    // Before the process's first main window is up the clipboard is left
    // unread; showing that window brings Paste in line with the clipboard,
    // as either state of the clipboard and of the action before.
    void firstShownWindowReadsTheClipboard_data()
    {
        QTest::addColumn<bool>("clipboardText");
        QTest::addColumn<bool>("pasteBefore");
        QTest::newRow("text, paste off") << true << false;
        QTest::newRow("text, paste on") << true << true;
        QTest::newRow("empty, paste on") << false << true;
        QTest::newRow("empty, paste off") << false << false;
    }

    void firstShownWindowReadsTheClipboard()
    {
        QFETCH(bool, clipboardText);
        QFETCH(bool, pasteBefore);
        closeWindow(first);
        if (clipboardText)
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        else
            QGuiApplication::clipboard()->clear();
        mainWindowShown() = false;
        auto *w = new MainWindow(true);
        first = w;
        formatSignals.insert(w, 0);
        w->action(QStringLiteral("editPaste"))->setEnabled(pasteBefore);
        MainWindowTestAccess::syncEditActions(w);
        QCOMPARE(w->action(QStringLiteral("editPaste"))->isEnabled(), pasteBefore);
        w->showWhenReady();
        QVERIFY(QTest::qWaitFor([w] { return !w->lifecycle()->isRestoring(); }, 5000));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(mainWindowShown());
        QTRY_COMPARE(w->action(QStringLiteral("editPaste"))->isEnabled(), clipboardText);
    }

    void undoAndCutFollowTheTargetEditor()
    {
        MainWindow *other = openWindow(first);
        QVERIFY(makeActive(other));
        other->panes()->currentEditor()->setText(QString());
        other->panes()->currentEditor()->document()->clearUndoRedoStacks();
        MainWindowTestAccess::syncEditActions(first);
        QVERIFY(!first->action(QStringLiteral("editUndo"))->isEnabled());
        QVERIFY(!first->action(QStringLiteral("editCut"))->isEnabled());
        other->panes()->currentEditor()->textCursor().insertText(QStringLiteral("34"));
        other->panes()->currentEditor()->selectAll();
        MainWindowTestAccess::syncEditActions(first);
        for (MainWindow *w : {first, other}) {
            QVERIFY(w->action(QStringLiteral("editUndo"))->isEnabled());
            QVERIFY(w->action(QStringLiteral("editCut"))->isEnabled());
            QVERIFY(!w->action(QStringLiteral("editRedo"))->isEnabled());
        }
        // A read-only editor takes no edits.
        other->panes()->currentEditor()->setReadOnly(true);
        MainWindowTestAccess::syncEditActions(first);
        QVERIFY(!first->action(QStringLiteral("editUndo"))->isEnabled());
        QVERIFY(!first->action(QStringLiteral("editCut"))->isEnabled());
        other->panes()->currentEditor()->setReadOnly(false);
    }

    // ---- view actions ------------------------------------------------------------------------

    void bitFieldClosedFromItsTitleBar()
    {
        MainWindow *other = openWindow(first);
        QVERIFY(makeActive(other));
        first->action(QStringLiteral("viewBitfield"))->trigger();
        QDockWidget *dock = other->docks()->dock(DockRow::Bitfield);
        QVERIFY(dock);
        QVERIFY(!first->docks()->dock(DockRow::Bitfield));
        QTRY_VERIFY(dock->isVisible());
        QVERIFY(first->action(QStringLiteral("viewBitfield"))->isChecked());
        QVERIFY(other->action(QStringLiteral("viewBitfield"))->isChecked());
        // What the title bar's close button does.
        dock->close();
        QTRY_VERIFY(!other->action(QStringLiteral("viewBitfield"))->isChecked());
        QVERIFY(!first->action(QStringLiteral("viewBitfield"))->isChecked());
    }

    void keypadDisabledEntryNamesItsState()
    {
        QAction *disabled = first->action(QStringLiteral("viewKeypadDisabled"));
        first->action(QStringLiteral("viewKeypadBasicWide"))->trigger();
        QCOMPARE(disabled->text(), QStringLiteral("&Disable"));
        disabled->trigger();
        QCOMPARE(disabled->text(), QStringLiteral("&Disabled"));
        QVERIFY(!first->keypadPanel()->keypad());
    }

    void keypadZoomWithoutKeypad()
    {
        QVERIFY(makeActive(first));
        QCOMPARE(first->keypadPanel()->mode(), 0);
        first->action(QStringLiteral("viewKeypadZoom150"))->trigger();
        QCOMPARE(first->keypadPanel()->zoom(), 150);
        QCOMPARE(Settings::instance()->keypadZoomPercent, 150);
        QVERIFY(!first->keypadPanel()->keypad());
        QVERIFY(first->action(QStringLiteral("viewKeypadZoom150"))->isChecked());
    }

    // ---- settings ----------------------------------------------------------------------------

    void alwaysOnTopRowHasTheWaylandCondition()
    {
        const ActionWiring::Row *row = nullptr;
        for (const ActionWiring::Row &r : ActionWiring::menuTable())
            if (QString::fromLatin1(r.id) == QLatin1String("settingsBehaviorAlwaysOnTop"))
                row = &r;
        QVERIFY(row && row->when);
        // Here (not Wayland) the row is connected and the switch works.
        QCOMPARE(row->when(), !isWaylandPlatform());
        QAction *onTop = first->action(QStringLiteral("settingsBehaviorAlwaysOnTop"));
        onTop->setChecked(true);
        QVERIFY(Settings::instance()->windowAlwaysOnTop);
        onTop->setChecked(false);
        QVERIFY(!Settings::instance()->windowAlwaysOnTop);
        // A row whose condition answers false, as on Wayland, connects nothing.
        ActionWiring::Row refused = *row;
        refused.when = [] { return false; };
        const int before = ReceiverCount::of(onTop, SIGNAL(toggled(bool)));
        ActionWiring::connectRows(first, {&refused, 1});
        QCOMPARE(ReceiverCount::of(onTop, SIGNAL(toggled(bool))), before);
    }

    // Every checkable entry of the Settings menu, chosen in one window's
    // menu, shows in the other window's menus as in the first: a switch
    // turned over and back, a choice of a group made away from the checked
    // entry and back. A dialog an entry opens is cancelled.
    void settingsEntriesAgreeAcrossWindows_data()
    {
        QTest::addColumn<QString>("id");
        const QStringList ids = checkableSettingsEntries();
        QVERIFY(ids.size() > 60);
        for (const QString &id : ids)
            QTest::newRow(qPrintable(id)) << id;
    }

    void settingsEntriesAgreeAcrossWindows()
    {
        QFETCH(QString, id);
        MainWindow *other = openWindow(first);
        QVERIFY(QTest::qWaitForWindowExposed(other));
        QVERIFY(makeActive(first));
        QAction *entry = first->action(id);
        QVERIFY(entry);
        if (!entry->isEnabled())
            QSKIP("the entry only shows a state and takes no click");
        ModalResponder cancel([](QWidget *top) {
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
        });
        // An exclusive entry already checked is left for another one first.
        QList<QAction *> clicks{entry, entry};
        if (QActionGroup *group = entry->actionGroup(); group && group->isExclusive()) {
            QAction *away = nullptr;
            for (QAction *member : group->actions())
                if (member != entry && member->isEnabled() && !away)
                    away = member;
            QVERIFY(away);
            clicks = entry->isChecked() ? QList<QAction *>{away, entry} : QList<QAction *>{entry, away};
        }
        for (QAction *click : clicks) {
            QVERIFY(makeActive(first));
            click->trigger();
            QTest::qWait(20);
            QCOMPARE(shownSettingsChecks(other), shownSettingsChecks(first));
        }
    }

    void noDigitsTwiceEmitsOnce()
    {
        QVERIFY(makeActive(first));
        QSignalSpy changed(first->windowSettings(), &WindowSettings::resultPrecisionChanged);
        QAction *zero = first->action(QStringLiteral("settingsResultFormat0Digits"));
        zero->trigger();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(Settings::instance()->mainPrecision, 0);
        QCOMPARE(MainWindowTestAccess::precision(first), 0);
        zero->trigger();
        QCOMPARE(changed.size(), 1);
    }

    // ---- session ----------------------------------------------------------------------------

    void reopenWaitsForTheNextTurn()
    {
        MainWindow *other = openWindow(first);
        QVERIFY(makeActive(other));
        other->tabCommands()->openNewSessionTab();
        enter(other, QStringLiteral("2+3"));
        const QString closed = other->panes()->currentSession()->name;
        other->tabCommands()->closeCurrentSession();
        QCOMPARE(other->tabCommands()->closedTabs().size(), 1);
        QVERIFY(makeActive(other));
        first->action(QStringLiteral("sessionReopen"))->trigger();
        // Not yet: the menu or shortcut that fired it finishes first.
        QCOMPARE(other->tabCommands()->closedTabs().size(), 1);
        QTRY_COMPARE(other->tabCommands()->closedTabs().size(), 0);
        QCOMPARE(other->panes()->currentSession()->name, closed);
        QVERIFY(first->tabCommands()->closedTabs().isEmpty());
    }

    // Runs last: the quit ends the application's event loop and closes the
    // windows.
    void quitPersistsOnce()
    {
        int quits = 0;
        // As the program's entry point does: the primary window persists
        // when the application is about to quit.
        QMetaObject::Connection persist = connect(qApp, &QCoreApplication::aboutToQuit, this, [&quits] {
            ++quits;
            if (MainWindow *primary = primaryWindow())
                primary->layouts()->persistState();
        });
        QTimer::singleShot(0, first, [this] { first->action(QStringLiteral("sessionQuit"))->trigger(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
        watchdog.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        watchdog.stop();
        disconnect(persist);
        QCOMPARE(quits, 1);
        QVERIFY(first->lifecycle()->hasPersistedState());
    }
};

QTEST_MAIN(TestActionWiring)

#include "tst_actionwiring.moc"
