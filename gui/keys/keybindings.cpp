/*
 * Turns the user's stored overrides and the compiled-in defaults into shortcut lists, and tests
 * key events against such lists. Stored text enters through parsedShortcuts and key events through
 * eventChord, so shortcuts, matches, matchesSingleChord and blocksStandardKey share one notion of
 * a usable sequence and of a chord. An override of a customisable id wins over the defaults even
 * when nothing in it parses. No state passes between calls apart from constant function-local
 * statics, so callers hand in the overrides; portableText writes the form that parsedShortcuts
 * reads back.
 */
#include "keybindings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>

namespace KeyBindings {

namespace {

// Looks the text up at run time through a pointer, which the translation tools cannot follow, so
// the literals passed in have to be marked with QT_TRANSLATE_NOOP under the same context name.
QString tr(const char *text)
{
    return QCoreApplication::translate("KeyBindings", text);
}

// The category arrives already translated, while the description is source text that gets
// translated here.
Action makeAction(const char *id, const QString &category, const char *description,
                  const QKeySequence &shortcut = QKeySequence())
{
    Action action;
    action.id = QString::fromLatin1(id);
    action.category = category;
    action.description = tr(description);
    // Without a shortcut the list stays empty instead of holding one empty sequence.
    // resultsScrollTop is such a case, and the dialog's isEmpty test on the defaults then shows
    // "None" for it.
    if (!shortcut.isEmpty())
        action.defaultShortcuts.append(shortcut);
    return action;
}

// The event's key with its modifiers, the keypad modifier left out.
QKeyCombination eventChord(const QKeyEvent *event)
{
    Q_ASSERT(event);
    return QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
}

// The valid, distinct sequences among the portable texts, in order.
QList<QKeySequence> parsedShortcuts(const QStringList &texts)
{
    QList<QKeySequence> result;
    for (const QString &text : texts) {
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
        // Text that does not parse and bare modifiers are dropped one by one, so one bad entry
        // does not cost the others. The first of two equal sequences keeps its place, which
        // matters because the dialog shows the first one: "Ctrl+K", "Ctrl+K", "F2" gives Ctrl+K,
        // F2.
        if (sequence.isEmpty() || !isValidShortcut(sequence) || result.contains(sequence))
            continue;
        result.append(sequence);
    }
    return result;
}

} // namespace

QList<Action> editorActions()
{
    // The texts are fixed at the time of the call, so a list kept across a language change stays
    // in the old language until this runs again. The dialog groups actions by category text, hence
    // the shared strings.
    const QString editor = QCoreApplication::translate("KeyBindings", "Expression Editor");
    const QString view = QCoreApplication::translate("KeyBindings", "View");
    const QString scrolling = QCoreApplication::translate("KeyBindings", "Result Scrolling");
    return {
        makeAction("editorConstants", editor, QT_TRANSLATE_NOOP("KeyBindings", "Search Constants"),
                   QKeySequence(Qt::CTRL | Qt::Key_K)),
        makeAction("editorHistoryPrevious", editor,
                   QT_TRANSLATE_NOOP("KeyBindings", "Previous History Expression"), QKeySequence(Qt::Key_Up)),
        makeAction("editorHistoryNext", editor, QT_TRANSLATE_NOOP("KeyBindings", "Next History Expression"),
                   QKeySequence(Qt::Key_Down)),
        makeAction("settingsDisplayZoomIn", view, QT_TRANSLATE_NOOP("KeyBindings", "Zoom In"),
                   QKeySequence(Qt::SHIFT | Qt::Key_Up)),
        makeAction("settingsDisplayZoomOut", view, QT_TRANSLATE_NOOP("KeyBindings", "Zoom Out"),
                   QKeySequence(Qt::SHIFT | Qt::Key_Down)),
        makeAction("resultsScrollPageUp", scrolling,
                   QT_TRANSLATE_NOOP("KeyBindings", "Scroll Results Up One Page"), QKeySequence(Qt::Key_PageUp)),
        makeAction("resultsScrollPageDown", scrolling,
                   QT_TRANSLATE_NOOP("KeyBindings", "Scroll Results Down One Page"),
                   QKeySequence(Qt::Key_PageDown)),
        makeAction("resultsScrollLineUp", scrolling,
                   QT_TRANSLATE_NOOP("KeyBindings", "Scroll Results Up One Line"),
                   QKeySequence(Qt::SHIFT | Qt::Key_PageUp)),
        makeAction("resultsScrollLineDown", scrolling,
                   QT_TRANSLATE_NOOP("KeyBindings", "Scroll Results Down One Line"),
                   QKeySequence(Qt::SHIFT | Qt::Key_PageDown)),
        makeAction("resultsScrollTop", scrolling, QT_TRANSLATE_NOOP("KeyBindings", "Scroll to First Result")),
        makeAction("resultsScrollBottom", scrolling, QT_TRANSLATE_NOOP("KeyBindings", "Scroll to Last Result")),
    };
}

bool isCustomizable(const QString &id)
{
    // This is a list of exclusions: an id that is not in it, including an unknown or newly added
    // one, counts as customisable.
    static const QSet<QString> fixedIds = [] {
        static const char *const ids[] = {
            "editorComplete", "editorEvaluate", "sessionImport", "viewKeypadCustom", "viewKeypadZoom50",
            "viewKeypadZoom75", "viewKeypadZoom100", "viewKeypadZoom150", "viewKeypadZoom200",
            "settingsBehaviorAutoCompletionAcceptWithEnter", "settingsBehaviorAutoCompletionBuiltInFunctions",
            "settingsBehaviorAutoCompletionBuiltInVariables", "settingsBehaviorAutoCompletionLongFormUnits",
            "settingsBehaviorAutoCompletionUserFunctions", "settingsBehaviorAutoCompletionUserVariables",
            "settingsResultFormatPolarAngle", "settingsLaunchNewWindow", "settingsLaunchNewTab",
            "settingsResultFormatCustomDigits", "settingsRadixCharDot", "settingsRadixCharComma",
            "settingsRadixCharDefault", "settingsRadixCharBoth", "settingsBehaviorDigitGroupingOneSpace",
            "settingsBehaviorDigitGroupingTwoSpaces", "settingsBehaviorDigitGroupingThreeSpaces",
            "settingsBehaviorDigitGroupingNone", "settingsBehaviorDigitGroupingIntegerPartOnly",
            "settingsBehaviorAutoCompletion", "helpAbout", "helpDiagnostics", "helpDonate", "helpSource",
            "helpFeedback", "helpCommunity", "settingsBehaviorAlwaysOnTop",
            "settingsBehaviorSaveWindowPositionOnExit", "settingsOpenPrivateTabOnStartup",
            "settingsLaunchActivate", "settingsImaginaryUnitI", "settingsImaginaryUnitJ",
            "settingsUnitNegativeExponentSuperscript", "settingsUnitNegativeExponentFraction",
            "settingsResultFormatCartesian", "settingsResultFormatPolar", "settingsResultFormatTrigonometric",
            "settingsResultFormatCis", "settingsResultRoundingHalfAwayFromZero",
            "settingsResultRoundingHalfEven", "settingsResultRoundingTowardZero",
            "settingsResultRoundingTowardPositiveInfinity", "settingsResultRoundingTowardNegativeInfinity",
            "settingsSkipClearSessionConfirmation", "settingsBehaviorAutoResultToClipboard",
            "settingsBehaviorSimplifyResultExpressions", "settingsBehaviorPartialResults",
            "settingsRemoveTrailingZeroes", "settingsBehaviorResultSlots", "settingsBehaviorUpDownArrowNever",
            "settingsBehaviorUpDownArrowAlways", "settingsBehaviorUpDownArrowSingleLineOnly",
            "settingsBehaviorLeaveLastExpression", "settingsEditingEscapeClearsEditor",
            "settingsEditingCursorBlinking", "settingsEditingInputDigitGrouping", "settingsBehaviorAutoAns",
            "settingsEditingAutomaticInputAdjustments", "settingsMenuAppearanceSystem",
            "settingsMenuAppearanceQuarkulator", "settingsDockAppearanceSystem",
            "settingsDockAppearanceQuarkulator", "settingsStatusBarAppearanceSystem",
            "settingsStatusBarAppearanceQuarkulator", "settingsToolTipAppearanceSystem",
            "settingsToolTipAppearanceQuarkulator", "settingsKeypadAppearanceClassic",
            "settingsKeypadAppearanceModern", "settingsEditorDisplayClassic", "settingsEditorDisplayModern",
            "settingsAppearancePresetClassic", "settingsAppearancePresetModern",
            "settingsAppearancePresetHybrid", "settingsAppearancePresetCustom", "settingsDisplayFont",
            "settingsSystemColorModeFollowSystem", "settingsSystemColorModeLight",
            "settingsSystemColorModeDark", "settingsBehaviorHoverHighlightResults",
            "settingsBehaviorSyntaxHighlighting", "settingsDisplayColorSchemeCustom", "settingsResetAll",
            "settingsLanguage", "settingsBehaviorNumberFormat", "sessionExportHtml", "sessionExportJson",
            "sessionExportPlainText",
        };
        QSet<QString> set;
        for (const char *id : ids)
            set.insert(QString::fromLatin1(id));
        return set;
    }();
    return !fixedIds.contains(id);
}

// Presence of the override decides, not its content. An entry with an empty list, or one whose
// texts all fail to parse, yields no shortcuts and does not fall back to the defaults.
QList<QKeySequence> shortcuts(const Action &action, const Overrides &overrides)
{
    const auto it = overrides.constFind(action.id);
    if (isCustomizable(action.id) && it != overrides.constEnd())
        return parsedShortcuts(it.value());
    return action.defaultShortcuts;
}

bool isValidShortcut(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return false;
    // One bad chord spoils the whole sequence, because a later chord that is a bare modifier could
    // not be completed either.
    for (int i = 0; i < sequence.count(); ++i) {
        const Qt::Key key = sequence[i].key();
        if (key == 0 || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta
            || key == Qt::Key_Alt || key == Qt::Key_unknown)
            return false;
    }
    return true;
}

bool conflicts(const QKeySequence &a, const QKeySequence &b)
{
    // An empty sequence has no chord that could differ, so QKeySequence would report it as a
    // partial match of a longer one. It has to be ruled out first.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // QKeySequence::matches is directional, so both directions are asked. With a = "Ctrl+K" and b
    // = "Ctrl+K, Ctrl+C", a.matches(b) is a partial match but b.matches(a) is none; the pair still
    // conflicts.
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

bool matches(const QList<QKeySequence> &shortcuts, const QKeyEvent *event)
{
    const QKeyCombination chord = eventChord(event);
    for (const QKeySequence &sequence : shortcuts) {
        // One event carries one chord, so a sequence of several chords is passed over here even if
        // it begins with that chord.
        if (sequence.count() == 1 && sequence[0] == chord)
            return true;
    }
    return false;
}

bool matchesSingleChord(const QKeySequence &sequence, const QKeyEvent *event)
{
    // Unlike matches, this accepts a longer sequence on its first chord: "Ctrl+K, Ctrl+C" answers
    // true to Ctrl+K.
    return !sequence.isEmpty() && sequence[0] == eventChord(event);
}

bool blocksStandardKey(const Overrides &overrides, const QKeyEvent *event)
{
    Q_ASSERT(event);
    static const struct {
        const char *id;
        QKeySequence::StandardKey key;
    } pairs[] = {
        {"editUndo", QKeySequence::Undo},   {"editRedo", QKeySequence::Redo},
        {"editCut", QKeySequence::Cut},     {"editCopy", QKeySequence::Copy},
        {"editPaste", QKeySequence::Paste}, {"editSelectExpression", QKeySequence::SelectAll},
    };
    for (const auto &pair : pairs) {
        const auto it = overrides.constFind(QString::fromLatin1(pair.id));
        // A command without an override keeps its platform key, so it blocks nothing.
        if (it == overrides.constEnd() || !event->matches(pair.key))
            continue;
        // With editCopy overridden to "Ctrl+Shift+C", an event for a platform Copy key of Ctrl+C
        // finds no match and is blocked. If the override still lists Ctrl+C, this pair does not
        // block it. An empty override blocks all platform keys of its command.
        if (!matches(parsedShortcuts(it.value()), event))
            return true;
    }
    return false;
}

// An empty list gives an empty string, which the dialog takes as the sign of a disabled shortcut.
QString shortcutText(const QList<QKeySequence> &shortcuts)
{
    QStringList texts;
    for (const QKeySequence &sequence : shortcuts)
        texts.append(sequence.toString(QKeySequence::NativeText));
    return texts.join(QStringLiteral(" / "));
}

QStringList portableText(const QList<QKeySequence> &shortcuts)
{
    QStringList texts;
    for (const QKeySequence &sequence : shortcuts)
        texts.append(sequence.toString(QKeySequence::PortableText));
    return texts;
}

QString stripMnemonic(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            out += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            // A doubled ampersand is consumed as a pair, so its second half is not read as the
            // start of a mnemonic: "Cut && &Paste" becomes "Cut & Paste". A single one at the very
            // end is dropped.
            out += u'&';
            ++i;
        }
    }
    return out;
}

QString plainMenuText(const QString &text)
{
    // A mnemonic group in ASCII or full-width brackets, with the blanks before it.
    static const QRegularExpression group(QStringLiteral("\\s*[(\\x{FF08}]&[^&\\s][)\\x{FF09}]"));
    // Tied to the end of the text, so dots in the middle stay.
    static const QRegularExpression ellipsis(QStringLiteral("\\s*(\\.\\.\\.|\\x{2026})\\s*$"));
    QString plain = text;
    // The group must go before the ampersands do, since stripMnemonic would turn "(&O)" into
    // "(O)", which the pattern no longer recognises. "Open (&O)..." becomes "Open...", and the
    // ellipsis step then leaves "Open".
    plain.remove(group);
    plain = stripMnemonic(plain);
    plain.remove(ellipsis);
    return plain;
}

} // namespace KeyBindings
