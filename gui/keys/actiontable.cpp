// The main window's command table; see actiontable.h.
#include "actiontable.h"

#include <QCoreApplication>

#include <array>

namespace ActionTable {
namespace {

// Creation order. Columns: id, checkable, data, text, literal text, tool tip,
// status tip, status tip repeats the tool tip, object name. Rounding modes
// and unit notations carry their setting letter as a character code.
constexpr ActionRow Rows[] = {
    {"sessionExportHtml", false, NoData, "&HTML", true, nullptr, nullptr, false, nullptr},
    {"sessionExportJson", false, NoData, "JSON", true, nullptr, nullptr, false, nullptr},
    {"sessionExportPlainText", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Plain &text"), false, nullptr, nullptr, false, nullptr},
    {"sessionImport", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Import..."), false, nullptr, nullptr, false, nullptr},
    {"sessionImportUserDefinitions", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "User &Definitions..."), false, nullptr, nullptr, false, nullptr},
    {"sessionNewTab", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "New &Tab"), false, nullptr, nullptr, false, nullptr},
    {"sessionNewPrivate", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "New &Private Tab"), false, nullptr, nullptr, false, nullptr},
    {"sessionConvertPrivacy", false, NoData, nullptr, false, nullptr, nullptr, false, nullptr},
    {"sessionNewWindow", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "New &Window"), false, nullptr, nullptr, false, nullptr},
    {"sessionOpen", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Open..."), false, nullptr, nullptr, false, nullptr},
    {"sessionRename", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Rename..."), false, nullptr, nullptr, false, nullptr},
    {"sessionClone", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Clo&ne..."), false, nullptr, nullptr, false, nullptr},
    {"sessionClear", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Clear &History"), false, nullptr, nullptr, false, "ClearSessionAction"},
    {"sessionClose", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Close Tab"), false, nullptr, nullptr, false, nullptr},
    {"sessionReopen", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Reopen Clo&sed Tab"), false, nullptr, nullptr, false, nullptr},
    {"sessionOpenSessionsFolder", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Open Sessions &Folder"), false, nullptr, nullptr, false, nullptr},
    {"sessionQuit", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Quit"), false, nullptr, nullptr, false, nullptr},
    {"editUndo", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Undo"), false, nullptr, nullptr, false, nullptr},
    {"editRedo", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Redo"), false, nullptr, nullptr, false, nullptr},
    {"editCut", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Cu&t"), false, nullptr, nullptr, false, nullptr},
    {"editClearExpression", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Clear E&xpression"), false, nullptr, nullptr, false, nullptr},
    {"editClearHistory", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "R&eset"), false, nullptr, nullptr, false, nullptr},
    {"editCopyLastResult", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Copy &Last Result"), false, nullptr, nullptr, false, nullptr},
    {"editCopy", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Copy"), false, nullptr, nullptr, false, nullptr},
    {"editPaste", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Paste"), false, nullptr, nullptr, false, nullptr},
    {"editSelectExpression", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Select Expression"), false, nullptr, nullptr, false, nullptr},
    {"editWrapSelection", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Wrap in Parentheses"), false, nullptr, nullptr, false, nullptr},
    {"viewConstants", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Constants"), false, nullptr, nullptr, false, nullptr},
    {"viewFullScreenMode", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Full Scr&een Mode"), false, nullptr, nullptr, false, nullptr},
    {"viewFunctions", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Functions"), false, nullptr, nullptr, false, nullptr},
    {"viewHistory", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&History"), false, nullptr, nullptr, false, nullptr},
    {"viewKeypadDisabled", true, 0, nullptr, false, nullptr, nullptr, false, nullptr},
    {"viewKeypadBasicWide", true, 1, QT_TRANSLATE_NOOP("MainWindow", "&Basic"), false, nullptr, nullptr, false, nullptr},
    {"viewKeypadScientificWide", true, 3, QT_TRANSLATE_NOOP("MainWindow", "&Scientific (wide)"), false, nullptr, nullptr, false, nullptr},
    {"viewKeypadScientificNarrow", true, 4, QT_TRANSLATE_NOOP("MainWindow", "Scientific (narrow)"), false, nullptr, nullptr, false, nullptr},
    {"viewKeypadCustom", true, 5, QT_TRANSLATE_NOOP("MainWindow", "&Custom"), false, nullptr, nullptr, false, nullptr},
    {"viewKeypadZoom50", true, 50, "50%", true, nullptr, nullptr, false, nullptr},
    {"viewKeypadZoom75", true, 75, "75%", true, nullptr, nullptr, false, nullptr},
    {"viewKeypadZoom100", true, 100, "100%", true, nullptr, nullptr, false, nullptr},
    {"viewKeypadZoom150", true, 150, "150%", true, nullptr, nullptr, false, nullptr},
    {"viewKeypadZoom200", true, 200, "200%", true, nullptr, nullptr, false, nullptr},
    {"viewFormulaBook", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Formula &Book"), false, nullptr, nullptr, false, nullptr},
    {"viewStatusBar", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Status Bar"), false, nullptr, nullptr, false, nullptr},
    {"viewMenuBar", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Main &Menu"), false, nullptr, nullptr, false, nullptr},
    {"viewVariables", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "User &Variables"), false, nullptr, nullptr, false, nullptr},
    {"viewBitfield", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Bitfield"), false, nullptr, nullptr, false, nullptr},
    {"viewSplitLeft", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Left"), false, nullptr, nullptr, false, nullptr},
    {"viewSplitRight", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Right"), false, nullptr, nullptr, false, nullptr},
    {"viewSplitUp", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Up"), false, nullptr, nullptr, false, nullptr},
    {"viewSplitDown", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Down"), false, nullptr, nullptr, false, nullptr},
    {"viewClosePane", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Close Pa&ne"), false, nullptr, nullptr, false, nullptr},
    {"viewUserFunctions", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Use&r Functions"), false, nullptr, nullptr, false, nullptr},
    {"viewUserUnits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "User &Units"), false, nullptr, nullptr, false, nullptr},
    {"settingsAngleUnitDegree", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Degree"), false, nullptr, nullptr, false, nullptr},
    {"settingsAngleUnitRadian", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Radian"), false, nullptr, nullptr, false, nullptr},
    {"settingsAngleUnitGradian", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Gradian"), false, nullptr, nullptr, false, nullptr},
    {"settingsAngleUnitTurn", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Turn"), false, nullptr, nullptr, false, nullptr},
    {"settingsAngleUnitRevolution", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Re&volution"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAlwaysOnTop", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Always on &Top"), false, nullptr, nullptr, false, nullptr},
    {"settingsOpenPrivateTabOnStartup", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Open a Private Tab on Startup"), false, QT_TRANSLATE_NOOP("MainWindow", "Open and focus a new private tab whenever Quarkulator starts."), nullptr, true, nullptr},
    {"settingsLaunchActivate", true, 0, QT_TRANSLATE_NOOP("MainWindow", "Activate Existing Window"), false, nullptr, nullptr, false, "SubsequentLaunchActivateAction"},
    {"settingsLaunchNewWindow", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Open New Window"), false, nullptr, nullptr, false, "SubsequentLaunchNewWindowAction"},
    {"settingsLaunchNewTab", true, 2, QT_TRANSLATE_NOOP("MainWindow", "Open New Tab"), false, nullptr, nullptr, false, "SubsequentLaunchNewTabAction"},
    {"settingsBehaviorAutoAns", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Auto-Insert a&ns"), false, QT_TRANSLATE_NOOP("MainWindow", "If a new expression starts with +, -, *, or /, Quarkulator inserts \"ans\" first."), nullptr, true, nullptr},
    {"settingsBehaviorAutoCompletion", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Automatic &Completion"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoCompletionAcceptWithEnter", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Accept with Enter"), false, QT_TRANSLATE_NOOP("MainWindow", "Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys."), nullptr, true, "AutoCompletionAcceptWithEnterAction"},
    {"settingsBehaviorAutoCompletionBuiltInFunctions", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Built-in Functions"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoCompletionBuiltInVariables", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Built-in &Variables"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoCompletionLongFormUnits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Units"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoCompletionUserFunctions", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "User &Functions"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoCompletionUserVariables", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "User Va&riables"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorLeaveLastExpression", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Keep Expression After Evaluation"), false, QT_TRANSLATE_NOOP("MainWindow", "After pressing Enter, keep the entered expression selected in the editor."), nullptr, true, nullptr},
    {"settingsBehaviorNumberFormat", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Number Format..."), false, nullptr, nullptr, false, nullptr},
    {"settingsResetAll", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Reset All Settings..."), false, nullptr, nullptr, false, "ResetAllSettingsAction"},
    {"settingsKeyBindings", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Keyboard Shortcuts..."), false, nullptr, nullptr, false, nullptr},
    {"settingsCustomKeypad", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Edit &Custom Keypad..."), false, nullptr, nullptr, false, "EditCustomKeypadAction"},
    {"settingsDisplayZoomIn", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Zoom &In"), false, nullptr, nullptr, false, nullptr},
    {"settingsDisplayZoomOut", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Zoom &Out"), false, nullptr, nullptr, false, nullptr},
    {"navigationNextTab", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Next Session Tab or Pane"), false, nullptr, nullptr, false, nullptr},
    {"navigationPreviousTab", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Previous Session Tab or Pane"), false, nullptr, nullptr, false, nullptr},
    {"navigationNextFocus", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Focus Next Control"), false, nullptr, nullptr, false, nullptr},
    {"navigationPreviousFocus", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Focus Previous Control"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorResultSlots", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Notation && Precision..."), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorUpDownArrowNever", true, 0, QT_TRANSLATE_NOOP("MainWindow", "Never"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorUpDownArrowAlways", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Always"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorUpDownArrowSingleLineOnly", true, 2, QT_TRANSLATE_NOOP("MainWindow", "Only for Single-Line Expressions"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorPartialResults", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Show Live Result &Preview"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorSaveWindowPositionOnExit", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Save &Window Position on Exit"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorSyntaxHighlighting", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Syntax &Highlighting"), false, nullptr, nullptr, false, nullptr},
    {"settingsEditingInputDigitGrouping", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Group Digits in &Input"), false, QT_TRANSLATE_NOOP("MainWindow", "Group input digits using the selected number format."), nullptr, false, "InputDigitGroupingAction"},
    {"settingsEditingAutomaticInputAdjustments", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Automatic Input &Adjustments"), false, QT_TRANSLATE_NOOP("MainWindow", "Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters."), nullptr, false, "AutomaticInputAdjustmentsAction"},
    {"settingsEditingCursorBlinking", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Blinking Cursor"), false, QT_TRANSLATE_NOOP("MainWindow", "Blink the cursor in the expression editor."), nullptr, false, "CursorBlinkingAction"},
    {"settingsEditingEscapeClearsEditor", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Escape Clears Editor"), false, QT_TRANSLATE_NOOP("MainWindow", "Clear the focused expression editor with Escape after dismissing any popup or preview."), nullptr, false, "EscapeClearsEditorAction"},
    {"settingsBehaviorHoverHighlightResults", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Hover Highlighting"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorDigitGroupingNone", true, 0, QT_TRANSLATE_NOOP("MainWindow", "Disabled"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorDigitGroupingOneSpace", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Small Space"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorDigitGroupingTwoSpaces", true, 2, QT_TRANSLATE_NOOP("MainWindow", "Medium Space"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorDigitGroupingThreeSpaces", true, 3, QT_TRANSLATE_NOOP("MainWindow", "Large Space"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorDigitGroupingIntegerPartOnly", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Group Integer Part Only"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorAutoResultToClipboard", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Copy New Results Automatically"), false, nullptr, nullptr, false, nullptr},
    {"settingsSkipClearSessionConfirmation", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Skip Clear History Confirmation"), false, nullptr, nullptr, false, "SkipClearSessionConfirmationAction"},
    {"settingsBehaviorSimplifyResultExpressions", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Simplify Displayed Expressions"), false, nullptr, nullptr, false, nullptr},
    {"settingsBehaviorHistorySizeLimit", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "History Size &Limit..."), false, nullptr, nullptr, false, nullptr},
    {"settingsDisplayFont", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Font..."), false, nullptr, nullptr, false, nullptr},
    {"settingsDisplayColorSchemeCustom", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Theme..."), false, nullptr, nullptr, false, nullptr},
    {"settingsAppearancePresetClassic", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Classic"), false, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Use an appearance similar to Quarkulator 0.12"), false, nullptr},
    {"settingsAppearancePresetModern", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Modern"), false, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Use the Quarkulator theme in all parts of the window"), false, nullptr},
    {"settingsAppearancePresetHybrid", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Hybrid"), false, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Use the Classic appearance with Quarkulator-themed docks"), false, nullptr},
    {"settingsAppearancePresetCustom", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "C&ustom"), false, nullptr, nullptr, false, nullptr},
    {"settingsSystemColorModeFollowSystem", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&Follow System"), false, nullptr, nullptr, false, nullptr},
    {"settingsSystemColorModeLight", true, 1, QT_TRANSLATE_NOOP("MainWindow", "&Light"), false, nullptr, nullptr, false, nullptr},
    {"settingsSystemColorModeDark", true, 2, QT_TRANSLATE_NOOP("MainWindow", "&Dark"), false, nullptr, nullptr, false, nullptr},
    {"settingsMenuAppearanceSystem", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&System"), false, nullptr, nullptr, false, nullptr},
    {"settingsMenuAppearanceQuarkulator", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Quarkulator &Theme"), false, nullptr, nullptr, false, nullptr},
    {"settingsDockAppearanceSystem", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&System"), false, nullptr, nullptr, false, nullptr},
    {"settingsDockAppearanceQuarkulator", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Quarkulator &Theme"), false, nullptr, nullptr, false, nullptr},
    {"settingsStatusBarAppearanceSystem", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&System"), false, nullptr, nullptr, false, nullptr},
    {"settingsStatusBarAppearanceQuarkulator", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Quarkulator &Theme"), false, nullptr, nullptr, false, nullptr},
    {"settingsToolTipAppearanceSystem", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&System"), false, nullptr, nullptr, false, nullptr},
    {"settingsToolTipAppearanceQuarkulator", true, 1, QT_TRANSLATE_NOOP("MainWindow", "Quarkulator &Theme"), false, nullptr, nullptr, false, nullptr},
    {"settingsKeypadAppearanceClassic", true, 1, QT_TRANSLATE_NOOP("MainWindow", "&Classic"), false, nullptr, nullptr, false, nullptr},
    {"settingsKeypadAppearanceModern", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&Modern"), false, nullptr, nullptr, false, nullptr},
    {"settingsEditorDisplayClassic", true, 1, QT_TRANSLATE_NOOP("MainWindow", "&Classic"), false, nullptr, nullptr, false, nullptr},
    {"settingsEditorDisplayModern", true, 0, QT_TRANSLATE_NOOP("MainWindow", "&Modern"), false, nullptr, nullptr, false, nullptr},
    {"settingsLanguage", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Language..."), false, nullptr, nullptr, false, nullptr},
    {"settingsRadixCharComma", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Comma"), false, nullptr, nullptr, false, nullptr},
    {"settingsRadixCharDefault", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&System Default"), false, nullptr, nullptr, false, nullptr},
    {"settingsRadixCharDot", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Dot"), false, nullptr, nullptr, false, nullptr},
    {"settingsRadixCharBoth", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Dot &And Comma"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat0Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&0 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat15Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&15 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat2Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&2 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat3Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&3 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat50Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&50 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormat8Digits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&8 Digits"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatCustomDigits", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Custom..."), false, nullptr, nullptr, false, nullptr},
    {"settingsResultRoundingHalfAwayFromZero", true, 'a', QT_TRANSLATE_NOOP("MainWindow", "Nearest, Half &Away (round)"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultRoundingHalfEven", true, 'e', QT_TRANSLATE_NOOP("MainWindow", "Nearest, Half &Even (roundeven)"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultRoundingTowardZero", true, 'z', QT_TRANSLATE_NOOP("MainWindow", "Toward &Zero (trunc)"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultRoundingTowardPositiveInfinity", true, 'p', QT_TRANSLATE_NOOP("MainWindow", "Round Up (&ceil)"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultRoundingTowardNegativeInfinity", true, 'm', QT_TRANSLATE_NOOP("MainWindow", "Round Down (&floor)"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatAutoPrecision", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Automatic"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatBinary", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Binary"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatEngineering", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Engineering"), false, nullptr, nullptr, false, nullptr},
    {"settingsRemoveTrailingZeroes", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Remove Trailing &Zeroes"), false, nullptr, nullptr, false, "RemoveTrailingZeroesAction"},
    {"settingsResultFormatFixed", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Fixed-Point"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatGeneral", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Automatic"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatHexadecimal", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Hexadecimal"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatOctal", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Octal"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatRational", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Rational"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatScientific", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Scientific"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatCartesian", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Rectangular"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatPolar", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Exponential"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatTrigonometric", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Trigonometric"), false, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatCis", true, NoData, "Cis", true, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatPolarAngle", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "Phasor"), false, nullptr, nullptr, false, nullptr},
    {"settingsImaginaryUnitI", true, NoData, "&i", true, nullptr, nullptr, false, nullptr},
    {"settingsImaginaryUnitJ", true, NoData, "&j", true, nullptr, nullptr, false, nullptr},
    {"settingsResultFormatSexagesimal", true, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Sexagesimal"), false, nullptr, nullptr, false, nullptr},
    {"settingsUnitNegativeExponentSuperscript", true, 's', QT_TRANSLATE_NOOP("MainWindow", "&Exponential (m\u00B7s\u207B\u00B9)"), false, nullptr, nullptr, false, nullptr},
    {"settingsUnitNegativeExponentFraction", true, 'f', QT_TRANSLATE_NOOP("MainWindow", "&Fractional (m/s)"), false, nullptr, nullptr, false, nullptr},
    {"helpManual", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "User &Manual"), false, nullptr, nullptr, false, nullptr},
    {"helpUpdates", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Check for &Updates"), false, nullptr, nullptr, false, nullptr},
    {"helpFeedback", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Issues and &Feedback"), false, nullptr, nullptr, false, nullptr},
    {"helpCommunity", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Community"), false, nullptr, nullptr, false, nullptr},
    {"helpSource", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Source Code"), false, nullptr, nullptr, false, nullptr},
    {"helpDonate", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Donate"), false, nullptr, nullptr, false, nullptr},
    {"helpAbout", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&About Quarkulator"), false, nullptr, nullptr, false, nullptr},
    {"helpDiagnostics", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "App Diag&nostics"), false, nullptr, nullptr, false, "AppDiagnosticsAction"},
    {"contextHelp", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "Context Help"), false, nullptr, nullptr, false, nullptr},
};

// Holds the wording of the two commands whose text follows a state. Their rows in Rows have a null
// text, so retranslateActions skips them there and then sets them through updatePrivacyText and
// updateKeypadDisabledText. The columns are the id, the text for the plain state and the text for
// the other state: a private session picks "Keep", and a checked viewKeypadDisabled picks
// "&Disabled". The macro only marks the literals for translation; the lookup happens later in
// ActionRegistry::translated, so a language change needs no new table.
constexpr StateTextRow StateTexts[] = {
    {"sessionConvertPrivacy", QT_TRANSLATE_NOOP("MainWindow", "Make Private..."), QT_TRANSLATE_NOOP("MainWindow", "Keep")},
    {"viewKeypadDisabled", QT_TRANSLATE_NOOP("MainWindow", "&Disable"), QT_TRANSLATE_NOOP("MainWindow", "&Disabled")},
};

// One row per exclusive group: its name and its members as blank-separated action ids.
// Neighbouring literals are joined by the compiler, so each continued line must end in a blank;
// without it the last id of one line and the first of the next fuse into an id that no action has,
// and the assertion in createGroups fires. An action belongs to one QActionGroup at a time, so no
// id may stand in two rows. colorSchemeGroup is the exception: createGroups fills it from the
// scheme actions and does not read its member string.
constexpr GroupRow Groups[] = {
    {"subsequentLaunchGroup", "settingsLaunchActivate settingsLaunchNewWindow settingsLaunchNewTab"},
    {"resultFormatGroup",
     "settingsResultFormatBinary settingsResultFormatGeneral settingsResultFormatFixed "
     "settingsResultFormatEngineering settingsResultFormatScientific settingsResultFormatRational "
     "settingsResultFormatOctal settingsResultFormatHexadecimal settingsResultFormatSexagesimal"},
    {"complexFormGroup",
     "settingsResultFormatCartesian settingsResultFormatPolar settingsResultFormatTrigonometric "
     "settingsResultFormatCis settingsResultFormatPolarAngle"},
    {"imaginaryUnitGroup", "settingsImaginaryUnitI settingsImaginaryUnitJ"},
    {"radixCharGroup", "settingsRadixCharDefault settingsRadixCharDot settingsRadixCharComma settingsRadixCharBoth"},
    {"precisionGroup",
     "settingsResultFormatAutoPrecision settingsResultFormat0Digits settingsResultFormat2Digits "
     "settingsResultFormat3Digits settingsResultFormat8Digits settingsResultFormat15Digits "
     "settingsResultFormat50Digits settingsResultFormatCustomDigits"},
    {"roundingModeGroup",
     "settingsResultRoundingHalfAwayFromZero settingsResultRoundingHalfEven settingsResultRoundingTowardZero "
     "settingsResultRoundingTowardPositiveInfinity settingsResultRoundingTowardNegativeInfinity"},
    {"angleUnitGroup",
     "settingsAngleUnitDegree settingsAngleUnitRadian settingsAngleUnitGradian settingsAngleUnitTurn "
     "settingsAngleUnitRevolution"},
    {"colorSchemeGroup", ""},
    {"appearancePresetGroup",
     "settingsAppearancePresetClassic settingsAppearancePresetModern settingsAppearancePresetHybrid "
     "settingsAppearancePresetCustom"},
    {"systemColorModeGroup",
     "settingsSystemColorModeFollowSystem settingsSystemColorModeLight settingsSystemColorModeDark"},
    {"menuAppearanceGroup", "settingsMenuAppearanceSystem settingsMenuAppearanceQuarkulator"},
    {"dockAppearanceGroup", "settingsDockAppearanceSystem settingsDockAppearanceQuarkulator"},
    {"statusBarAppearanceGroup", "settingsStatusBarAppearanceSystem settingsStatusBarAppearanceQuarkulator"},
    {"toolTipAppearanceGroup", "settingsToolTipAppearanceSystem settingsToolTipAppearanceQuarkulator"},
    {"keypadAppearanceGroup", "settingsKeypadAppearanceClassic settingsKeypadAppearanceModern"},
    {"editorDisplayGroup", "settingsEditorDisplayClassic settingsEditorDisplayModern"},
    {"digitGroupingGroup",
     "settingsBehaviorDigitGroupingNone settingsBehaviorDigitGroupingOneSpace "
     "settingsBehaviorDigitGroupingTwoSpaces settingsBehaviorDigitGroupingThreeSpaces"},
    {"upDownArrowGroup",
     "settingsBehaviorUpDownArrowNever settingsBehaviorUpDownArrowAlways settingsBehaviorUpDownArrowSingleLineOnly"},
    {"keypadModeGroup",
     "viewKeypadDisabled viewKeypadBasicWide viewKeypadScientificWide viewKeypadScientificNarrow viewKeypadCustom"},
    {"keypadZoomGroup", "viewKeypadZoom50 viewKeypadZoom75 viewKeypadZoom100 viewKeypadZoom150 viewKeypadZoom200"},
    {"unitNotationGroup", "settingsUnitNegativeExponentSuperscript settingsUnitNegativeExponentFraction"},
};

using enum MenuPlace;

// The menus in the order of the window's members.
constexpr MenuRow Menus[] = {
    {"sessionMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Session"),
     "sessionNewTab sessionNewPrivate sessionNewWindow | sessionOpen sessionRename sessionClone "
     "sessionConvertPrivacy editClearHistory | sessionImport >exportMenu sessionOpenSessionsFolder | "
     "settingsBehaviorHistorySizeLimit | sessionClose sessionReopen | sessionQuit"},
    {"exportMenu", SubMenu, "sessionMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "E&xport"),
     "sessionExportJson sessionExportPlainText sessionExportHtml"},
    {"editMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Edit"),
     "editUndo editRedo | editCut editCopy editPaste editCopyLastResult | editSelectExpression "
     "editWrapSelection editClearExpression | sessionClear"},
    {"viewMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&View"),
     ">keypadMenu viewStatusBar | viewFormulaBook viewConstants viewFunctions | viewVariables "
     "viewUserFunctions viewUserUnits | viewHistory viewBitfield | >splitMenu viewClosePane | "
     "settingsDisplayZoomIn settingsDisplayZoomOut | viewMenuBar viewFullScreenMode"},
    {"keypadMenu", SubMenu, "viewMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Keypad"),
     "viewKeypadDisabled viewKeypadBasicWide viewKeypadScientificWide viewKeypadScientificNarrow viewKeypadCustom"},
    {"splitMenu", SubMenu, "viewMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "S&plit"),
     "viewSplitLeft viewSplitRight viewSplitUp viewSplitDown"},
    {"settingsMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Se&ttings"),
     "settingsBehaviorNumberFormat settingsLanguage | >appearanceMenu >editingMenu >resultsMenu "
     ">angleModeMenu >windowMenu | sessionImportUserDefinitions settingsKeyBindings settingsCustomKeypad | "
     "settingsResetAll"},
    {"appearanceMenu", SubMenu, "settingsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Appearance"),
     "settingsDisplayColorSchemeCustom >appearancePresetMenu >systemColorModeMenu | >menuAppearanceMenu "
     ">dockAppearanceMenu >editorDisplayStyleMenu >keypadAppearanceMenu >statusBarAppearanceMenu "
     ">toolTipAppearanceMenu | settingsBehaviorSyntaxHighlighting settingsBehaviorHoverHighlightResults"},
    {"appearancePresetMenu", SubMenu, "appearanceMenu", "AppearancePresetMenu", QT_TRANSLATE_NOOP("MainWindow", "Style &Presets"),
     "*appearancePresetGroup"},
    {"systemColorModeMenu", SubMenu, "appearanceMenu", "SystemColorModeMenu", QT_TRANSLATE_NOOP("MainWindow", "System &Color Mode"),
     "*systemColorModeGroup"},
    {"menuAppearanceMenu", SubMenu, "appearanceMenu", "MenuAppearanceMenu", QT_TRANSLATE_NOOP("MainWindow", "&Menus"),
     "settingsMenuAppearanceSystem settingsMenuAppearanceQuarkulator"},
    {"dockAppearanceMenu", SubMenu, "appearanceMenu", "DockAppearanceMenu", QT_TRANSLATE_NOOP("MainWindow", "&Docks"),
     "settingsDockAppearanceSystem settingsDockAppearanceQuarkulator"},
    {"editorDisplayStyleMenu", SubMenu, "appearanceMenu", "EditorDisplayStyleMenu", QT_TRANSLATE_NOOP("MainWindow", "&Input and Results"),
     "settingsEditorDisplayClassic settingsEditorDisplayModern | settingsDisplayFont"},
    {"keypadAppearanceMenu", SubMenu, "appearanceMenu", "KeypadAppearanceMenu", QT_TRANSLATE_NOOP("MainWindow", "&Keypad"),
     "settingsKeypadAppearanceClassic settingsKeypadAppearanceModern | >keypadZoomMenu"},
    {"keypadZoomMenu", SubMenu, "keypadAppearanceMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Zoom"),
     "viewKeypadZoom50 viewKeypadZoom75 viewKeypadZoom100 viewKeypadZoom150 viewKeypadZoom200"},
    {"statusBarAppearanceMenu", SubMenu, "appearanceMenu", "StatusBarAppearanceMenu", QT_TRANSLATE_NOOP("MainWindow", "&Status Bar"),
     "settingsStatusBarAppearanceSystem settingsStatusBarAppearanceQuarkulator"},
    {"toolTipAppearanceMenu", SubMenu, "appearanceMenu", "ToolTipAppearanceMenu", QT_TRANSLATE_NOOP("MainWindow", "T&ooltips"),
     "settingsToolTipAppearanceSystem settingsToolTipAppearanceQuarkulator"},
    {"editingMenu", SubMenu, "settingsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Editing"),
     "settingsEditingAutomaticInputAdjustments settingsBehaviorAutoAns settingsEditingInputDigitGrouping "
     "settingsEditingCursorBlinking settingsEditingEscapeClearsEditor settingsBehaviorLeaveLastExpression | "
     ">autocompleteMenu >upDownArrowMenu"},
    {"autocompleteMenu", SubMenu, "editingMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "A&utocomplete"),
     "settingsBehaviorAutoCompletionAcceptWithEnter | settingsBehaviorAutoCompletionBuiltInFunctions "
     "settingsBehaviorAutoCompletionBuiltInVariables settingsBehaviorAutoCompletionLongFormUnits "
     "settingsBehaviorAutoCompletionUserFunctions settingsBehaviorAutoCompletionUserVariables"},
    {"upDownArrowMenu", SubMenu, "editingMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Up/Down Arrow History"),
     "settingsBehaviorUpDownArrowNever settingsBehaviorUpDownArrowAlways settingsBehaviorUpDownArrowSingleLineOnly"},
    {"resultsMenu", SubMenu, "settingsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Results"),
     "settingsBehaviorResultSlots settingsRemoveTrailingZeroes | >roundingModeMenu >complexFormMenu "
     ">imaginaryUnitMenu >unitNotationMenu | settingsBehaviorPartialResults "
     "settingsBehaviorSimplifyResultExpressions settingsBehaviorAutoResultToClipboard "
     "settingsSkipClearSessionConfirmation"},
    {"roundingModeMenu", SubMenu, "resultsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Rounding Mode"),
     "settingsResultRoundingHalfAwayFromZero settingsResultRoundingHalfEven settingsResultRoundingTowardZero "
     "settingsResultRoundingTowardPositiveInfinity settingsResultRoundingTowardNegativeInfinity"},
    {"complexFormMenu", SubMenu, "resultsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Complex Form"),
     "settingsResultFormatCartesian settingsResultFormatPolar settingsResultFormatTrigonometric "
     "settingsResultFormatCis settingsResultFormatPolarAngle"},
    {"imaginaryUnitMenu", SubMenu, "resultsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Imaginary Unit"),
     "settingsImaginaryUnitI settingsImaginaryUnitJ"},
    {"unitNotationMenu", SubMenu, "resultsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Unit Notation"),
     "settingsUnitNegativeExponentSuperscript settingsUnitNegativeExponentFraction"},
    {"angleModeMenu", SubMenu, "settingsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Angle &Mode"),
     "settingsAngleUnitDegree settingsAngleUnitRadian settingsAngleUnitGradian settingsAngleUnitTurn "
     "settingsAngleUnitRevolution"},
    {"windowMenu", SubMenu, "settingsMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Window"),
     ">subsequentLaunchMenu settingsOpenPrivateTabOnStartup settingsBehaviorSaveWindowPositionOnExit "
     "!settingsBehaviorAlwaysOnTop"},
    {"subsequentLaunchMenu", SubMenu, "windowMenu", "SubsequentLaunchMenu", QT_TRANSLATE_NOOP("MainWindow", "On Subsequent Launch"),
     "*subsequentLaunchGroup"},
    {"notationMenu", Window, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Notation"),
     ">decimalMenu settingsResultFormatRational settingsResultFormatBinary settingsResultFormatOctal "
     "settingsResultFormatHexadecimal settingsResultFormatSexagesimal"},
    {"decimalMenu", SubMenu, "notationMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Decimal"),
     "settingsResultFormatGeneral settingsResultFormatFixed settingsResultFormatEngineering "
     "settingsResultFormatScientific"},
    {"precisionMenu", Window, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Precision"),
     "settingsResultFormatAutoPrecision settingsResultFormat0Digits settingsResultFormat2Digits "
     "settingsResultFormat3Digits settingsResultFormat8Digits settingsResultFormat15Digits "
     "settingsResultFormat50Digits | settingsResultFormatCustomDigits"},
    {"helpMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Help"),
     "helpManual contextHelp | helpCommunity helpFeedback helpSource helpDonate | helpUpdates "
     "helpDiagnostics helpAbout"},
};

// The 32 menu names in the order retitleMenus gives them their titles. Menus are created without a
// title, so a new row in Menus needs its name here too, or the menu stays untitled. A name that
// matches no existing menu is skipped silently, which lets the list be walked while sub-menus are
// still waiting to be filled; fillMenus walks it again afterwards. A child may come before its
// parent, as keypadZoomMenu does before keypadAppearanceMenu, because titles are set by name on
// menus that already exist.
constexpr const char *RetitleOrder =
    "subsequentLaunchMenu sessionMenu exportMenu editMenu viewMenu keypadMenu splitMenu keypadZoomMenu "
    "settingsMenu resultsMenu unitNotationMenu roundingModeMenu notationMenu decimalMenu precisionMenu "
    "angleModeMenu complexFormMenu imaginaryUnitMenu windowMenu editingMenu autocompleteMenu upDownArrowMenu "
    "appearanceMenu appearancePresetMenu systemColorModeMenu menuAppearanceMenu dockAppearanceMenu "
    "statusBarAppearanceMenu toolTipAppearanceMenu keypadAppearanceMenu editorDisplayStyleMenu helpMenu";

// Actions whose defaults are a platform's standard key.
struct StandardShortcut
{
    // Must equal the id of a row in Rows, letter for letter. Nothing checks this:
    // compiledShortcuts is asked with ids from Rows, so a misspelt id here just never matches and
    // the action stays without its default.
    const char *id;
    // Stored as the enum value and turned into sequences by QKeySequence::keyBindings at each
    // lookup. One value can therefore stand for several sequences, or for none on a platform that
    // binds no key to it.
    QKeySequence::StandardKey key;
};

// An id listed here is answered from this table alone, since compiledShortcuts returns at the
// first match. A further row for the same id in FixedShortcuts or NativeTextShortcuts would have
// no effect. editCopy and editPaste stand in FixedShortcuts instead, so each gets exactly one
// sequence and not the platform's whole list.
constexpr StandardShortcut StandardShortcuts[] = {
    {"sessionOpen", QKeySequence::Open}, {"sessionClose", QKeySequence::Close},
    {"editUndo", QKeySequence::Undo},    {"editRedo", QKeySequence::Redo},
    {"editCut", QKeySequence::Cut},
};

// Actions with fixed one-chord sequences; an id listed twice gets both, in
// this order.
struct FixedShortcut
{
    // May repeat, unlike the ids of StandardShortcuts, because the lookup goes on after a match
    // and collects each row that fits.
    const char *id;
    // A key with its modifiers as one compile-time value, which lets the table be constexpr;
    // compiledShortcuts wraps it in a QKeySequence when asked. Qt maps Qt::CTRL to the Command key
    // on macOS by default, so these rows follow that platform's habit without a variant of their
    // own.
    QKeyCombination keys;
};

// Row order matters only between rows of one id: editWrapSelection yields Ctrl+( and then Ctrl+),
// and Qt treats the first sequence of a list as the primary one, the one a menu shows. No two rows
// share a key combination, and a new row should keep it so, because Qt reports a sequence held by
// two active actions as ambiguous and triggers neither. The result formats run from F2 to F10 with
// a gap at F6, which navigationNextFocus holds, with Shift+F6 for the way back.
constexpr FixedShortcut FixedShortcuts[] = {
    {"sessionClear", Qt::CTRL | Qt::Key_L},
    {"sessionReopen", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
    {"sessionNewPrivate", Qt::CTRL | Qt::SHIFT | Qt::Key_N},
    {"sessionQuit", Qt::CTRL | Qt::Key_Q},
    {"editCopyLastResult", Qt::CTRL | Qt::Key_R},
    {"editCopy", Qt::CTRL | Qt::Key_C},
    {"editPaste", Qt::CTRL | Qt::Key_V},
    {"editSelectExpression", Qt::CTRL | Qt::Key_A},
    {"editWrapSelection", Qt::CTRL | Qt::Key_ParenLeft},
    {"editWrapSelection", Qt::CTRL | Qt::Key_ParenRight},
    {"viewFormulaBook", Qt::CTRL | Qt::Key_1},
    {"viewConstants", Qt::CTRL | Qt::Key_2},
    {"viewFunctions", Qt::CTRL | Qt::Key_3},
    {"viewVariables", Qt::CTRL | Qt::Key_4},
    {"viewUserFunctions", Qt::CTRL | Qt::Key_5},
    {"viewUserUnits", Qt::CTRL | Qt::Key_6},
    {"viewHistory", Qt::CTRL | Qt::Key_7},
    {"viewBitfield", Qt::CTRL | Qt::Key_8},
    {"viewFullScreenMode", QKeyCombination(Qt::Key_F11)},
    {"viewStatusBar", Qt::CTRL | Qt::Key_B},
    {"settingsResultFormatGeneral", QKeyCombination(Qt::Key_F2)},
    {"settingsResultFormatFixed", QKeyCombination(Qt::Key_F3)},
    {"settingsResultFormatEngineering", QKeyCombination(Qt::Key_F4)},
    {"settingsResultFormatScientific", QKeyCombination(Qt::Key_F5)},
    {"settingsResultFormatOctal", QKeyCombination(Qt::Key_F7)},
    {"settingsResultFormatHexadecimal", QKeyCombination(Qt::Key_F8)},
    {"settingsResultFormatSexagesimal", QKeyCombination(Qt::Key_F9)},
    {"settingsResultFormatBinary", QKeyCombination(Qt::Key_F10)},
    {"contextHelp", QKeyCombination(Qt::Key_F1)},
    {"navigationNextTab", Qt::CTRL | Qt::Key_PageDown},
    {"navigationPreviousTab", Qt::CTRL | Qt::Key_PageUp},
    {"navigationNextFocus", QKeyCombination(Qt::Key_F6)},
    {"navigationPreviousFocus", Qt::SHIFT | Qt::Key_F6},
};

// Actions whose sequence is read from its native text: the backslash lies
// on different keys on different keyboards.
struct NativeTextShortcut
{
    // Compared with the action id in the same way as in the two tables above, and may also repeat,
    // since this lookup appends as well.
    const char *id;
    // The sequence as text, read as Latin-1 and parsed with QKeySequence::NativeText. The doubled
    // backslash in the source is one character at run time, so "Ctrl+\\" is Ctrl, a plus sign and
    // a single backslash.
    const char *text;
};

// Only the splits to the right and downwards have a default. viewSplitLeft and viewSplitUp stand
// in none of the shortcut tables, so compiledShortcuts gives them an empty list, and they get a
// shortcut only from the user's overrides.
constexpr NativeTextShortcut NativeTextShortcuts[] = {
    {"viewSplitRight", "Ctrl+\\"},
    {"viewSplitDown", "Ctrl+Shift+\\"},
};

// Cuts one of the table scripts into its words; group members, menu entries and the retitle order
// all go through it. Only the blank separates, so a tab or line break would stay inside a word. A
// marker must touch the name it belongs to: ">exportMenu" is one word that fillMenu reads as a
// sub-menu, while "> exportMenu" would become two words and lose the name. A lone "|" comes out as
// a word of its own: "editUndo editRedo | editCut" gives four words, the third being the
// separator.
QStringList words(const char *script)
{
    // Skipping empty parts makes doubled, leading and trailing blanks harmless. Without it a stray
    // blank at the joint of two literals would yield an empty word, which fillMenu and
    // createGroups would look up as an action id.
    return QString::fromLatin1(script).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Gives the whole command table in creation order. createActions walks it to make the actions, and
// retranslateActions walks it again to set their texts, finding each action by the row's id. The
// span is a view of a static constant array: nothing is copied, the rows cannot be changed through
// it, and it stays valid for the life of the program.
std::span<const ActionRow> actionRows()
{
    // The array turns into a span that takes its length from the array type, so a row added to the
    // table reaches the callers without a count to keep up to date.
    return Rows;
}

// Finds the row of one action by a linear scan, comparing the id exactly and with case. The result
// points into the static table, so the caller neither owns nor frees it and may keep it. An
// unknown id gives null, which the caller has to test before reading a column.
const ActionRow *findAction(const QString &id)
{
    // The row is taken by reference because its address is returned: a copy would be gone when the
    // function ends and leave the caller with a dangling pointer. Wrapping the id in QLatin1String
    // compares it with the QString without building a second string for each row.
    for (const ActionRow &row : Rows)
        if (id == QLatin1String(row.id))
            return &row;
    // Reached only after each row has been compared, so null means that the table has no such id.
    return nullptr;
}

// Gives all state-dependent texts at once, as a view of the constant table. A caller that already
// knows the id uses findStateText instead.
std::span<const StateTextRow> stateTextRows()
{
    // Both wordings of a row are still untranslated source texts here, mnemonic ampersands
    // included; whoever shows them has to translate them in the "MainWindow" context.
    return StateTexts;
}

// Finds the pair of wordings for one command. Null is the normal answer for most ids, since only
// two commands have a text that follows a state. ActionRegistry::setStateText asserts that a row
// was found, so it may be called only with ids listed in StateTexts.
const StateTextRow *findStateText(const QString &id)
{
    // As in findAction, the loop variable must stay a reference, because its address outlives the
    // loop. The first match wins; the ids in the table are distinct.
    for (const StateTextRow &row : StateTexts)
        if (id == QLatin1String(row.id))
            return &row;
    // A command with one fixed wording ends here; its text is in Rows.
    return nullptr;
}

// Gives the exclusive groups in creation order. createGroups makes one QActionGroup per row and
// files it under the row's name; that name is what a "*" entry in a menu script refers to, so
// renaming a group means changing the scripts in Menus as well.
std::span<const GroupRow> groupRows()
{
    // The rows hold the members as one unsplit string; groupMembers turns it into ids.
    return Groups;
}

// Splits a group's member string into action ids, in the order in which createGroups adds them.
// That order is visible to the user where a menu script names the whole group:
// "*appearancePresetGroup" lists Classic, Modern, Hybrid and Custom just as the row has them. The
// ids are not checked here; createGroups asserts that each one has an action, so the actions must
// be created first.
QStringList groupMembers(const GroupRow &group)
{
    // The list is built anew at each call, so the caller may change its copy without touching the
    // table.
    return words(group.members);
}

// Gives all menus, top-level ones and sub-menus alike. createMenus walks the rows and passes over
// those placed as SubMenu, which fillMenu makes when it meets their ">" entry in a parent's
// script. The relative order of the MenuBar rows is therefore the order on the bar: Session, Edit,
// View, Settings, Help. The place of a SubMenu row has no such effect, as its position comes from
// the parent's script.
std::span<const MenuRow> menuRows()
{
    // Adding a row is not enough to show a sub-menu: a menu script must also name it with ">", and
    // RetitleOrder must list it to give it a title.
    return Menus;
}

// Finds the row of a menu by its name, the key under which the registry files the menu, not by its
// title or its Qt object name. fillMenu needs the row for the object name and the script and
// asserts that it exists, which also covers a misspelt ">" entry. retitleMenus asks only for names
// that already have a menu, and those were filed from this table, so it reads the title without a
// null test.
const MenuRow *findMenu(const QString &name)
{
    // A reference again, since the returned pointer must lead into the table. The menu names are
    // distinct, so the first match is the only one.
    for (const MenuRow &row : Menus)
        if (name == QLatin1String(row.name))
            return &row;
    // Null here means that a script or a caller used a name without a row in Menus.
    return nullptr;
}

// Splits a menu's script into entries for fillMenu, markers still attached. A bare word is an
// action id, "|" a separator, ">" a sub-menu by name, "*" the actions of a group and "!" an action
// left out on Wayland. The script of windowMenu gives four entries, of which the last,
// "!settingsBehaviorAlwaysOnTop", is dropped on Wayland, so that three remain. fillMenu tells the
// kinds apart by the first character, so no action id may begin with a marker.
QStringList menuEntries(const MenuRow &menu)
{
    // Entries keep the order of the script, which is the order in the menu; words() does not
    // interpret the markers.
    return words(menu.entries);
}

// Gives the menu names for retitleMenus, which looks up each name first and passes over those that
// have no menu yet. It runs for each language change and once more after a delayed filling, so the
// list has to name menus of all levels.
QStringList retitleOrder()
{
    // Split at each call; the names come out in the order of the string.
    return words(RetitleOrder);
}

// Works out the default shortcuts of one action, primary sequence first. sessionNewTab is answered
// by a rule of its own; after that a match in StandardShortcuts settles the answer, and otherwise
// the matching rows of FixedShortcuts and then NativeTextShortcuts are collected. An unknown id,
// or an action without a default, gives an empty list, and createShortcuts then sets nothing.
// These are not always the final defaults: createShortcuts afterwards replaces them for the
// commands that belong to the editor, and only then records the result in the property
// "defaultShortcuts".
QList<QKeySequence> compiledShortcuts(const QString &id)
{
    // Starts empty and stays so unless a rule or row below matches; the fixed and native-text
    // lookups share it.
    QList<QKeySequence> result;
    // New Tab: the platform's AddTab keys first, then those of New that
    // AddTab does not already hold.
    if (id == QLatin1String("sessionNewTab")) {
        // These come first so that the platform's key for a new tab is the primary one and shows
        // in the menu. The list may be empty where the platform binds no key to AddTab, and then
        // the keys of New take the first place.
        result = QKeySequence::keyBindings(QKeySequence::AddTab);
        // Adds the keys of New behind those of AddTab. Where AddTab is Ctrl+T and New is Ctrl+N,
        // the result is Ctrl+T, Ctrl+N; where both hold the same sequence, the test keeps it from
        // being listed twice.
        for (const QKeySequence &sequence : QKeySequence::keyBindings(QKeySequence::New))
            if (!result.contains(sequence))
                result.append(sequence);
        // Leaves before the tables are searched, so a row for sessionNewTab in any of them would
        // be ignored; a change to its defaults belongs in this branch.
        return result;
    }
    // The first match ends the whole lookup, even when the platform has no binding and the list is
    // empty: there is no fallback to the fixed sequences. The result depends on the platform the
    // program runs on, so the same id can have one default on one system and several on another.
    for (const StandardShortcut &row : StandardShortcuts)
        if (id == QLatin1String(row.id))
            return QKeySequence::keyBindings(row.key);
    // Goes on after a match, which is what gives editWrapSelection its two sequences, in table
    // order. Returning at the first hit would lose Ctrl+).
    for (const FixedShortcut &row : FixedShortcuts)
        if (id == QLatin1String(row.id))
            result.append(QKeySequence(row.keys));
    // Appends to what the fixed rows gave, so an id listed in both tables would get its fixed
    // sequences first. For viewSplitRight the fixed table has nothing, and the result is the
    // single sequence Ctrl with the backslash.
    for (const NativeTextShortcut &row : NativeTextShortcuts)
        if (id == QLatin1String(row.id))
            result.append(QKeySequence(QString::fromLatin1(row.text), QKeySequence::NativeText));
    // Empty for a command in none of the tables, such as sessionRename. That is a valid answer and
    // not an error: the action simply has no default, and the user can still bind a key if the
    // command is customisable.
    return result;
}

// Collects the action texts that are shown as they stand in each language: the two export format
// names, the five keypad zoom percentages, "Cis" and the two imaginary units, ten in all. It
// follows the literalText column, the same flag by which retranslateActions decides whether to
// skip the translator, so a row switched to a translated text drops out here by itself.
QStringList literalTexts()
{
    // Filled in table order, so the first entries are "&HTML" and "JSON". Mnemonic ampersands are
    // kept; a caller that compares with displayed text has to remove them.
    QStringList texts;
    // A row with the literal flag must have a text. The two rows with a null text,
    // sessionConvertPrivacy and viewKeypadDisabled, do not have the flag, so they never reach the
    // conversion. The text is decoded as UTF-8, as in retranslateActions, so that both give the
    // same string for a row with characters beyond ASCII.
    for (const ActionRow &row : Rows)
        if (row.literalText)
            texts.append(QString::fromUtf8(row.text));
    // Holds action texts only; menu titles have no literal flag and go through the translator in
    // retitleMenus.
    return texts;
}

} // namespace ActionTable
