// The row creators of the dock table (see docktable.h): each builds its
// dock's contents from the settings, registers the dock, connects what the
// contents ask for to the manager's signals and places the dock.
#include "dockmanager.h"

#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "windowsettings/windowsettings.h"
#include "docks/constantswidget.h"
#include "docks/definitionlists.h"
#include "editor/editor.h"
#include "docks/functionswidget.h"
#include "docks/genericdock.h"
#include "docks/historywidget.h"
#include "mainwindow/mainwindow.h"
#include "session.h"
#include "settings.h"
#include "text/insertedtext.h"
#include "mainwindow/sessionpanes.h"

#include <QUrl>

#include <utility>

namespace {

const char *const TitleContext = "MainWindow";

// A new dock of the manager's window for a row: contents T built from
// arguments, the row's title translated in the window's context, its object
// name, the window filtering its events (a close becomes a hide) and every
// area allowed; registered with the manager.
template <class T, class... Arguments>
GenericDock<T> *newGenericDock(DockManager &manager, DockRow row, Arguments &&...arguments)
{
    const DockKind &kind = dockKind(row);
    Q_ASSERT(kind.title);
    MainWindow *window = manager.hostWindow();
    auto *dock = new GenericDock<T>(kind.title, TitleContext, window, std::forward<Arguments>(arguments)...);
    dock->setObjectName(QString::fromLatin1(kind.objectName));
    dock->installEventFilter(window);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    manager.registerDock(row, dock);
    return dock;
}

} // namespace

QDockWidget *buildBookDock(DockManager &manager, bool takeFocus)
{
    auto *book = new BookDock(manager.hostWindow());
    book->setObjectName(QString::fromLatin1(dockKind(DockRow::Book).objectName));
    book->setAllowedAreas(Qt::AllDockWidgetAreas);
    manager.registerDock(DockRow::Book, book);
    QObject::connect(book, &BookDock::expressionSelected, &manager, &DockManager::textChosen);
    manager.addDock(book, takeFocus, dockKind(DockRow::Book).area);
    const QString page = manager.settingsOwner()->record().formulaBookActivePage;
    if (!page.isEmpty())
        book->openPage(QUrl(page));
    return book;
}

QDockWidget *buildConstantsDock(DockManager &manager, bool takeFocus)
{
    const Settings *settings = &manager.settingsOwner()->record();
    const ConstantsWidget::InitialState state{settings->constantsDockDomain, settings->constantsDockSubdomain,
                                              settings->constantsDockSearchText};
    auto *dock = newGenericDock<ConstantsWidget>(manager, DockRow::Constants, state);
    // The constants may be narrower than the other docks, as far as their
    // search field and one column allow (their minimum size hint).
    dock->setMinimumWidth(120);
    ConstantsWidget *contents = dock->widget();
    QObject::connect(contents, &ConstantsWidget::constantSelected, &manager, &DockManager::constantChosen);
    QObject::connect(manager.settingsOwner(), &WindowSettings::radixCharacterChanged, contents,
                     &ConstantsWidget::handleRadixCharacterChange);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Constants).area);
    return dock;
}

QDockWidget *buildFunctionsDock(DockManager &manager, bool takeFocus)
{
    const Settings *settings = &manager.settingsOwner()->record();
    const FunctionsWidget::InitialState state{settings->functionsDockDomain, settings->functionsDockSearchText};
    auto *dock = newGenericDock<FunctionsWidget>(manager, DockRow::Functions, state);
    QObject::connect(dock->widget(), &FunctionsWidget::functionSelected, &manager, &DockManager::functionChosen);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Functions).area);
    return dock;
}

namespace {

// A definition list in its dock: a pick goes out as picked, an edit as
// edited; the list shows the current evaluator's definitions, follows the
// window's change signal of its kind and, once placed and shown, filters by
// the stored search after the usual delay.
template <typename List>
QDockWidget *buildDefinitionListDock(DockManager &manager, bool takeFocus, DockRow row,
                                     void (List::*selected)(const QString &), void (List::*editedSignal)(const QString &),
                                     void (DockManager::*picked)(const QString &),
                                     void (DockManager::*edited)(const QString &), void (MainWindow::*changed)(),
                                     QString Settings::*searchText)
{
    auto *dock = newGenericDock<List>(manager, row);
    List *list = dock->widget();
    QObject::connect(list, selected, &manager, picked);
    QObject::connect(list, editedSignal, &manager, edited);
    list->setEvaluator(manager.sessionPanes()->currentEvaluator());
    manager.connectListRefresh(row, dock, changed);
    manager.addDock(dock, takeFocus, dockKind(row).area);
    list->setSearchText(manager.settingsOwner()->record().*searchText);
    return dock;
}

} // namespace

QDockWidget *buildVariablesDock(DockManager &manager, bool takeFocus)
{
    return buildDefinitionListDock<VariableListWidget>(
        manager, takeFocus, DockRow::Variables, &VariableListWidget::variableSelected,
        &VariableListWidget::variableEdited, &DockManager::variableChosen, &DockManager::textChosen,
        &MainWindow::variablesChanged, &Settings::variablesDockSearchText);
}

QDockWidget *buildUserFunctionsDock(DockManager &manager, bool takeFocus)
{
    return buildDefinitionListDock<UserFunctionListWidget>(
        manager, takeFocus, DockRow::UserFunctions, &UserFunctionListWidget::userFunctionSelected,
        &UserFunctionListWidget::userFunctionEdited, &DockManager::userFunctionChosen,
        &DockManager::userFunctionChosen, &MainWindow::functionsChanged, &Settings::userFunctionsDockSearchText);
}

QDockWidget *buildUserUnitsDock(DockManager &manager, bool takeFocus)
{
    return buildDefinitionListDock<UserUnitListWidget>(
        manager, takeFocus, DockRow::UserUnits, &UserUnitListWidget::userUnitSelected,
        &UserUnitListWidget::userUnitEdited, &DockManager::userUnitChosen, &DockManager::textChosen,
        &MainWindow::unitsChanged, &Settings::userUnitsDockSearchText);
}

QDockWidget *buildHistoryDock(DockManager &manager, bool takeFocus)
{
    // The history dock never takes the focus: the editor keeps it.
    Q_UNUSED(takeFocus);
    auto *dock = newGenericDock<HistoryWidget>(manager, DockRow::History);
    HistoryWidget *history = dock->widget();
    DockManager *target = &manager;
    QObject::connect(history, &HistoryWidget::expressionSelected, target, &DockManager::historyExpressionChosen);
    QObject::connect(history, &HistoryWidget::removeHistoryEntryRequested, target,
                     [target](int index) { emit target->historyRemovalRequested(HistoryRemoval::At, index); });
    QObject::connect(history, &HistoryWidget::removeHistoryEntriesAboveRequested, target,
                     [target](int index) { emit target->historyRemovalRequested(HistoryRemoval::Above, index); });
    QObject::connect(history, &HistoryWidget::removeHistoryEntriesBelowRequested, target,
                     [target](int index) { emit target->historyRemovalRequested(HistoryRemoval::Below, index); });
    QObject::connect(manager.hostWindow(), &MainWindow::historyChanged, history, &HistoryWidget::updateHistory);
    history->setSession(manager.sessionPanes()->currentSession());
    manager.addDock(dock, false, dockKind(DockRow::History).area);
    return dock;
}

QDockWidget *buildBitfieldDock(DockManager &manager, bool takeFocus)
{
    auto *dock = newGenericDock<BitFieldWidget>(manager, DockRow::Bitfield);
    // The bit field may be narrower than the other docks.
    dock->setMinimumSize(0, 0);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Bitfield).area);
    // The dock took room from the history: its newest lines stay in view.
    emit manager.bitFieldOpened();
    QObject::connect(dock->widget(), &BitFieldWidget::bitsChanged, &manager, &DockManager::bitsChanged);
    return dock;
}

void showCurrentBits(DockManager &manager)
{
    // Shown again or made now, the bit field starts from the current value:
    // the editor's preview, or else the last result.
    BitFieldWidget *bits = manager.bitFieldWidget();
    if (!bits)
        return;
    const SessionPanes *panes = manager.sessionPanes();
    Editor *editor = panes->currentEditor();
    Session *session = panes->currentSession();
    if (editor && !editor->text().trimmed().isEmpty())
        editor->refreshAutoCalc();
    else if (session && session->historySize() > 0)
        bits->updateBits(session->historyEntry(session->historySize() - 1).result());
}
