/*
 * Turns each choice in the dialog into role colours and repaints from them. A click in a list, a
 * picked colour or an imported file changes roleColors; themeToJson then makes the theme object
 * that the preview, the export and a custom answer from chosenTheme are built on. selectedName and
 * customTheme are set together at every such change, since chosenTheme reads both. Construction
 * has a fixed order: the preview widgets, the starting colours, the colour buttons, the lists, and
 * the list signals last. Code that moves a selection itself either blocks signals or relies on the
 * handler ignoring an empty selection.
 */
#include "themedialog.h"

#include "appearance/colorutils.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "editor/editor.h"
#include "editor/syntaxhighlighter.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "quantity.h"
#include "resultlines.h"
#include "settings.h"
#include "themefiles.h"
#include "themeprompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The calculations the preview shows, as typed: a sum of angles, a
// commented list function and a commented unit conversion. Sample content,
// not translated.
constexpr std::array<const char *, 3> SampleCalculations = {
    "cos(2*pi + (3/2)*pi)",
    "average({1;2;3;4;5}) ? Calculate the average of the list",
    "distance = 42 [km] + 195 [m] -> [km] ? Marathon distance",
};
const QString SampleExpression = QStringLiteral("sqrt(144) + sin(\u03c0 / 2)");

// A longer list scrolls; a shorter one shrinks to its own rows in fillThemeList.
constexpr int MaxVisibleRows = 7;
constexpr int ScrollHandleHeight = 28;
constexpr double ButtonTextContrast = 10.0;
const QSize MinimumDialogSize(720, 560);

// A plain widget with a layout of no margins and no spacing.
template <typename Layout> Layout *tightLayout(QWidget *widget)
{
    // Constructing the layout on the widget installs it there and gives the widget ownership, so
    // callers only add children to it.
    auto *layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A read-only text field without frame and scroll bars.
void makeStillTextField(QPlainTextEdit *edit)
{
    edit->setReadOnly(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

ThemeDialog::ThemeDialog(const Settings *settings, ThemePrompts &prompts, QWidget *window,
                         const WindowMetrics &metrics)
    : QDialog(window), settings(settings), prompts(prompts), opener(window)
{
    Q_ASSERT(settings);
    setObjectName(QStringLiteral("ThemeDialog"));
    setWindowTitle(QCoreApplication::translate("MainWindow", "Theme"));
    // This becomes layout(), to which the build functions append, so the order of their calls is
    // the order on screen: lists, preview, colours, buttons.
    new QVBoxLayout(this);
    buildListRow();
    buildPreview(metrics);
    auto *colors = new QGroupBox(QCoreApplication::translate("MainWindow", "Colors"), this);
    auto *grid = new QGridLayout(colors);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    layout()->addWidget(colors);

    // The colours must be loaded before the buttons are built, because buildColorButtons reads
    // roleColors, and before the preview is styled. styleThemePreview in turn needs the
    // highlighter and the editor that buildPreview made.
    loadInitialTheme();
    buildColorButtons(grid);
    styleThemePreview();
    // The lists are filled and the starting theme selected before the signals are connected, so
    // opening the dialog does not run applyListedTheme over the colours just loaded.
    reloadThemeLists();

    // Each list is paired with its opposite, so one set of handlers serves both directions. The
    // init captures copy the pointers out of the structured binding, which a lambda cannot capture
    // by plain name before C++20.
    for (auto [list, other] : {std::pair{lightList, darkList}, std::pair{darkList, lightList}}) {
        // The press notes where the list stands and the click puts it back there, in case the view
        // moved in between. A selection made with the keyboard has no press, so there is nothing
        // to restore for it.
        connect(list, &QListWidget::itemPressed, this,
                [this, list = list] { rememberScrollPosition(list); });
        connect(list, &QListWidget::itemClicked, this,
                [this, list = list] { restoreRememberedScrollPosition(list); });
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list = list, other = other] {
            // value(0) yields null when the selection is empty, and applyListedTheme returns at
            // once on null.
            applyListedTheme(list, other, list->selectedItems().value(0));
        });
    }
    buildButtonBox();
    // The larger value wins in each direction separately: a size hint of 800 by 500 gives a fixed
    // size of 800 by 560.
    setFixedSize(sizeHint().expandedTo(MinimumDialogSize));
}

void ThemeDialog::buildListRow()
{
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(10);
    // Returns the list itself; the group box around it is its parent and owns it, and the row owns
    // the box.
    const auto addList = [row, rowLayout](const QString &title, const QString &objectName) {
        auto *box = new QGroupBox(title, row);
        auto *boxLayout = new QVBoxLayout(box);
        auto *list = new QListWidget(box);
        list->setObjectName(objectName);
        boxLayout->addWidget(list);
        rowLayout->addWidget(box);
        return list;
    };
    lightList = addList(QCoreApplication::translate("MainWindow", "Light Themes"),
                        QStringLiteral("LightThemeList"));
    darkList = addList(QCoreApplication::translate("MainWindow", "Dark Themes"),
                       QStringLiteral("DarkThemeList"));
    layout()->addWidget(row);
}

void ThemeDialog::buildPreview(const WindowMetrics &metrics)
{
    auto *box = new QGroupBox(QCoreApplication::translate("MainWindow", "Preview"), this);
    auto *boxLayout = new QVBoxLayout(box);
    preview = new QWidget(box);
    // styleThemePreview selects the widget by this name in its style sheet, so the two strings
    // must stay the same.
    preview->setObjectName(QStringLiteral("ThemePreview"));
    boxLayout->addWidget(preview);
    auto *previewLayout = tightLayout<QVBoxLayout>(preview);

    auto *results = new QWidget(preview);
    auto *resultsLayout = tightLayout<QHBoxLayout>(results);
    sample = new QPlainTextEdit(results);
    makeStillTextField(sample);
    // The results are worked out once, when the preview is built. Later theme changes only
    // recolour this text.
    sample->setPlainText(sampleResults(EvalContext::fromSettings(*settings)));
    highlighter = new SyntaxHighlighter(sample, false, HighlightOptions::fromRecord(*settings));
    resultsLayout->addWidget(sample);

    // A still scroll bar beside the results, as wide as the window's.
    scrollColumn = new QWidget(results);
    // Only a negative width falls back to the style's own scroll bar extent; zero is taken as
    // given.
    scrollColumn->setFixedWidth(metrics.scrollBarWidth >= 0
                                    ? metrics.scrollBarWidth
                                    : scrollColumn->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                         nullptr, scrollColumn));
    auto *columnLayout = tightLayout<QVBoxLayout>(scrollColumn);
    scrollHandle = new QWidget(scrollColumn);
    scrollHandle->setFixedHeight(ScrollHandleHeight);
    // The stretch added after the handle keeps it at the top of the column, as on a list that has
    // not been scrolled.
    columnLayout->addWidget(scrollHandle);
    columnLayout->addStretch();
    resultsLayout->addWidget(scrollColumn);
    previewLayout->addWidget(results);

    editor = new Editor(preview, EditorOptions::fromRecord(*settings));
    makeStillTextField(editor);
    editor->setText(SampleExpression);
    editor->setThickCursor(true);
    // The editor keeps the height its own rule gives its one line, the
    // rule of the window's editor; it measures itself again at every
    // restyle, so a height set here would not last.
    previewLayout->addWidget(editor);
    layout()->addWidget(box);
}

QString ThemeDialog::sampleResults(const EvalContext &context)
{
    // A calculator of its own: the user's definitions change nothing here,
    // and the sample's assignment reaches no session.
    // Its built-in variables follow context, the settings' as the dialog has
    // them.
    Evaluator evaluator;
    // The variables have to be defined before the loop, as the expressions below are evaluated
    // with them. The one evaluator serves all the samples in their order, so what one of them
    // assigns is still there for the next.
    defineBuiltInVariables(evaluator, context);
    QStringList blocks;
    for (const char *calculation : SampleCalculations) {
        const QString typed = QString::fromUtf8(calculation);
        evaluator.setExpression(evaluator.normalizeInput(typed, context));
        const Quantity result = evaluator.evaluateAndStoreAns(context);
        const QString interpreted = evaluator.interpretedExpression();
        QStringList lines{ResultLineFormatUtils::expressionLine(typed, interpreted, &evaluator, context)};
        // A sample that fails or gives NaN keeps its expression line and gets no result line.
        if (evaluator.error().isEmpty() && !result.isNan())
            lines += ResultLineFormatUtils::resultLines(typed, interpreted, result, &evaluator, false, false,
                                                        context);
        blocks.append(lines.join(QLatin1Char('\n')));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

void ThemeDialog::loadInitialTheme()
{
    // Finds a starting scheme by trying sources in turn, each only while nothing valid was found.
    // For a stored name these are its scheme, the stored custom colours, "Terminal" and an empty
    // theme object; for "Custom" the custom colours come first and a scheme of that name second.
    names = ColorScheme::availableNames();
    const QString stored = settings->colorSchemeName;
    const bool custom = stored == customColorSchemeName;
    // The stored custom colours come first for "Custom", as the window
    // reads them; a scheme file cannot take that name.
    ColorScheme scheme = custom ? ColorScheme() : ColorScheme::load(stored);
    if (!scheme.valid)
        scheme = ColorScheme::fromDocument(
            QJsonDocument::fromJson(settings->customColorSchemeJson.toUtf8()));
    // Limited to "Custom" because any other stored name was already tried in the first step.
    if (!scheme.valid && custom)
        scheme = ColorScheme::load(stored);
    if (!scheme.valid)
        scheme = ColorScheme::load(QStringLiteral("Terminal"));
    // The last resort still gives loadThemeColors a scheme to ask for every role, so roleColors is
    // filled whatever the settings hold.
    if (!scheme.valid)
        scheme = ColorScheme::fromJson(QJsonObject());
    selectedName = custom ? QString() : stored;
    // An empty stored name counts as custom too, since no list item could be selected for it.
    customTheme = selectedName.isEmpty();
    loadThemeColors(scheme);
}

void ThemeDialog::buildColorButtons(QGridLayout *grid)
{
    QWidget *box = grid->parentWidget();
    int i = 0;
    for (const auto &[key, role] : ColorScheme::roleKeys()) {
        auto *label = new QLabel(colorRoleName(role), box);
        auto *button = new QPushButton(box);
        button->setObjectName(QStringLiteral("ThemeColorButton_%1").arg(key));
        // The grid fills downwards, four roles to a column pair. The sixth role has i = 5: row 1,
        // button in column 2 and label in column 3.
        grid->addWidget(button, i % 4, 2 * (i / 4));
        grid->addWidget(label, i % 4, 2 * (i / 4) + 1);
        styleColorButton(button, roleColors.value(role));
        // Keyed by role like roleColors, so restyleColorButtons can look up the colour for each
        // button with the same key.
        colorButtons.insert(role, button);
        connect(button, &QPushButton::clicked, this, [this, role = role] { pickThemeColor(role); });
        ++i;
    }
}

void ThemeDialog::buildButtonBox()
{
    // Import and Export are added with ActionRole, which emits neither accepted nor rejected, so
    // the dialog stays open after them.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *importButton = buttons->addButton(
        QCoreApplication::translate("MainWindow", "Import..."), QDialogButtonBox::ActionRole);
    QPushButton *exportButton = buttons->addButton(
        QCoreApplication::translate("MainWindow", "Export..."), QDialogButtonBox::ActionRole);
    layout()->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(importButton, &QPushButton::clicked, this, &ThemeDialog::importTheme);
    connect(exportButton, &QPushButton::clicked, this, &ThemeDialog::exportTheme);
}

QWidget *ThemeDialog::promptParent()
{
    // Import and export prompts belong to the opening window and fall back to the dialog when
    // there is none. The colour prompt in pickThemeColor always takes the dialog.
    return opener ? opener : this;
}

// ---- the lists ----------------------------------------------------------------------------------

void ThemeDialog::fillThemeList(QListWidget *list, bool light)
{
    Q_ASSERT(list);
    // Clearing and refilling must not reach the selection handler, which would treat it as the
    // user's choice.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const QString &name : std::as_const(names)) {
        const ColorScheme scheme = ColorScheme::load(name);
        if (!scheme.valid)
            continue;
        // Equal values mean the wrong list: a dark background gives true, which is skipped when
        // light is true, and a light one gives false, which is skipped when light is false.
        if (ColorUtils::isDark(scheme.color(ColorScheme::Background)) == light)
            continue;
        // The text shown may be the scheme's own name, while UserRole keeps the name that
        // ColorScheme::load was given. Selecting and loading go by UserRole, never by the visible
        // text.
        auto *item = new QListWidgetItem(scheme.name.isEmpty() ? name : scheme.name, list);
        item->setData(Qt::UserRole, name);
    }
    // An empty list has no row to measure and gives -1, so the row height is then estimated from
    // the font.
    const int hinted = list->sizeHintForRow(0);
    const int rowHeight = hinted > 0 ? hinted : list->fontMetrics().height() + 6;
    // With rows of 20 pixels and a frame of 1, ten themes give 7 * 20 + 2 = 142 and three give 62.
    list->setMaximumHeight(std::min(list->count(), MaxVisibleRows) * rowHeight +
                           2 * list->frameWidth());
}

bool ThemeDialog::selectThemeInList(const QString &name, QListWidget *list)
{
    Q_ASSERT(list);
    if (name.isEmpty())
        return false;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(Qt::UserRole).toString() != name)
            continue;
        // The caller already has the colours of this theme in roleColors, so the selection must
        // not load them again through the handler.
        const QSignalBlocker blocker(list);
        list->setCurrentItem(item);
        item->setSelected(true);
        list->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void ThemeDialog::reloadThemeLists()
{
    // Read again because an import or export may just have added a file. When selectedName is
    // empty both searches below fail, and the refilled lists stay without a selection, as the
    // custom state requires.
    names = ColorScheme::availableNames();
    fillThemeList(lightList, true);
    fillThemeList(darkList, false);
    // Not blocked: the selection handler ignores an empty selection.
    if (selectThemeInList(selectedName, lightList))
        darkList->clearSelection();
    else if (selectThemeInList(selectedName, darkList))
        lightList->clearSelection();
}

void ThemeDialog::applyListedTheme(QListWidget *list, QListWidget *other, QListWidgetItem *item)
{
    Q_ASSERT(list && other);
    // Clearing a list's selection also fires the signal; such a call is not a choice and must
    // leave the theme alone.
    if (!item)
        return;
    // The position is read before the selection is cleared, so that the other list can be kept
    // from jumping while the user works in this one.
    QScrollBar *otherBar = other->verticalScrollBar();
    const int otherValue = otherBar ? otherBar->value() : 0;
    {
        // The blocker silences the list but not its scroll bar, which is an object of its own, so
        // the view still follows the value set below.
        const QSignalBlocker blocker(other);
        other->clearSelection();
        holdScrollPosition(other, otherValue);
    }
    const QString name = item->data(Qt::UserRole).toString();
    const ColorScheme scheme = ColorScheme::load(name);
    // A scheme that no longer loads leaves selectedName, customTheme and the colours as they were.
    if (!scheme.valid)
        return;
    selectedName = name;
    customTheme = false;
    // The colours come first, because the buttons and the preview are both restyled from
    // roleColors.
    loadThemeColors(scheme);
    restyleColorButtons();
    styleThemePreview();
    restoreRememberedScrollPosition(list);
}

// ---- colours ------------------------------------------------------------------------------------

void ThemeDialog::loadThemeColors(const ColorScheme &scheme)
{
    for (const auto &[key, role] : ColorScheme::roleKeys())
        roleColors[role] = scheme.color(role);
    // Must be updated along with the colours: themeToJson leaves the primary out, and a new
    // background recomputes it, only while this is false.
    primaryExplicit = scheme.hasColor(ColorScheme::Primary);
    if (primaryExplicit)
        return;
    // Works on the background stored by the loop above. If no valid accent comes out, the primary
    // keeps the colour the scheme answered for it.
    const QColor accent = ColorUtils::accentColor(roleColors.value(ColorScheme::Background));
    if (accent.isValid())
        roleColors[ColorScheme::Primary] = accent;
}

void ThemeDialog::pickThemeColor(ColorScheme::Role role)
{
    const QColor picked = prompts.color(
        roleColors.value(role), this,
        QCoreApplication::translate("MainWindow", "Select color for %1").arg(colorRoleName(role)));
    // An invalid colour means nothing was picked, so the theme does not turn custom.
    if (!picked.isValid())
        return;
    roleColors[role] = picked;
    // From now on the primary is the user's own. With a derived primary, a new background brings a
    // new accent; after the primary itself has been picked, another new background leaves it
    // unchanged.
    if (role == ColorScheme::Primary)
        primaryExplicit = true;
    if (role == ColorScheme::Background && !primaryExplicit) {
        // A derived accent follows its background.
        const QColor accent = ColorUtils::accentColor(picked);
        if (accent.isValid()) {
            roleColors[ColorScheme::Primary] = accent;
            styleColorButton(colorButtons.value(ColorScheme::Primary), accent);
        }
    }
    // The two lines put the dialog in the custom state before the lists are cleared. Clearing
    // needs no blocker here, since the handler ignores an empty selection.
    selectedName.clear();
    customTheme = true;
    lightList->clearSelection();
    darkList->clearSelection();
    styleColorButton(colorButtons.value(role), picked);
    styleThemePreview();
}

QJsonObject ThemeDialog::themeToJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("$schema"), jsonSchemaDialect);
    object.insert(QLatin1String("$id"), themeSchemaId);
    for (const auto &[key, role] : ColorScheme::roleKeys()) {
        // A derived primary is left out so that it stays derived: when the theme is loaded again,
        // loadThemeColors finds no primary and works the accent out from the background.
        if (role == ColorScheme::Primary && !primaryExplicit)
            continue;
        // HexRgb writes "#rrggbb", so only the red, green and blue parts go into the theme.
        object.insert(key, roleColors.value(role).name(QColor::HexRgb));
    }
    return object;
}

void ThemeDialog::restyleColorButtons()
{
    for (auto it = colorButtons.cbegin(); it != colorButtons.cend(); ++it)
        styleColorButton(it.value(), roleColors.value(it.key()));
}

void ThemeDialog::styleColorButton(QPushButton *button, const QColor &color)
{
    if (!button || !color.isValid())
        return;
    const QColor text = ColorUtils::readableTextColor(color, ButtonTextContrast);
    button->setText(color.name(QColor::HexRgb));
    // Measured on a full seven-character code, so the button fits whichever colour it shows. The
    // padding and border below take 18 of the 22 extra pixels: 8 + 8 and 1 + 1.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("#000000")) +
                            22);
    setStyleSheetIfChanged(button, QStringLiteral("QPushButton {\n"
                                                  "    background-color: %1;\n"
                                                  "    color: %2;\n"
                                                  "    border: 1px solid %2;\n"
                                                  "    border-radius: 3px;\n"
                                                  "    padding: 2px 8px;\n"
                                                  "}")
                                       .arg(color.name(QColor::HexRgb), text.name(QColor::HexRgb)));
}

void ThemeDialog::styleThemePreview()
{
    // The scheme is built from the same object that OK and export use, not from roleColors
    // directly, so the preview shows the theme as it would be stored, with a derived primary
    // absent.
    const ColorScheme scheme = ColorScheme::fromJson(themeToJson());
    const ThemeColors colors = resolveThemeColors(scheme);
    const QString surface = colors.surface1.name(QColor::HexRgb);

    preview->setAutoFillBackground(true);
    // Lets the plain widget paint the background its style sheet asks for.
    preview->setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheetIfChanged(
        preview, QStringLiteral("QWidget#ThemePreview { background-color: %1; }").arg(surface));

    highlighter->setColorScheme(ColorScheme::fromJson(scheme.toJson()));
    const QPalette palette =
        paletteWithBackground(sample->palette(), {colors.surface1, colors.onSurface1});
    setPaletteIfChanged(sample, palette);
    // The viewport is a widget of its own inside the text field and paints the area behind the
    // text, so it gets the palette as well.
    setPaletteIfChanged(sample->viewport(), palette);
    setStyleSheetIfChanged(sample,
                           QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; }")
                               .arg(surface, colors.onSurface1.name(QColor::HexRgb)));
    highlighter->rehighlight();

    // The first tone paints the scroll column and the second its handle; the other two are not
    // used here.
    const std::array<QColor, 4> tones = themeSurfaceColors(colors, 1);
    setStyleSheetIfChanged(
        scrollColumn, QStringLiteral("background-color: %1;").arg(tones[0].name(QColor::HexRgb)));
    setStyleSheetIfChanged(scrollHandle, QStringLiteral("background-color: %1; border-radius: 4px;")
                                             .arg(tones[1].name(QColor::HexRgb)));

    editor->setSelectionColors(colors.surface2, colors.surface1);
    editor->setColorScheme(scheme);
    editor->setFrameColor(colors.primary, true);
    editor->setThickCursor(true);
    editor->rehighlight();
}

// ---- scroll positions ---------------------------------------------------------------------------

void ThemeDialog::rememberScrollPosition(QAbstractScrollArea *list)
{
    Q_ASSERT(list);
    // One value is kept per list, and a second press replaces the first.
    if (QScrollBar *bar = list->verticalScrollBar())
        scrollPositions.insert(list, bar->value());
}

void ThemeDialog::restoreRememberedScrollPosition(QAbstractScrollArea *list)
{
    const auto found = scrollPositions.constFind(list);
    if (found == scrollPositions.constEnd())
        return;
    // Copied before the erase, which invalidates the iterator. The entry is used up here, so a
    // later change of selection cannot pull the list back to an old position.
    const int value = *found;
    scrollPositions.erase(found);
    holdScrollPosition(list, value);
}

void ThemeDialog::holdScrollPosition(QAbstractScrollArea *list, int value)
{
    Q_ASSERT(list);
    if (!list->verticalScrollBar())
        return;
    list->verticalScrollBar()->setValue(value);
    // Once more after the selection changes of this turn have scrolled.
    QTimer::singleShot(0, this, [guarded = QPointer<QAbstractScrollArea>(list), value] {
        // The dialog as the timer's context cancels the call if the dialog goes first; the
        // QPointer covers a list deleted on its own.
        if (guarded && guarded->verticalScrollBar())
            guarded->verticalScrollBar()->setValue(value);
    });
}

// ---- OK -----------------------------------------------------------------------------------------

ThemeDialog::ChosenTheme ThemeDialog::chosenTheme() const
{
    // After a colour was picked this answers "Custom" with the JSON; after a click on a listed
    // theme it answers that name with no JSON, so the opener can tell that there are no colours to
    // store.
    if (customTheme || selectedName.isEmpty())
        return {customColorSchemeName,
                QString::fromUtf8(QJsonDocument(themeToJson()).toJson(QJsonDocument::Compact))};
    return {selectedName, std::nullopt};
}

// ---- import and export --------------------------------------------------------------------------

void ThemeDialog::importTheme()
{
    const QString errorTitle = QCoreApplication::translate("MainWindow", "Error");
    const QString chosen = prompts.openFileName(
        promptParent(), QCoreApplication::translate("MainWindow", "Import Theme"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QCoreApplication::translate("MainWindow", "Theme file (*.json);;All files (*)"));
    // An empty name means the prompt was cancelled.
    if (chosen.isEmpty())
        return;
    // Planning reads and checks the chosen file without writing a theme, so every refusal and the
    // overwrite question come before the target is touched.
    const ThemeImportPlan plan = planThemeImport(chosen);
    if (!plan.message.isEmpty()) {
        prompts.error(promptParent(), errorTitle, plan.message);
        return;
    }
    if (plan.targetExists &&
        !prompts.question(promptParent(),
                          QCoreApplication::translate("MainWindow", "Overwrite Theme"),
                          themeOverwriteQuestion(plan.name)))
        return;
    // The dialog's state changes only below this step, so a failed copy leaves the selection and
    // the colours alone.
    const QString failure = installThemeFile(plan);
    if (!failure.isEmpty()) {
        prompts.error(promptParent(), errorTitle, failure);
        return;
    }
    // The file's own colours; roles it lacks take the palette's.
    for (const auto &[key, role] : ColorScheme::roleKeys())
        roleColors[role] = plan.scheme.color(role);
    restyleColorButtons();
    // Set before the lists are reloaded, because reloadThemeLists selects whatever selectedName
    // holds.
    selectedName = plan.name;
    customTheme = false;
    reloadThemeLists();
    styleThemePreview();
}

void ThemeDialog::exportTheme()
{
    const QString errorTitle = QCoreApplication::translate("MainWindow", "Error");
    const QString chosen = prompts.saveFileName(
        promptParent(), QCoreApplication::translate("MainWindow", "Export Theme"),
        themeExportStartFolder(selectedName),
        QCoreApplication::translate("MainWindow", "Theme file (*.json);;All files (*)"),
        QStringLiteral("json"));
    if (chosen.isEmpty())
        return;
    // The name may gain ".json" here, so everything below works with fileName and not with chosen.
    const QString fileName = themeExportFileName(chosen);
    // Only the last suffix is cut: "Solar.v2.json" gives "Solar.v2".
    const QString name = QFileInfo(fileName).completeBaseName();
    const QString refusal = themeExportNameRefusal(fileName);
    if (!refusal.isEmpty()) {
        prompts.error(promptParent(), errorTitle, refusal);
        return;
    }
    // The save dialog asked about the name it gave back; a file under the
    // longer name is asked about here.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        !prompts.question(promptParent(),
                          QCoreApplication::translate("MainWindow", "Overwrite Theme"),
                          themeOverwriteQuestion(name)))
        return;
    // The same object the preview is drawn from, so a derived primary is missing from the file and
    // stays derived when it is loaded.
    const QString failure = writeThemeFile(fileName, themeToJson());
    if (!failure.isEmpty()) {
        prompts.error(promptParent(), errorTitle, failure);
        return;
    }
    // Only a name that loads this very file may stand for the colours;
    // otherwise OK would store a name that gives other colours.
    if (!isListedThemeFile(name, fileName))
        return;
    // OK now answers this name instead of "Custom". roleColors already holds what was written, so
    // only the lists need refreshing.
    selectedName = name;
    customTheme = false;
    reloadThemeLists();
}
