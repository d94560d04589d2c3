// The dock table (see docktable.h).
#include "docktable.h"

#include <QtGlobal>

#include <array>

namespace {

using A = Qt::DockWidgetArea;

// clang-format off
constexpr DockKind Kinds[] = {
    // row                    object name          title                                              View action          open flag                           area                     focus  widens hidden at destruction  creator                   shown
    {DockRow::Book,          "BookDock",          nullptr,                                           "viewFormulaBook",   &Settings::formulaBookDockVisible,   A::RightDockWidgetArea,  false, true,  true,  &buildBookDock,          nullptr},
    {DockRow::Constants,     "ConstantsDock",     QT_TRANSLATE_NOOP("MainWindow", "Constants"),      "viewConstants",     &Settings::constantsDockVisible,     A::RightDockWidgetArea,  true,  true,  true,  &buildConstantsDock,     nullptr},
    {DockRow::Functions,     "FunctionsDock",     QT_TRANSLATE_NOOP("MainWindow", "Functions"),      "viewFunctions",     &Settings::functionsDockVisible,     A::RightDockWidgetArea,  true,  true,  true,  &buildFunctionsDock,     nullptr},
    {DockRow::History,       "HistoryDock",       QT_TRANSLATE_NOOP("MainWindow", "History"),        "viewHistory",       &Settings::historyDockVisible,       A::RightDockWidgetArea,  false, false, true,  &buildHistoryDock,       nullptr},
    {DockRow::Variables,     "VariablesDock",     QT_TRANSLATE_NOOP("MainWindow", "User Variables"), "viewVariables",     &Settings::variablesDockVisible,     A::RightDockWidgetArea,  true,  false, true,  &buildVariablesDock,     nullptr},
    {DockRow::UserFunctions, "UserFunctionsDock", QT_TRANSLATE_NOOP("MainWindow", "User Functions"), "viewUserFunctions", &Settings::userFunctionsDockVisible, A::RightDockWidgetArea,  true,  false, true,  &buildUserFunctionsDock, nullptr},
    {DockRow::UserUnits,     "UserUnitsDock",     QT_TRANSLATE_NOOP("MainWindow", "User Units"),     "viewUserUnits",     &Settings::userUnitsDockVisible,     A::RightDockWidgetArea,  true,  false, true,  &buildUserUnitsDock,     nullptr},
    {DockRow::Bitfield,      "BitfieldDock",      QT_TRANSLATE_NOOP("MainWindow", "Bitfield"),       "viewBitfield",      &Settings::bitfieldVisible,          A::BottomDockWidgetArea, false, false, false, &buildBitfieldDock,      &showCurrentBits},
};
// clang-format on

// Each row sits at the index its DockRow names.
constexpr bool rowsInOrder()
{
    // Compares each row's enumerator with the place it stands in. `DockRow::Bitfield` has the
    // value 7 and stands at index 7; were the History (3) and Variables (4) rows swapped, the loop
    // would stop at i = 3 with false.
    for (std::size_t i = 0; i < std::size(Kinds); ++i)
        if (static_cast<std::size_t>(Kinds[i].row) != i)
            return false;
    return true;
}
// Checked while compiling, so a misplaced row stops the build instead of handing one dock the
// title, flag and creator of another. A row appended without an enumerator passes when its first
// field is `DockRow(8)`, its own index.
static_assert(rowsInOrder(), "a dock row must sit at the index its DockRow names");

} // namespace

std::span<const DockKind> dockKinds()
{
    // The span views the static table without copying it, so it stays valid for the whole run, and
    // an element's position in it is its row number.
    return Kinds;
}

// Finds the row by plain indexing, without a search, which holds only because of the order checked
// above.
const DockKind &dockKind(DockRow row)
{
    const auto index = static_cast<std::size_t>(row);
    // A negative row turns into a huge unsigned index, so this one comparison covers both ends.
    // Release builds drop the assertion; callers must pass a valid row.
    Q_ASSERT(index < std::size(Kinds));
    return Kinds[index];
}

int dockKindCount()
{
    // Counted from the array itself, 8 now, so an appended row is included without a change here.
    return static_cast<int>(std::size(Kinds));
}
