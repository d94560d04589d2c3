// The row creators of the dock table (see docktable.h): each builds its
// dock's contents from the settings, registers the dock, connects what the
// contents ask for to the manager's signals and places the dock.
#include "dockmanager.h"

#include "bitfieldwidget.h"
#include "bookdock.h"
#include "constantswidget.h"
#include "definitionlists.h"
#include "functionswidget.h"
#include "genericdock.h"
#include "historywidget.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "text/insertedtext.h"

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
    const QString page = Settings::instance()->formulaBookActivePage;
    if (!page.isEmpty())
        book->openPage(QUrl(page));
    return book;
}

QDockWidget *buildConstantsDock(DockManager &manager, bool takeFocus)
{
    const Settings *settings = Settings::instance();
    const ConstantsWidget::InitialState state{settings->constantsDockDomain, settings->constantsDockSubdomain,
                                              settings->constantsDockSearchText};
    auto *dock = newGenericDock<ConstantsWidget>(manager, DockRow::Constants, state);
    // The constants may be narrower than the other docks.
    dock->setMinimumWidth(120);
    ConstantsWidget *contents = dock->widget();
    QObject::connect(contents, &ConstantsWidget::constantSelected, &manager, &DockManager::constantChosen);
    QObject::connect(manager.hostWindow(), &MainWindow::radixCharacterChanged, contents,
                     &ConstantsWidget::handleRadixCharacterChange);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Constants).area);
    return dock;
}

QDockWidget *buildFunctionsDock(DockManager &manager, bool takeFocus)
{
    const Settings *settings = Settings::instance();
    const FunctionsWidget::InitialState state{settings->functionsDockDomain, settings->functionsDockSearchText};
    auto *dock = newGenericDock<FunctionsWidget>(manager, DockRow::Functions, state);
    QObject::connect(dock->widget(), &FunctionsWidget::functionSelected, &manager, &DockManager::functionChosen);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Functions).area);
    return dock;
}

QDockWidget *buildVariablesDock(DockManager &manager, bool takeFocus)
{
    auto *dock = newGenericDock<VariableListWidget>(manager, DockRow::Variables);
    VariableListWidget *list = dock->widget();
    QObject::connect(list, &VariableListWidget::variableSelected, &manager, &DockManager::variableChosen);
    QObject::connect(list, &VariableListWidget::variableEdited, &manager, &DockManager::textChosen);
    list->setEvaluator(manager.hostWindow()->currentEvaluator());
    manager.connectListRefresh(DockRow::Variables, dock, &MainWindow::variablesChanged);
    manager.addDock(dock, takeFocus, dockKind(DockRow::Variables).area);
    // The dock is placed and shown: a stored search filters after the usual delay.
    list->setSearchText(Settings::instance()->variablesDockSearchText);
    return dock;
}

QDockWidget *buildUserFunctionsDock(DockManager &manager, bool takeFocus)
{
    auto *dock = newGenericDock<UserFunctionListWidget>(manager, DockRow::UserFunctions);
    UserFunctionListWidget *list = dock->widget();
    QObject::connect(list, &UserFunctionListWidget::userFunctionSelected, &manager, &DockManager::userFunctionChosen);
    QObject::connect(list, &UserFunctionListWidget::userFunctionEdited, &manager, &DockManager::userFunctionChosen);
    list->setEvaluator(manager.hostWindow()->currentEvaluator());
    manager.connectListRefresh(DockRow::UserFunctions, dock, &MainWindow::functionsChanged);
    manager.addDock(dock, takeFocus, dockKind(DockRow::UserFunctions).area);
    list->setSearchText(Settings::instance()->userFunctionsDockSearchText);
    return dock;
}

QDockWidget *buildUserUnitsDock(DockManager &manager, bool takeFocus)
{
    auto *dock = newGenericDock<UserUnitListWidget>(manager, DockRow::UserUnits);
    UserUnitListWidget *list = dock->widget();
    QObject::connect(list, &UserUnitListWidget::userUnitSelected, &manager, &DockManager::userUnitChosen);
    QObject::connect(list, &UserUnitListWidget::userUnitEdited, &manager, &DockManager::textChosen);
    list->setEvaluator(manager.hostWindow()->currentEvaluator());
    manager.connectListRefresh(DockRow::UserUnits, dock, &MainWindow::unitsChanged);
    manager.addDock(dock, takeFocus, dockKind(DockRow::UserUnits).area);
    list->setSearchText(Settings::instance()->userUnitsDockSearchText);
    return dock;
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
    history->setSession(manager.hostWindow()->currentSession());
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
