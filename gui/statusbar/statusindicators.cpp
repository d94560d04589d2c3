// Status indicators: texts, the fit rule and the letter-to-action tables;
// see statusindicators.h.
#include "statusindicators.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace StatusIndicators {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// English source text is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A letter and the source text or action id that stands for it.
struct LetterEntry {
    char letter;
    const char *value;
};

// Scans the table in order and compares case-sensitively. The returned pointer refers to a string
// literal, so it outlives the temporary table.
const char *lookUp(std::initializer_list<LetterEntry> table, char letter, const char *fallback)
{
    for (const LetterEntry &entry : table)
        if (entry.letter == letter)
            return entry.value;
    return fallback;
}

} // namespace

QString angleCaption()
{
    return translated(QT_TRANSLATE_NOOP("MainWindow", "Angle Mode:"));
}

QString notationCaption()
{
    return translated(QT_TRANSLATE_NOOP("MainWindow", "Notation:"));
}

QString precisionCaption()
{
    return translated(QT_TRANSLATE_NOOP("MainWindow", "Precision:"));
}

// Degree is the fallback and has no entry of its own: 'd' and any unlisted letter both give it.
QString angleUnitName(char letter)
{
    return translated(lookUp({{'r', QT_TRANSLATE_NOOP("MainWindow", "Radian")},
                              {'g', QT_TRANSLATE_NOOP("MainWindow", "Gradian")},
                              {'t', QT_TRANSLATE_NOOP("MainWindow", "Turn")},
                              {'v', QT_TRANSLATE_NOOP("MainWindow", "Revolution")}},
                             letter, QT_TRANSLATE_NOOP("MainWindow", "Degree")));
}

QString resultFormatName(char letter)
{
    const char *text = lookUp({{'g', QT_TRANSLATE_NOOP("MainWindow", "Automatic decimal")},
                               {'f', QT_TRANSLATE_NOOP("MainWindow", "Fixed-point decimal")},
                               {'e', QT_TRANSLATE_NOOP("MainWindow", "Scientific decimal")},
                               {'n', QT_TRANSLATE_NOOP("MainWindow", "Engineering decimal")},
                               {'r', QT_TRANSLATE_NOOP("MainWindow", "Rational")},
                               {'b', QT_TRANSLATE_NOOP("MainWindow", "Binary")},
                               {'o', QT_TRANSLATE_NOOP("MainWindow", "Octal")},
                               {'h', QT_TRANSLATE_NOOP("MainWindow", "Hexadecimal")},
                               {'s', QT_TRANSLATE_NOOP("MainWindow", "Sexagesimal")}},
                              letter, nullptr);
    // The null fallback marks an unlisted letter, which gives an empty string and must not reach
    // translated().
    return text ? translated(text) : QString();
}

QString precisionText(int precision)
{
    // Zero is an ordinary digit count and reads "0"; only negative values read as automatic.
    return precision < 0 ? translated(QT_TRANSLATE_NOOP("MainWindow", "Automatic")) : QString::number(precision);
}

namespace {

// The width a choice takes: the shown indicators in their chosen form, and
// before each but the leftmost its separator with the spacing around it.
int choiceWidth(int gap, const QList<FitItem> &items, const QList<FitVisibility> &choice)
{
    // Example with a gap of 4: widths 50 and 30, the second with a separator 1 wide, take 50 + 30
    // + 1 + 2 * 4 = 89; without the separator they take 84.
    int width = 0;
    bool anyShown = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!choice[i].indicator)
            continue;
        const FitItem &item = items[i];
        width += choice[i].shortForm ? item.shortWidth : item.indicatorWidth;
        // The first shown item adds neither gap nor separator, even when it has one, because
        // nothing stands to its left.
        if (anyShown)
            width += item.hasSeparator ? item.separatorWidth + 2 * gap : gap;
        anyShown = true;
    }
    return width;
}

} // namespace

// Works greedily in two passes, so presence goes before length: a full form is tried only once
// every indicator has had its chance in short form. Example with spacing 4: A (rank 2, full 50,
// short 20) and B (rank 1, width 30, no short form, separator 1). At 70 available, both fit with A
// short (59), and A's full form (89) is refused; at 89 A is shown in full. If nothing fits, all
// entries stay hidden.
QList<FitVisibility> fitStatusIndicators(int available, int spacing, const QList<FitItem> &items)
{
    const int gap = spacing > 0 ? spacing : 0;
    // The order in which the indicators are placed: higher rank first, of
    // equal ranks the one further left.
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves items in their left-to-right order, which choiceWidth needs;
    // stability over the ascending indices settles equal ranks.
    std::stable_sort(order.begin(), order.end(),
                     [&items](qsizetype a, qsizetype b) { return items[a].rank > items[b].rank; });

    QList<FitVisibility> choice(items.size());
    // Each indicator, in its short form where it has one, beside those placed.
    for (qsizetype i : order) {
        // The separator stays false until the end, since a later placement further left can still
        // change which indicator is leftmost.
        choice[i] = {true, false, items[i].shortWidth > 0};
        // The whole width is measured anew each time, because a new leftmost item makes its right
        // neighbour's separator count. An item that does not fit is dropped and the loop goes on,
        // so a narrower one of lower rank may still get in.
        if (choiceWidth(gap, items, choice) > available)
            choice[i] = {};
    }
    // Then the full form wherever it still fits.
    for (qsizetype i : order) {
        // Skips dropped items as well as those without a short form; both have the flag cleared.
        if (!choice[i].shortForm)
            continue;
        // Tries the full form in place and takes it back when the row grows too wide. Higher ranks
        // come first and so claim the spare room.
        choice[i].shortForm = false;
        if (choiceWidth(gap, items, choice) > available)
            choice[i].shortForm = true;
    }
    // A separator stands before every shown indicator but the leftmost.
    bool anyShown = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Applies the same leftmost rule as choiceWidth, so the separators switched on here are
        // exactly those already counted in the width.
        choice[i].separator = choice[i].indicator && anyShown && items[i].hasSeparator;
        anyShown = anyShown || choice[i].indicator;
    }
    return choice;
}

// Unlike angleUnitName, 'd' is listed here and an unlisted letter gives an empty id instead of the
// degree one.
QString angleActionId(char letter)
{
    return QLatin1String(lookUp({{'d', "settingsAngleUnitDegree"},
                                 {'r', "settingsAngleUnitRadian"},
                                 {'g', "settingsAngleUnitGradian"},
                                 {'t', "settingsAngleUnitTurn"},
                                 {'v', "settingsAngleUnitRevolution"}},
                                letter, ""));
}

// 'f' has no entry because the fixed-point id is the fallback, which unlisted letters get too.
QString resultFormatActionId(char letter)
{
    return QLatin1String(lookUp({{'b', "settingsResultFormatBinary"},
                                 {'e', "settingsResultFormatScientific"},
                                 {'g', "settingsResultFormatGeneral"},
                                 {'h', "settingsResultFormatHexadecimal"},
                                 {'n', "settingsResultFormatEngineering"},
                                 {'o', "settingsResultFormatOctal"},
                                 {'r', "settingsResultFormatRational"},
                                 {'s', "settingsResultFormatSexagesimal"}},
                                letter, "settingsResultFormatFixed"));
}

QString precisionActionId(int precision)
{
    // Only exact values have an action of their own; any other, such as 5, belongs to the custom
    // entry.
    switch (precision) {
    case -1: return QStringLiteral("settingsResultFormatAutoPrecision");
    case 0: return QStringLiteral("settingsResultFormat0Digits");
    case 2: return QStringLiteral("settingsResultFormat2Digits");
    case 3: return QStringLiteral("settingsResultFormat3Digits");
    case 8: return QStringLiteral("settingsResultFormat8Digits");
    case 15: return QStringLiteral("settingsResultFormat15Digits");
    case 50: return QStringLiteral("settingsResultFormat50Digits");
    default: return QStringLiteral("settingsResultFormatCustomDigits");
    }
}

QString complexFormActionId(char letter)
{
    // The Cartesian form is the fallback, so every letter outside the table selects it.
    return QLatin1String(lookUp({{'e', "settingsResultFormatPolar"},
                                 {'t', "settingsResultFormatTrigonometric"},
                                 {'c', "settingsResultFormatCis"},
                                 {'p', "settingsResultFormatPolarAngle"}},
                                letter, "settingsResultFormatCartesian"));
}

} // namespace StatusIndicators
