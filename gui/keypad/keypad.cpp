// The keypad widget: building, sizing and styling its buttons, and the hover
// summaries of the standard buttons.
#include "keypad/keypad.h"

#include "keypad/keypadtables.h"
#include "popups/popups.h"
#include "settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The grid's contents margins in the Modern and the Classic look.
constexpr int ModernGridMargin = 3;
constexpr int ClassicGridMargin = 1;
// The large font is this many points above the base font.
constexpr int LargeFontExtraPoints = 3;
// Buttons are never lower than this for the Modern square.
constexpr int MinimumModernLineSpacing = 14;
// The font family for the cube root and angle signs.
const QString SymbolFontFamily = QStringLiteral("Segoe UI Symbol");

QString currentRadixText() { return QString(QChar::fromLatin1(Settings::radixCharacter())); }

// A keypad button whose label is laid out left to right. A painter takes the
// application's direction, not the widget's, so under a right-to-left
// interface the bidirectional algorithm would mirror a lone "(" into ")".
// Once the keypad hands it a look, the button draws itself in it
// (paintKeypadButton), normal, hovered or pressed; until then the style
// draws it. Once sized, a keypad button keeps a fixed size, which is all a
// layout takes from it; its size hints are then that size, so that no
// layout pass measures and shapes its text.
class LeftToRightButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override { return hasFixedSize() ? minimumSize() : QPushButton::sizeHint(); }
    QSize minimumSizeHint() const override
    {
        return hasFixedSize() ? minimumSize() : QPushButton::minimumSizeHint();
    }

    // Draws the button in look from now on; repaints only when it changed.
    void setDrawnLook(const KeypadButtonLook &look)
    {
        if (drawn && drawnLook == look)
            return;
        drawn = true;
        drawnLook = look;
        update();
    }

protected:
    bool event(QEvent *event) override
    {
        // The hovered look comes and goes with the pointer.
        if (drawn && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave))
            update();
        return QPushButton::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (drawn) {
            QPainter painter(this);
            painter.setLayoutDirection(Qt::LeftToRight);
            const KeypadButtonState state = option.state & QStyle::State_Sunken      ? KeypadButtonState::Pressed
                                            : option.state & QStyle::State_MouseOver ? KeypadButtonState::Hovered
                                                                                     : KeypadButtonState::Normal;
            // Mnemonics are underlined where the style underlines them.
            const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                                     ? Qt::TextShowMnemonic
                                     : Qt::TextHideMnemonic;
            paintKeypadButton(&painter, rect(), drawnLook, state, text(), mnemonic);
            return;
        }
        QStylePainter painter(this);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    bool hasFixedSize() const { return minimumSize() == maximumSize(); }

    bool drawn = false;
    KeypadButtonLook drawnLook;
};

// The keypad's base font: the default font in bold.
QFont boldDefaultFont()
{
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

void polish(QWidget *widget)
{
    if (widget)
        widget->ensurePolished();
}

// Places a button made without a parent in the keypad, polished first in
// the application's plain style. Made inside a keypad under style sheets
// (those of the widgets around it), a button would be asked for its
// style-sheet rules before its first polish, which drops them and works them
// out again; a polished button placed under the sheets is polished in them
// once.
void placePolished(QPushButton *button, QWidget *keypad)
{
    Q_ASSERT(button && keypad && !button->parentWidget());
    button->ensurePolished();
    button->setParent(keypad);
}

// The side of the Modern square for a text advance and line spacing, as a
// tool button with that content is sized under the button sheet.
int modernButtonSide(int advance, int lineSpacing)
{
    const QSize size =
        keypadButtonSizeFromContents(QSize(advance, std::max(lineSpacing, MinimumModernLineSpacing)), false);
    return std::max(size.width(), size.height());
}

using ClassColors = std::array<KeypadButtonColors, 4>;

// The colours of the four colour classes tinted toward the accent. Every
// keypad of every window asks for the colours of one theme, and the
// readable-text searches behind a tint are costly, so the last answer is kept.
const ClassColors &tintedClassColors(const KeypadButtonColors &colors, const QColor &accent)
{
    struct Remembered {
        bool made = false;
        KeypadButtonColors colors;
        QColor accent;
        ClassColors tinted;
    };
    static Remembered last;
    if (!last.made || last.colors != colors || last.accent != accent) {
        for (int colorClass = 0; colorClass < int(last.tinted.size()); ++colorClass)
            last.tinted[size_t(colorClass)] = tintedButtonColors(colors, accent, colorClass);
        last.made = true;
        last.colors = colors;
        last.accent = accent;
    }
    return last.tinted;
}

} // namespace

QFont scaledFont(const QFont &font, int percent)
{
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * percent / 100.0))));
    return scaled;
}

QSize classicButtonSizeFor(int textAdvance, int lineSpacing)
{
    const int height = lineSpacing + 4;
    return QSize(std::max(textAdvance + 10, height * 162 / 100), height);
}

QSize classicButtonSize(const QList<QPushButton *> &buttons)
{
    QSize largest(-1, -1);
    for (QPushButton *button : buttons) {
        polish(button);
        const QFontMetrics metrics(button->font());
        largest = largest.expandedTo(QSize(metrics.horizontalAdvance(button->text()), metrics.lineSpacing()));
    }
    return classicButtonSizeFor(largest.width(), largest.height());
}

Keypad::Keypad(int layoutArg, QWidget *parent, int zoomPercentArg, const std::optional<Look> &look)
    : QWidget(parent), layoutIndex(layoutArg), custom(false), zoomPercent(zoomPercentArg)
{
    buildStandard(look);
}

Keypad::Keypad(const QList<CustomButton> &buttons, QWidget *parent, int zoomPercentArg, const std::optional<Look> &look)
    : QWidget(parent), layoutIndex(0), custom(true), zoomPercent(zoomPercentArg), customButtons(buttons)
{
    buildCustom(look);
}

void Keypad::adoptLook(const std::optional<Look> &look)
{
    if (!look)
        return;
    setPalette(look->palette);
    setAutoFillBackground(true);
    appearance = look->appearance;
    buttonColors = look->colors;
    accentColor = look->accent;
}

void Keypad::buildStandard(const std::optional<Look> &look)
{
    // The look is in place before the buttons; each button takes its
    // class's drawn look and palette once it is placed.
    adoptLook(look);
    createStandardButtons();
    resizeStandardButtons();
    layOutStandardButtons();
    ensurePolished();
    applyButtonStyles();
    setButtonToolTips();
    disableButtonFocus();
    setLayoutDirection(Qt::LeftToRight);
}

void Keypad::buildCustom(const std::optional<Look> &look)
{
    adoptLook(look);
    createCustomButtons();
    if (!customWidgets.isEmpty())
        resizeCustomButtons();
    auto *grid = new QGridLayout(this);
    const int margin = gridMargin();
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(0);
    // Definitions are placed as given; the window drops out-of-range cells.
    for (qsizetype i = 0; i < customButtons.size() && i < customWidgets.size(); ++i)
        grid->addWidget(customWidgets[i], customButtons[i].row, customButtons[i].column);
    ensurePolished();
    applyButtonStyles();
    disableButtonFocus();
    setLayoutDirection(Qt::LeftToRight);
}

Keypad::~Keypad() = default;

void Keypad::createStandardButtons()
{
    buttonsById.clear();
    const QFont base = boldDefaultFont();
    QFont large = base;
    large.setPointSizeF(base.pointSizeF() + LargeFontExtraPoints);
    const QFont baseFont = scaledFont(base, zoomPercent);
    const QFont largeFont = scaledFont(large, zoomPercent);

    for (const StandardButtonEntry &entry : standardButtonTable()) {
        auto *button = new LeftToRightButton(entry.label);
        button->setCursor(Qt::PointingHandCursor);
        button->setAttribute(Qt::WA_MouseTracking);
        button->setAttribute(Qt::WA_Hover);
        button->setProperty(keypadColorClassProperty, buttonColorClass(entry.button));
        button->setFont(entry.large ? largeFont : baseFont);
        placePolished(button, this);
        button->installEventFilter(this);
        buttonsById.insert(entry.button, button);
        const Button value = entry.button;
        connect(button, &QPushButton::clicked, this, [this, value] { emit buttonPressed(value); });
    }
    buttonsById.value(DecimalSeparator)->setText(currentRadixText());
}

void Keypad::createCustomButtons()
{
    const QFont baseFont = scaledFont(boldDefaultFont(), zoomPercent);
    QFont symbolFont = baseFont;
    symbolFont.setFamily(SymbolFontFamily);

    for (const CustomButton &definition : std::as_const(customButtons)) {
        auto *button = new LeftToRightButton(definition.label);
        button->setCursor(Qt::PointingHandCursor);
        button->setAttribute(Qt::WA_Hover);
        const bool symbol = definition.label.contains(u'\u221B') || definition.label.contains(u'\u2220');
        button->setFont(symbol ? symbolFont : baseFont);
        button->setProperty(keypadColorClassProperty, definition.colorClass());
        placePolished(button, this);
        const int action = definition.action;
        const QString text = definition.text;
        connect(button, &QPushButton::clicked, this, [this, action, text] { emit customButtonPressed(action, text); });
        customWidgets.append(button);
    }
}

void Keypad::layOutStandardButtons()
{
    auto *grid = new QGridLayout(this);
    const int margin = gridMargin();
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(0);
    for (QPushButton *button : std::as_const(buttonsById))
        button->hide();
    const QHash<int, QPair<int, int>> positions = defaultButtonPositions(layoutIndex);
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        QPushButton *placed = buttonsById.value(it.key());
        grid->addWidget(placed, it.value().first, it.value().second);
        placed->show();
    }
}

void Keypad::disableButtonFocus()
{
    for (QPushButton *button : std::as_const(buttonsById))
        button->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *button : std::as_const(customWidgets))
        button->setFocusPolicy(Qt::NoFocus);
}

void Keypad::resizeStandardButtons()
{
    if (custom)
        return;
    if (appearance == 1) {
        // Classic: the placed buttons share the size of the widest text.
        QList<QPushButton *> placed;
        const QHash<int, QPair<int, int>> positions = defaultButtonPositions(layoutIndex);
        for (auto it = positions.cbegin(); it != positions.cend(); ++it)
            placed.append(buttonsById.value(it.key()));
        if (placed.isEmpty())
            return;
        const QSize size = classicButtonSize(placed);
        for (QPushButton *button : std::as_const(placed))
            button->setFixedSize(size);
        return;
    }
    // Modern: every button is the square that fits "arccos" in the digit font.
    QPushButton *digit = buttonsById.value(Digit0);
    QPushButton *widest = buttonsById.value(InverseCosine);
    polish(digit);
    polish(widest);
    const QFontMetrics metrics(digit->font());
    const int side = modernButtonSide(metrics.horizontalAdvance(widest->text()), metrics.lineSpacing());
    for (QPushButton *button : std::as_const(buttonsById))
        button->setFixedSize(side, side);
}

void Keypad::resizeCustomButtons()
{
    if (customWidgets.isEmpty())
        return;
    if (appearance == 1) {
        const QSize size = classicButtonSize(customWidgets);
        for (QPushButton *button : std::as_const(customWidgets))
            button->setFixedSize(size);
        return;
    }
    QPushButton *first = customWidgets.first();
    polish(first);
    QFont font = first->font();
    font.setFamilies(this->font().families());
    font.setWeight(QFont::Bold);
    font.setPointSizeF(font.pointSizeF() + LargeFontExtraPoints);
    font = scaledFont(font, zoomPercent);
    const QFontMetrics metrics(font);
    const int side = modernButtonSide(metrics.horizontalAdvance(QStringLiteral("arccos")), metrics.lineSpacing());
    for (QPushButton *button : std::as_const(customWidgets))
        button->setFixedSize(side, side);
}

int Keypad::gridMargin() const { return appearance == 1 ? ClassicGridMargin : ModernGridMargin; }

void Keypad::setAppearance(int appearanceArg)
{
    if (appearanceArg == appearance)
        return;
    appearance = appearanceArg;
    applyButtonStyles();
    if (QLayout *grid = layout()) {
        const int margin = gridMargin();
        grid->setContentsMargins(margin, margin, margin, margin);
    }
    if (custom)
        resizeCustomButtons();
    else
        resizeStandardButtons();
    updateGeometry();
}

void Keypad::setThemeColors(const QColor &background, const QColor &foreground, const QColor &hoverBackground,
                            const QColor &hoverForeground, const QColor &pressedBackground,
                            const QColor &pressedForeground, const QColor &accent)
{
    buttonColors = {background, foreground, hoverBackground, hoverForeground, pressedBackground, pressedForeground};
    accentColor = accent;
    applyButtonStyles();
    // Once more after the events already queued, when the palette the
    // untinted buttons follow may have changed too.
    QTimer::singleShot(0, this, [this] { applyButtonStyles(); });
}

void Keypad::applyButtonStyles()
{
    const bool themed = buttonColors.background.isValid();
    const bool classic = appearance == 1;
    const QPalette current = palette();
    // The tints, the drawn looks and the class palettes, each made again
    // only when what it is made from changed since it was made.
    const bool coloursChanged =
        !classStyles.made || classStyles.colors != buttonColors || classStyles.accent != accentColor;
    const bool lookChanged = coloursChanged || classStyles.classic != classic;
    const bool paletteChanged =
        !classStyles.made || classStyles.palette != current || classStyles.palette.resolveMask() != current.resolveMask();
    classStyles.made = true;
    classStyles.colors = buttonColors;
    classStyles.accent = accentColor;
    classStyles.classic = classic;
    classStyles.palette = current;
    if (themed) {
        if (coloursChanged) {
            const ClassColors &tints = tintedClassColors(buttonColors, accentColor);
            std::copy(tints.begin(), tints.end(), std::begin(classStyles.tinted));
        }
        if (lookChanged)
            for (int colorClass = 0; colorClass < ColorClassCount; ++colorClass)
                classStyles.looks[colorClass] = keypadButtonLook(classStyles.tinted[colorClass], classic);
        if (coloursChanged || paletteChanged)
            for (int colorClass = 0; colorClass < ColorClassCount; ++colorClass)
                classStyles.palettes[colorClass] = keypadButtonPalette(current, classStyles.tinted[colorClass]);
    } else if (lookChanged || paletteChanged) {
        // The default look: every class in the palette's colours.
        const KeypadButtonLook look = keypadButtonLook(paletteButtonColors(current), classic);
        std::fill(std::begin(classStyles.looks), std::end(classStyles.looks), look);
    }
    // Each button is drawn in its class's look; tinted buttons take their
    // class's palette, untinted ones keep the keypad's.
    auto restyle = [&](QPushButton *button, int colorClass) {
        const int index = std::clamp(colorClass, 0, ColorClassCount - 1);
        static_cast<LeftToRightButton *>(button)->setDrawnLook(classStyles.looks[index]);
        if (!themed)
            return;
        const QPalette &wanted = classStyles.palettes[index];
        const QPalette &had = button->palette();
        if (had != wanted || had.resolveMask() != wanted.resolveMask())
            button->setPalette(wanted);
    };
    for (auto it = buttonsById.cbegin(); it != buttonsById.cend(); ++it)
        restyle(it.value(), buttonColorClass(it.key()));
    for (qsizetype i = 0; i < customWidgets.size(); ++i)
        restyle(customWidgets[i], i < customButtons.size() ? customButtons[i].colorClass() : 0);
}

KeypadButtonColors Keypad::drawnColors(const QPushButton *target) const
{
    const bool standardButton = std::find(buttonsById.cbegin(), buttonsById.cend(), target) != buttonsById.cend();
    const qsizetype customIndex = customWidgets.indexOf(target);
    if (!standardButton && customIndex < 0)
        return {};
    if (!buttonColors.background.isValid())
        return paletteButtonColors(palette());
    const int colorClass = standardButton ? buttonColorClass(buttonsById.key(const_cast<QPushButton *>(target)))
                           : customIndex < customButtons.size() ? customButtons[customIndex].colorClass()
                                                                : 0;
    return classStyles.tinted[std::clamp(colorClass, 0, ColorClassCount - 1)];
}

void Keypad::setButtonToolTips()
{
    if (custom)
        return;
    for (int value = 0; value < ButtonCount; ++value)
        if (const char *summary = buttonSummarySource(value))
            setButtonSummary(value, QCoreApplication::translate("Keypad", summary));
}

void Keypad::setButtonSummary(int value, const QString &text)
{
    QPushButton *target = buttonsById.value(value);
    if (!target)
        return;
    summaries.insert(target, text);
    // The summary shows in the keypad's own popup, never as a tool tip; a
    // screen reader reads it as the button's description.
    target->setToolTip(QString());
    target->setAccessibleDescription(text);
}

bool Keypad::eventFilter(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QPushButton *>(watched);
    const QString summary = target ? summaries.value(target) : QString();
    if (summary.isEmpty())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::Wheel:
        if (summaryPopup)
            summaryPopup->hide();
        break;
    case QEvent::MouseMove:
        showButtonSummary(summary, target, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::Enter:
        showButtonSummary(summary, target, target->mapToGlobal(target->rect().center()));
        break;
    case QEvent::ToolTip:
        showButtonSummary(summary, target, static_cast<QHelpEvent *>(event)->globalPos());
        return true;
    case QEvent::HoverMove:
        showButtonSummary(summary, target,
                          target->mapToGlobal(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Keypad::showButtonSummary(const QString &text, QWidget *anchor, const QPoint &globalPoint)
{
    if (text.isEmpty() || !anchor)
        return;
    if (!summaryPopup) {
        summaryPopup = Popups::createPopupFrame(this, QStringLiteral("keypadSummaryPopup"),
                                                QStringLiteral("keypadSummaryPopupLabel"), Qt::PlainText,
                                                &summaryLabel, false, QMargins(6, 4, 6, 4));
        applyToolTipTheme();
    }
    Popups::showPopupText(summaryPopup, summaryLabel, text, anchor, globalPoint, popupRadius);
}

void Keypad::setToolTipThemeColors(const QColor &background, const QColor &text, const QColor &border, int radius)
{
    popupBackground = background;
    popupText = text;
    popupBorder = border;
    popupRadius = std::max(radius, 0);
    applyToolTipTheme();
}

void Keypad::applyToolTipTheme()
{
    if (!summaryPopup)
        return;
    Popups::applyPopupTheme(summaryPopup, summaryLabel, this,
                            PopupThemeColors{popupBackground, popupText, popupBorder, popupRadius});
}

void Keypad::handleRadixCharacterChange()
{
    if (custom)
        return;
    if (QPushButton *separator = buttonsById.value(DecimalSeparator))
        separator->setText(currentRadixText());
}

void Keypad::retranslateText()
{
    if (custom)
        return;
    setButtonToolTips();
    handleRadixCharacterChange();
}

void Keypad::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !custom)
        retranslateText();
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyButtonStyles();
}
