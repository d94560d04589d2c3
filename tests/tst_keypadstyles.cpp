// Keypad button styles and theme tints: the style sheet templates, the
// gradient shades and the OKLCH tints against reference colours computed
// with mpmath (tools/gen_keypad_tint_reference.py), and the colour classes
// of custom buttons.
#include "keypad/keypadstyles.h"

#include "appearance/colorutils.h"
#include "customkeypad.h"
#include "keypad/keypad.h"
#include "testhelper.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The reference lines of one kind, split into their fields.
QList<QStringList> referenceLines(const QString &kind)
{
    // Each reference line holds a kind word and then its values, separated by single spaces. A
    // line "shift C D E" asked for with kind "shift" comes back as {C, D, E}, so index 0 is the
    // first value and not the kind.
    QFile file(TestHelper::dataPath(QStringLiteral("keypad_tint_reference.txt")));
    QList<QStringList> lines;
    // An unreadable file gives an empty list and no failure here. tint_data() turns that into a
    // failure by asking for at least ten lines.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        // value(0) gives an empty string where a field is absent, so a blank line is skipped
        // without an index check.
        const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(u' ');
        if (fields.value(0) == kind)
            lines.append(fields.mid(1));
    }
    return lines;
}

// The colours agree to one unit per 8-bit channel (the reference rounds the
// exact value, the code its 16-bit colour).
bool nearlyEqual(const QColor &actual, const QColor &expected)
{
    // #3a3f44 against #3b3e44 passes, since no channel is off by more than one. Alpha is not
    // compared, and an invalid colour reads as 0, 0, 0, so validity has to be checked before
    // calling this.
    return std::abs(actual.red() - expected.red()) <= 1 && std::abs(actual.green() - expected.green()) <= 1
           && std::abs(actual.blue() - expected.blue()) <= 1;
}

// A button styled by the button sheet of colours (Qt's style-sheet engine
// draws it), with its text in the bold default font, down or not.
struct SheetButton {
    // Holds the style sheet, which the button inherits as its child, and owns the button, which is
    // deleted with it. Neither widget is ever shown.
    QWidget holder;
    QPushButton *button;

    // The sheet goes on the holder, not on the button, and setDown() gives the :pressed state
    // without any mouse event.
    SheetButton(const KeypadButtonColors &colors, bool classic, const QString &text, const QSize &size, bool down)
    {
        holder.setStyleSheet(keypadButtonStyleSheet(colors, classic));
        QFont bold;
        bold.setWeight(QFont::Bold);
        button = new QPushButton(text, &holder);
        button->setFont(bold);
        button->setFixedSize(size);
        button->setDown(down);
        holder.resize(size);
        // Qt polishes a widget when it is first shown. This one stays hidden, so the sheet and the
        // resolved font have to be forced in before a test reads font() or style().
        button->ensurePolished();
    }

    // The button as the engine draws it on a transparent image.
    QImage image() const
    {
        // QImage's comparison also takes the format into account, so this must stay the format of
        // the image that paintedButtonMatchesTheSheet() paints.
        QImage drawn(button->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. The margin around the face is never painted, so it
        // must start out transparent for two images to compare equal.
        drawn.fill(Qt::transparent);
        // DrawChildren alone leaves out DrawWindowBackground, which would otherwise fill the
        // margin with the window colour.
        button->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        return drawn;
    }
};

// The order is background and text for normal, then for hover, then for pressed. The hover
// background is lighter than the normal one and the pressed one darker, which the tint test
// expects to survive tinting.
const KeypadButtonColors DarkButton{QColor("#31363b"), QColor("#eff0f1"), QColor("#454c53"),
                                    QColor("#ffffff"), QColor("#25292d"), QColor("#eff0f1")};

} // namespace

// Lets the struct travel as the "colors" column of a data table. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(KeypadButtonColors)

class KeypadStylesTest : public QObject
{
    Q_OBJECT

private slots:
    void styleSheetLooks_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("head");
        QTest::newRow("modern") << false << QStringLiteral("QPushButton { border: none; border-radius: 8px; "
                                                           "margin: 3px; padding: 3px; background-color: #31363b;");
        QTest::newRow("classic") << true << QStringLiteral("QPushButton { border: none; border-radius: 3px; "
                                                           "margin: 1px; padding: 1px; background-color: #31363b;");
    }

    // Each later check spans the end of one state's rule and the start of the next, so the order
    // normal, hover, pressed is fixed as well. The gradient between background and text colour is
    // left to gradientBackground().
    void styleSheetLooks()
    {
        QFETCH(bool, classic);
        QFETCH(QString, head);
        const QString sheet = keypadButtonStyleSheet(DarkButton, classic);
        QVERIFY2(sheet.startsWith(head), qPrintable(sheet));
        // Every state carries its gradient and its text colour.
        QVERIFY(sheet.contains(QStringLiteral(" color: #eff0f1;}QPushButton:hover { border: none; "
                                              "background-color: #454c53;")));
        // The #ffffff before the brace is the hover text colour, closing the hover rule. The
        // pressed rule begins after it.
        QVERIFY(sheet.contains(QStringLiteral(" color: #ffffff;}QPushButton:pressed { border: none; "
                                              "background-color: #25292d;")));
        QVERIFY(sheet.endsWith(QStringLiteral(" color: #eff0f1;}")));
    }

    // The gradient runs from top to bottom around the flat colour: #31363b gains 9 in each channel
    // at the top (49, 54, 59 to 58, 63, 68, or #3a3f44) and loses 9 at the bottom (40, 45, 50, or
    // #282d32).
    void gradientBackground()
    {
        // The shades come from the reference file's shift lines for #31363b.
        QCOMPARE(keypadButtonBackground(QColor("#31363b")),
                 QStringLiteral(" background-color: #31363b; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
                                "y2: 1, stop: 0 #3a3f44, stop: 1 #282d32);"));
    }

    // Button and ButtonText give the normal pair, Highlight and HighlightedText the hover pair,
    // and Mid the pressed background. The pressed text expected is #eff0f1, which is set here only
    // as ButtonText.
    void paletteSheet()
    {
        QPalette palette;
        palette.setColor(QPalette::Button, QColor("#31363b"));
        palette.setColor(QPalette::ButtonText, QColor("#eff0f1"));
        palette.setColor(QPalette::Highlight, QColor("#454c53"));
        palette.setColor(QPalette::HighlightedText, QColor("#ffffff"));
        palette.setColor(QPalette::Mid, QColor("#25292d"));
        QCOMPARE(paletteButtonStyleSheet(palette, true), keypadButtonStyleSheet(DarkButton, true));
    }

    void shiftedLightness_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<double>("delta");
        QTest::addColumn<QString>("expected");
        for (const QStringList &f : referenceLines(QStringLiteral("shift")))
            QTest::addRow("%s %s", qPrintable(f[0]), qPrintable(f[1])) << f[0] << f[1].toDouble() << f[2];
        // A null string makes an invalid QColor. The empty expected name tells shiftedLightness()
        // to check for invalidity instead of comparing channels.
        QTest::newRow("invalid stays invalid") << QString() << 0.035 << QString();
    }

    void shiftedLightness()
    {
        QFETCH(QString, colour);
        QFETCH(double, delta);
        QFETCH(QString, expected);
        const QColor shifted = shiftLightness(QColor(colour), delta);
        // This case has to leave before nearlyEqual(), which would take an invalid colour for
        // black.
        if (expected.isEmpty()) {
            QVERIFY(!shifted.isValid());
            return;
        }
        QVERIFY2(nearlyEqual(shifted, QColor(expected)), qPrintable(shifted.name() + QStringLiteral(" vs ") + expected));
    }

    void tint_data()
    {
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("expected");
        const QList<QStringList> lines = referenceLines(QStringLiteral("tint"));
        // Without this a missing or shortened reference file would leave few rows or none, and the
        // tint would go largely untested.
        QVERIFY(lines.size() >= 10);
        // The fields are accent, colour, reference, percent and expected colour, in the order of
        // the columns above.
        for (const QStringList &f : lines)
            QTest::addRow("%s on %s ref %s %s%%", qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[2]),
                          qPrintable(f[3]))
                << f[0] << f[1] << f[2] << f[3].toInt() << f[4];
    }

    void tint()
    {
        QFETCH(QString, accent);
        QFETCH(QString, colour);
        QFETCH(QString, reference);
        QFETCH(int, percent);
        QFETCH(QString, expected);
        const QColor tinted = tintTowardAccent(QColor(accent), QColor(colour), QColor(reference), percent);
        QVERIFY2(nearlyEqual(tinted, QColor(expected)), qPrintable(tinted.name() + QStringLiteral(" vs ") + expected));
    }

    void tintWithInvalidInputGivesTheColour_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("reference");
        QTest::newRow("invalid accent") << QColor() << QColor("#31363b");
        QTest::newRow("invalid reference") << QColor("#3daee9") << QColor();
    }

    void tintWithInvalidInputGivesTheColour()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, reference);
        // The comparison is exact, without the one-unit tolerance: with an invalid accent or
        // reference the colour has to come back untouched, even at 50 percent.
        QCOMPARE(tintTowardAccent(accent, QColor("#454c53"), reference, 50), QColor("#454c53"));
    }

    // Colour class 3 is the one customColorClass_data() expects for the evaluate button. The
    // contrast limit of 4.5 is WCAG's minimum for normal text. DarkButton's light text falls short
    // of it on a background this close to the accent, so the text has to change along with the
    // background.
    void tintedEvaluateButtonTakesTheAccentHue()
    {
        const QColor accent("#3daee9");
        const KeypadButtonColors tinted = tintedButtonColors(DarkButton, accent, 3);
        const OklchColor a = ColorUtils::toOklch(accent);
        const OklchColor b = ColorUtils::toOklch(DarkButton.background);
        const OklchColor t = ColorUtils::toOklch(tinted.background);
        // The plain difference does not wrap round the hue circle. That is enough for this blue,
        // whose hue lies far from where the circle closes; a red accent could need a wrapped
        // difference.
        QVERIFY(std::abs(t.hue - a.hue) < 0.5);
        // The background's lightness moves nine tenths of the way to the accent's: from 0.3
        // towards 0.7 it would reach 0.3 + 0.9 * 0.4 = 0.66.
        QVERIFY(std::abs(t.lightness - (b.lightness + 0.9 * (a.lightness - b.lightness))) < 0.005);
        // Every text reads on its tinted background.
        for (const auto &[text, background] : {std::pair{tinted.foreground, tinted.background},
                                               std::pair{tinted.hoverForeground, tinted.hoverBackground},
                                               std::pair{tinted.pressedForeground, tinted.pressedBackground}})
            QVERIFY(ColorUtils::contrastRatio(text, background) >= 4.5);
        // The hover shade stays lighter than the normal one, the pressed darker.
        QVERIFY(ColorUtils::toOklch(tinted.hoverBackground).lightness > t.lightness);
        QVERIFY(ColorUtils::toOklch(tinted.pressedBackground).lightness < t.lightness);
    }

    void untintedClassesAndAccents_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<int>("colorClass");
        // The class is one that is tinted with a valid accent, so only the invalid accent can keep
        // the colours as they are.
        QTest::newRow("invalid accent keeps the foregrounds too") << QColor() << 3;
        QTest::newRow("class 0") << QColor("#3daee9") << 0;
    }

    void untintedClassesAndAccents()
    {
        QFETCH(QColor, accent);
        QFETCH(int, colorClass);
        // The whole struct is compared, so a text colour recomputed for contrast would fail here
        // even if the backgrounds were kept.
        QVERIFY(tintedButtonColors(DarkButton, accent, colorClass) == DarkButton);
    }

    void buttonColorsSetTheSheetOnce()
    {
        QPushButton button;
        int sheetChanges = 0;
        // A style sheet change reaches the button as a StyleChange event.
        struct Counter : QObject {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::StyleChange)
                    ++*count;
                // Returning false passes the event on, so the button still handles its style
                // change while it is counted.
                return false;
            }
        } counter(&sheetChanges);
        button.installEventFilter(&counter);
        applyButtonColors(&button, button.palette(), DarkButton, false);
        // Qt may send more than one StyleChange for a single sheet, so the count is remembered and
        // not assumed to be 1.
        const int afterFirst = sheetChanges;
        QVERIFY(afterFirst >= 1);
        // The palette passed now already carries the colours of the first call. The same colours
        // must still be recognised and the sheet left alone.
        applyButtonColors(&button, button.palette(), DarkButton, false);
        QCOMPARE(sheetChanges, afterFirst);
        QCOMPARE(button.styleSheet(), keypadButtonStyleSheet(DarkButton, false));
        // All three groups are checked because a palette keeps separate colours for each, and a
        // disabled or inactive button would otherwise fall back to others.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(button.palette().color(group, QPalette::Button), DarkButton.background);
            QCOMPARE(button.palette().color(group, QPalette::WindowText), DarkButton.foreground);
        }
        // A null button must be accepted and do nothing; the check is simply that the call
        // returns.
        applyButtonColors(nullptr, button.palette(), DarkButton, false);
    }

    // paintKeypadButton draws the pixels the button sheet draws, in both
    // looks, at square and wide sizes, normal and pressed, for dark and
    // light colours (one with an alpha the sheet's names leave out).
    void paintedButtonMatchesTheSheet_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("down");
        QTest::addColumn<KeypadButtonColors>("colors");
        // QColor::name() gives #e0e0e0 for the colour with alpha 128. The pressed text is red
        // while the normal one is dark, so a pressed row also shows whether the text colour
        // follows the state.
        const KeypadButtonColors light{QColor("#f2f2f2"), QColor("#202020"), QColor(224, 224, 224, 128),
                                       QColor("#000000"), QColor("#c8c8c8"), QColor("#c0392b")};
        QTest::newRow("modern square digit") << false << QSize(58, 58) << QStringLiteral("7") << false << DarkButton;
        QTest::newRow("modern square arccos pressed")
            << false << QSize(58, 58) << QStringLiteral("arccos") << true << DarkButton;
        QTest::newRow("modern light bracket") << false << QSize(40, 40) << QStringLiteral("(") << false << light;
        QTest::newRow("modern light pressed") << false << QSize(40, 40) << QStringLiteral("=") << true << light;
        // With the classic margin and padding of 1 px each, 47 x 21 leaves 43 x 17 for the text.
        // The modern 58 x 58 loses 6 px on every side and leaves 46 x 46.
        QTest::newRow("classic wide DEL") << true << QSize(47, 21) << QStringLiteral("DEL") << false << DarkButton;
        QTest::newRow("classic wide pressed") << true << QSize(47, 21) << QStringLiteral("log10") << true << light;
    }

    void paintedButtonMatchesTheSheet()
    {
        QFETCH(bool, classic);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(bool, down);
        QFETCH(KeypadButtonColors, colors);
        const SheetButton sheet(colors, classic, text, size, down);
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is compared.
            QPainter painter(&painted);
            // The font is taken from the polished button, since any difference in family, size or
            // weight would change the pixels of the text.
            painter.setFont(sheet.button->font());
            paintKeypadButton(&painter, QRect(QPoint(0, 0), size), keypadButtonLook(colors, classic),
                              down ? KeypadButtonState::Pressed : KeypadButtonState::Normal, text,
                              Qt::TextShowMnemonic);
        }
        // Every pixel must match, antialiased corners and text included; there is no tolerance. A
        // change to the shape in the sheet therefore needs the same change in the painting code.
        QCOMPARE(painted, sheet.image());
    }

    // The hovered state draws the hover colours of the same shape: the
    // pressed drawing of colours whose pressed shades are the hover ones.
    void hoveredButtonTakesTheHoverColours()
    {
        // The normal pair stays that of DarkButton and the hover pair is repeated in the pressed
        // place. The pressed drawing is the one paintedButtonMatchesTheSheet() checks against Qt,
        // so the hover drawing is tied to Qt through it.
        const KeypadButtonColors hoverAsPressed{DarkButton.background, DarkButton.foreground,
                                                DarkButton.hoverBackground, DarkButton.hoverForeground,
                                                DarkButton.hoverBackground, DarkButton.hoverForeground};
        auto draw = [](const KeypadButtonColors &colors, KeypadButtonState state) {
            QImage image(QSize(58, 58), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintKeypadButton(&painter, image.rect(), keypadButtonLook(colors, false), state, QStringLiteral("7"),
                              Qt::TextShowMnemonic);
            return image;
        };
        QCOMPARE(draw(DarkButton, KeypadButtonState::Hovered), draw(hoverAsPressed, KeypadButtonState::Pressed));
        // Needed beside the comparison above: both colour sets share their normal pair, so code
        // that ignored the state and always drew the normal look would pass that one.
        QVERIFY(draw(DarkButton, KeypadButtonState::Hovered) != draw(DarkButton, KeypadButtonState::Normal));
    }

    // A button's size around its contents is what Qt's style sheets give a
    // tool button under the button sheet.
    void buttonSizeMatchesTheSheet_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QSize>("contents");
        QTest::newRow("modern") << false << QSize(40, 14);
        QTest::newRow("modern tall") << false << QSize(10, 30);
        QTest::newRow("classic") << true << QSize(37, 17);
        QTest::newRow("classic wide") << true << QSize(60, 22);
    }

    void buttonSizeMatchesTheSheet()
    {
        QFETCH(bool, classic);
        QFETCH(QSize, contents);
        const SheetButton sheet(DarkButton, classic, QStringLiteral("7"), QSize(58, 58), false);
        QStyleOptionButton option;
        option.initFrom(sheet.button);
        // The expected size is asked of the style sheet engine at run time, not written as
        // numbers, so it includes whatever the engine itself adds for a tool button. The button is
        // passed along because the engine finds the sheet's rules by widget.
        QCOMPARE(keypadButtonSizeFromContents(contents, classic),
                 sheet.button->style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, sheet.button));
    }

    // Class 1 is for digits and decimal separators, 2 for a single operator sign, 3 for evaluating
    // and 0 for everything else.
    void customColorClass_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colorClass");
        const int insert = CustomKeypadButton::InsertText;
        // Surrounding spaces do not count, so " + " is still one operator sign, while "++" in the
        // next row is two characters and falls to class 0.
        QTest::newRow("spaced plus") << insert << QStringLiteral(" + ") << 2;
        QTest::newRow("two pluses") << insert << QStringLiteral("++") << 0;
        QTest::newRow("digit") << insert << QStringLiteral("7") << 1;
        QTest::newRow("dot") << insert << QStringLiteral(".") << 1;
        QTest::newRow("comma") << insert << QStringLiteral(",") << 1;
        QTest::newRow("minus sign") << insert << QStringLiteral("\u2212") << 2;
        QTest::newRow("hyphen minus") << insert << QStringLiteral("-") << 2;
        QTest::newRow("times") << insert << QStringLiteral("\u00D7") << 2;
        QTest::newRow("middle dot") << insert << QStringLiteral("\u00B7") << 2;
        QTest::newRow("asterisk") << insert << QStringLiteral("*") << 2;
        QTest::newRow("division sign") << insert << QStringLiteral("\u00F7") << 2;
        QTest::newRow("slash") << insert << QStringLiteral("/") << 2;
        // The fullwidth form counts as the same operator as the ASCII plus.
        QTest::newRow("fullwidth plus") << insert << QStringLiteral("\uFF0B") << 2;
        QTest::newRow("function") << insert << QStringLiteral("sin(") << 0;
        QTest::newRow("letter") << insert << QStringLiteral("x") << 0;
        // The action decides before the text: "7" would be class 1 on an inserting button but is
        // ignored here.
        QTest::newRow("backspace") << int(CustomKeypadButton::Backspace) << QStringLiteral("7") << 0;
        QTest::newRow("clear") << int(CustomKeypadButton::ClearExpression) << QString() << 0;
        QTest::newRow("evaluate") << int(CustomKeypadButton::EvaluateExpression) << QString() << 3;
    }

    void customColorClass()
    {
        QFETCH(int, action);
        QFETCH(QString, text);
        QFETCH(int, colorClass);
        // The extra parentheses are required. The preprocessor does not treat braces as grouping,
        // so the commas of the initialiser would otherwise split it into several macro arguments.
        QCOMPARE((Keypad::CustomButton{QStringLiteral("b"), text, action, 0, 0}.colorClass()), colorClass);
    }
};

// The .moc include below has to stay, because a class with Q_OBJECT defined in a .cpp file gets
// its meta-object code only that way.
QUARK_TEST_MAIN(KeypadStylesTest)
#include "tst_keypadstyles.moc"
