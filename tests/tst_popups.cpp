// Popup frames: placement on the screen, rounded shapes (mask on opaque
// windows, painted corners on translucent ones), the switch between themed
// and native looks, the style sheets written out by hand, and the names of
// a message shortened to a width.
#include "popups/popups.h"

#include "testhelper.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTreeWidget>

namespace {

// The four values differ, so a sheet or palette that mixes up background, text, border or radius
// can't pass by accident.
const PopupThemeColors Themed{QColor(0x11, 0x22, 0x33), QColor(0xdd, 0xee, 0xff), QColor(0x44, 0x55, 0x66), 8};

// Member order matters here: the initializer of frame takes the addresses of anchor and label, so
// both must be declared before it. Were label declared after frame, its own nullptr initializer
// would run last and wipe the pointer that createPopupFrame had stored.
struct Popup {
    QWidget anchor;
    QLabel *label = nullptr;
    PopupFrame *frame = Popups::createPopupFrame(&anchor, QStringLiteral("tip"), QStringLiteral("tipLabel"),
                                                 Qt::PlainText, &label, true, QMargins(6, 4, 6, 4));
};

} // namespace

// Lets PopupColors travel as a test data column in listPopupFallbacks. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(PopupColors)

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void createdFrame()
    {
        Popup p;
        // The label comes back through the out parameter; the checks below dereference it, so a
        // null must stop the test here.
        QVERIFY(p.label);
        // Qt::ToolTip is made of several bits and shares one with Qt::Window, so the masked flags
        // are compared with the whole value. A plain non-zero test would also accept an ordinary
        // window.
        QCOMPARE(p.frame->windowFlags() & (Qt::ToolTip | Qt::FramelessWindowHint),
                 Qt::ToolTip | Qt::FramelessWindowHint);
        QCOMPARE(p.frame->objectName(), QStringLiteral("tip"));
        QCOMPARE(p.label->objectName(), QStringLiteral("tipLabel"));
        QCOMPARE(p.frame->layout()->contentsMargins(), QMargins(6, 4, 6, 4));
        QVERIFY(p.frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(p.label->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(p.frame->testAttribute(Qt::WA_ShowWithoutActivating));
        // Creation leaves the frame hidden; in these tests it is showPopupText that brings it up.
        QVERIFY(!p.frame->isVisible());
    }

    // The popup goes 12 right of and 18 below the point: (100, 100) gives (112, 118). An axis that
    // lacks room flips to the other side of the point, and what still sticks out is clamped. The
    // rows with fixed numbers need a screen whose available area holds x 112 to 231 and y 118 to
    // 157.
    void onScreenPosition_data()
    {
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(120, 40);
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room to the right and below") << QPoint(100, 100) << QPoint(112, 118);
        // The x axis flips alone: the popup ends 12 left of the point. With a.right() at 1919 the
        // point is at 1914 and x becomes 1914 - 120 - 12 = 1782, while y keeps the usual 118.
        QTest::newRow("5 px from the right edge")
            << QPoint(a.right() - 5, 100) << QPoint(a.right() - 5 - size.width() - 12, 118);
        // The y axis flips alone, to a.bottom() - 10 - 40 - 18, which is 68 above the bottom edge.
        QTest::newRow("near the bottom edge")
            << QPoint(100, a.bottom() - 10) << QPoint(112, a.bottom() - 10 - size.height() - 18);
        QTest::newRow("bottom-right corner")
            << QPoint(a.right() - 2, a.bottom() - 2)
            << QPoint(a.right() - 2 - size.width() - 12, a.bottom() - 2 - size.height() - 18);
        // The offset leads to a.left() - 488, still outside, so x is raised to the left edge. The
        // next row does the same for y, from a.top() - 482.
        QTest::newRow("left of the screen, clamped") << QPoint(a.left() - 500, 100) << QPoint(a.left(), 118);
        QTest::newRow("above the screen, clamped") << QPoint(100, a.top() - 500) << QPoint(112, a.top());
    }

    void onScreenPosition()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QWidget anchor;
        // The size has to stay equal to the one in onScreenPosition_data, since the expected
        // points are computed from it.
        QCOMPARE(Popups::onScreenPosition(&anchor, point, QSize(120, 40)), expected);
    }

    void wideTooLargePopupStaysAtTheLeftEdge()
    {
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget anchor;
        // At twice the screen's width the popup fits on neither side of the point, and flipping
        // would put x far below zero. The left edge must win, so that the start of the text stays
        // readable.
        const QPoint at = Popups::onScreenPosition(&anchor, QPoint(50, 50), QSize(a.width() * 2, 10));
        QCOMPARE(at.x(), a.left());
    }

    void roundedShape_data()
    {
        QTest::addColumn<bool>("translucent");
        QTest::newRow("opaque: rounded mask") << false;
        QTest::newRow("translucent: painted corners") << true;
    }

    void roundedShape()
    {
        QFETCH(bool, translucent);
        QWidget w(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        // Translucency must be set before enableSmoothCorners, because it decides between the two
        // ways of rounding: a mask on the window or a painter object.
        w.setAttribute(Qt::WA_TranslucentBackground, translucent);
        w.resize(100, 40);
        Popups::enableSmoothCorners(&w, 8);
        Popups::setSmoothCornerRadius(&w, 8);
        // The painter is looked up by its object name among the direct children, so renaming it or
        // parenting it elsewhere breaks this test.
        QObject *painter = w.findChild<QObject *>(QStringLiteral("quarkulatorSmoothCornerPainter"),
                                                  Qt::FindDirectChildrenOnly);
        if (translucent) {
            QVERIFY(painter);
            // An empty region from mask() means that no mask is set. On a translucent window a
            // mask would cut the smooth edge into hard steps.
            QVERIFY(w.mask().isEmpty());
            // An automatic fill would paint the full rectangle, square corners included, beneath
            // the rounded shape.
            QVERIFY(!w.autoFillBackground());
            QCOMPARE(w.property("quarkulatorSmoothCornerRadius").toInt(), 8);
            // Enabling again adds no second painter.
            Popups::enableSmoothCorners(&w, 8);
            QCOMPARE(w.findChildren<QObject *>(QStringLiteral("quarkulatorSmoothCornerPainter")).size(), 1);
        } else {
            QVERIFY(!painter);
            QVERIFY(w.autoFillBackground());
            // The widget is 100 by 40, so its last pixel is (99, 39). Opposite corners must be cut
            // away, while the centre and the middles of the top and left edges stay: with radius 8
            // the curve ends long before x = 50 or y = 20.
            const QRegion mask = w.mask();
            QVERIFY(!mask.isEmpty());
            QVERIFY(!mask.contains(QPoint(0, 0)));
            QVERIFY(!mask.contains(QPoint(99, 39)));
            QVERIFY(mask.contains(QPoint(50, 20)));
            QVERIFY(mask.contains(QPoint(50, 0)));
            QVERIFY(mask.contains(QPoint(0, 20)));
        }
    }

    void paintedCornersShowBase()
    {
        QWidget w(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        w.setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = w.palette();
        // An unusual Base colour shows that the painter reads the widget's palette and not some
        // default.
        palette.setColor(QPalette::Base, QColor(0x33, 0x66, 0x99));
        w.setPalette(palette);
        w.resize(60, 30);
        Popups::enableSmoothCorners(&w, 8);
        const QImage image = w.grab().toImage();
        // QColor::rgb() reports full opacity whatever the pixel holds, so this compares the colour
        // alone.
        QCOMPARE(image.pixelColor(30, 15).rgb(), QColor(0x33, 0x66, 0x99).rgb());
        // With radius 8 the centre of pixel (0, 0) lies about 10.6 from the arc's centre at (8,
        // 8), well outside the curve. The limit of 128 leaves room for antialiasing.
        QVERIFY(image.pixelColor(0, 0).alpha() < 128);
    }

    // Native, themed, native again: mask, opacity and margins come back.
    void themedBackToNative()
    {
        Popup p;
        // The frame gets a fixed size first, so that the masks taken before and after the round
        // trip describe the same rectangle.
        p.frame->resize(80, 30);
        // Default-constructed colours select the native look. The mask, opacity and margins
        // recorded next are the reference for the last step.
        Popups::applyPopupTheme(p.frame, p.label, nullptr, PopupThemeColors());
        QVERIFY(Popups::isNativeToolTip(p.frame));
        const QRegion nativeMask = p.frame->mask();
        const qreal nativeOpacity = p.frame->windowOpacity();
        const QMargins nativeMargins = p.frame->layout()->contentsMargins();
        const int frameWidth = p.frame->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, p.frame);
        // The left margin is one pixel larger than the others: a frame width of 1 gives 3, 2, 2,
        // 2.
        QCOMPARE(nativeMargins, QMargins(frameWidth + 2, frameWidth + 1, frameWidth + 1, frameWidth + 1));
        QCOMPARE(p.frame->palette().color(QPalette::Window), Popups::nativeToolTipPalette().color(QPalette::Window));

        Popups::applyPopupTheme(p.frame, p.label, nullptr, Themed);
        QVERIFY(!Popups::isNativeToolTip(p.frame));
        // The property must be gone, not merely false: reading an unset dynamic property yields an
        // invalid QVariant.
        QVERIFY(!p.frame->property("quarkulatorNativeToolTip").isValid());
        // The margins passed to createPopupFrame return here, so the native look must not lose
        // them when it sets its own.
        QCOMPARE(p.frame->layout()->contentsMargins(), QMargins(6, 4, 6, 4));
        QCOMPARE(p.frame->windowOpacity(), 1.0);
        QVERIFY(!p.frame->mask().isEmpty());
        QCOMPARE(p.frame->palette().color(QPalette::Window), Themed.background);
        QCOMPARE(p.label->palette().color(QPalette::WindowText), Themed.text);

        // Back to native: whatever the themed pass changed has to be undone. A style sheet left
        // behind would go on overriding the native palette.
        Popups::applyPopupTheme(p.frame, p.label, nullptr, PopupThemeColors());
        QCOMPARE(p.frame->mask(), nativeMask);
        QCOMPARE(p.frame->windowOpacity(), nativeOpacity);
        QCOMPARE(p.frame->layout()->contentsMargins(), nativeMargins);
        QVERIFY(p.frame->styleSheet().isEmpty());
    }

    void themedSheet()
    {
        Popup p;
        Popups::applyPopupTheme(p.frame, p.label, nullptr, Themed);
        // The sheet is compared character by character, spacing included. Its #tip and #tipLabel
        // selectors match the object names given to createPopupFrame, so the rules reach these two
        // widgets and not other frames or labels.
        QCOMPARE(p.frame->styleSheet(),
                 QStringLiteral("QFrame#tip { background: #112233; color: #ddeeff; border: 1px solid #445566; "
                                "border-radius: 8px;}QLabel#tipLabel { background: transparent; color: #ddeeff;}"));
    }

    void fallbackColours()
    {
        Popup p;
        QWidget source;
        QPalette palette = source.palette();
        // A colour unlikely to occur in any system palette, so finding it in the sheet proves that
        // the text came from the source widget.
        palette.setColor(QPalette::ToolTipText, QColor(0x01, 0x02, 0x03));
        source.setPalette(palette);
        // Three fallbacks at once: the invalid text colour becomes the source's ToolTipText,
        // #010203; the invalid border takes the background, #112233; and the radius of -4 is
        // raised to 0.
        Popups::applyPopupTheme(p.frame, p.label, &source,
                                PopupThemeColors{QColor(0x11, 0x22, 0x33), QColor(), QColor(), -4});
        QCOMPARE(p.frame->styleSheet(),
                 QStringLiteral("QFrame#tip { background: #112233; color: #010203; border: 1px solid #112233; "
                                "border-radius: 0px;}QLabel#tipLabel { background: transparent; color: #010203;}"));
        // A radius of 0 leaves square corners, so no mask is needed.
        QVERIFY(p.frame->mask().isEmpty());
    }

    // The border of an invalid colour is drawn in the background colour.
    void invalidBorderDrawsBackground()
    {
        Popup p;
        // The radius is 0 so that no curve touches the sampled pixels.
        Popups::applyPopupTheme(p.frame, p.label, nullptr,
                                PopupThemeColors{QColor(0x11, 0x22, 0x33), QColor(0xdd, 0xee, 0xff), QColor(), 0});
        Popups::showPopupText(p.frame, p.label, QStringLiteral("1.5"), &p.anchor, QPoint(100, 100), 0);
        QVERIFY(p.frame->isVisible());
        const QImage image = p.frame->grab().toImage();
        const QRgb background = QColor(0x11, 0x22, 0x33).rgb();
        // Row 0 and column 0 are the one-pixel border, sampled at mid-edge. Row 2 lies inside the
        // border but above the text, which the top margin of 4 keeps lower, so all three must show
        // the same colour.
        QCOMPARE(image.pixel(image.width() / 2, 0), background);
        QCOMPARE(image.pixel(0, image.height() / 2), background);
        QCOMPARE(image.pixel(image.width() / 2, 2), background);
    }

    void emptyTextShowsNothing()
    {
        Popup p;
        p.label->setText(QStringLiteral("before"));
        Popups::showPopupText(p.frame, p.label, QString(), &p.anchor, QPoint(10, 10), 8);
        QVERIFY(!p.frame->isVisible());
        // The old text survives, so an empty string must be turned away before the label is
        // touched.
        QCOMPARE(p.label->text(), QStringLiteral("before"));
        // A null anchor also shows nothing, even with text to show.
        Popups::showPopupText(p.frame, p.label, QStringLiteral("x"), nullptr, QPoint(10, 10), 8);
        QVERIFY(!p.frame->isVisible());
    }

    void shownTextIsPlacedAndSized()
    {
        Popup p;
        Popups::applyPopupTheme(p.frame, p.label, nullptr, Themed);
        Popups::showPopupText(p.frame, p.label, QStringLiteral("Current result: 42"), &p.anchor, QPoint(100, 100), 8);
        QVERIFY(p.frame->isVisible());
        QCOMPARE(p.label->text(), QStringLiteral("Current result: 42"));
        // The frame is sized to its new content, then placed with the same 12 and 18 offsets as in
        // onScreenPosition.
        QCOMPARE(p.frame->size(), p.frame->sizeHint());
        QCOMPARE(p.frame->pos(), QPoint(112, 118));
    }

    void frameSheet()
    {
        // The selector goes in unchanged and a negative radius becomes 0px. Unlike the themed
        // popup sheet, this one writes background-color, not background.
        QCOMPARE(Popups::frameStyleSheet(QStringLiteral("QLabel#state"), QColor(0x010203), QColor(0x040506),
                                         QColor(0x070809), -1),
                 QStringLiteral("QLabel#state { background-color: #010203; color: #040506; border: 1px solid "
                                "#070809; border-radius: 0px;}"));
        QCOMPARE(Popups::frameStyleSheet(QStringLiteral("QFrame"), QColor(0x010203), QColor(0x040506),
                                         QColor(0x070809), 8),
                 QStringLiteral("QFrame { background-color: #010203; color: #040506; border: 1px solid "
                                "#070809; border-radius: 8px;}"));
    }

    // The fallback chains: selection takes hover, then background; selection text takes hover
    // text, then text; the accent is hover, then background; a missing border takes the
    // background. In the second row selection is therefore #303030 on the hover colour's account,
    // while the border drops to #101010.
    void listPopupFallbacks_data()
    {
        QTest::addColumn<PopupColors>("colors");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("selectionText");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("border");
        const QColor bg(0x101010), fg(0xf0f0f0), hover(0x303030), hoverText(0xa0a0a0), sel(0x505050),
            selText(0xb0b0b0), border(0x707070);
        QTest::newRow("all given") << PopupColors{bg, fg, hover, hoverText, sel, selText, border, 6}
                                   << "#505050" << "#b0b0b0" << "#303030" << "#707070";
        QTest::newRow("selection from hover") << PopupColors{bg, fg, hover, hoverText, {}, {}, {}, 6}
                                              << "#303030" << "#a0a0a0" << "#303030" << "#101010";
        QTest::newRow("only background and text") << PopupColors{bg, fg, {}, {}, {}, {}, {}, 6}
                                                  << "#101010" << "#f0f0f0" << "#101010" << "#101010";
    }

    void listPopupFallbacks()
    {
        QFETCH(PopupColors, colors);
        QFETCH(QString, selection);
        QFETCH(QString, selectionText);
        QFETCH(QString, accent);
        QFETCH(QString, border);
        QTreeWidget tree;
        Popups::treePopupStyleSheet(&tree, colors);
        const QString sheet = tree.styleSheet();
        // Only the start of the sheet is fixed. The selection colours appear twice, in the
        // widget's own rule and in the one for selected items, because arg() replaces every
        // occurrence of a marker.
        QVERIFY(sheet.startsWith(QStringLiteral("QTreeWidget { background: #101010; color: #f0f0f0; "
                                                "selection-background-color: %1; selection-color: %2; "
                                                "border: 1px solid %3; border-radius: 6px;}QTreeWidget::item:selected "
                                                "{ background: %1; color: %2;}")
                                     .arg(selection, selectionText, border)));
        // The scroll bar handle follows the hover colour, not the selection: in the first row that
        // is #303030 although the selection is #505050.
        QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:vertical { background: %1;").arg(accent)));
        QCOMPARE(tree.viewport()->palette().color(QPalette::Highlight).name(), selection);
        QCOMPARE(tree.viewport()->cursor().shape(), Qt::PointingHandCursor);
    }

    void listPopupNativeLook()
    {
        QTreeWidget tree;
        // Themed first, so that the native call after it has a style sheet to remove.
        Popups::treePopupStyleSheet(&tree, PopupColors{{0x101010}, {0xf0f0f0}, {}, {}, {}, {}, {}, 4});
        Popups::treePopupStyleSheet(&tree, PopupColors());
        QVERIFY(tree.styleSheet().isEmpty());
        QCOMPARE(tree.palette().color(QPalette::Base), QApplication::palette(&tree).color(QPalette::Base));
        // The hand cursor belongs to both looks and must survive the change.
        QCOMPARE(tree.cursor().shape(), Qt::PointingHandCursor);
    }

    void nativePaletteIsComplete()
    {
        const QPalette p = Popups::nativeToolTipPalette();
        // All three colour groups are checked, since a palette filled for the active group alone
        // would change its look in an inactive or disabled window.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(p.color(g, QPalette::Window), p.color(g, QPalette::ToolTipBase));
            QCOMPARE(p.color(g, QPalette::WindowText), p.color(g, QPalette::ToolTipText));
            QCOMPARE(p.color(g, QPalette::Text), p.color(g, QPalette::ToolTipText));
        }
        // Every brush counts as set, so nothing is inherited from a parent.
        QWidget parent;
        QPalette red = parent.palette();
        // Red would show through in the child if the native palette left its Window brush unset,
        // because Qt fills unset brushes from the parent.
        red.setColor(QPalette::Window, Qt::red);
        parent.setPalette(red);
        QWidget child(&parent);
        child.setPalette(p);
        QCOMPARE(child.palette().color(QPalette::Window), p.color(QPalette::Window));
        // The tool-tip colours read with the application's polarity.
        const QPalette app = QApplication::palette();
        // Compares direction, not colours: on a light theme both sides are false, on a dark one
        // both are true. A mismatch would mean light tool tips in a dark application, or the
        // reverse.
        QCOMPARE(p.color(QPalette::ToolTipBase).lightnessF() < p.color(QPalette::ToolTipText).lightnessF(),
                 app.color(QPalette::Window).lightnessF() < app.color(QPalette::WindowText).lightnessF());
    }

    // Names in bold are shortened in the middle to the width in the bold
    // font; the rest of the message stays as it was.
    void boldNamesFitTheWidth_data()
    {
        // Long enough to overflow in practically any font: even at one pixel a letter it needs
        // 5000 pixels against the 200 allowed.
        const QString longName = QString(5000, QLatin1Char('x'));
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("names"); // the bold names expected, "…" marking a shortened one
        QTest::newRow("short name") << QStringLiteral("<b>foo</b>: unknown function or variable") << 200
                                    << QStringList{QStringLiteral("foo")};
        QTest::newRow("long name") << QStringLiteral("<b>%1</b>: unknown function or variable").arg(longName) << 200
                                   << QStringList{QStringLiteral("…")};
        QTest::newRow("long name in a usage")
            << QStringLiteral("<b>%1</b>(x; y)").arg(longName) << 120 << QStringList{QStringLiteral("…")};
        // Each name is fitted on its own: the short one stays whole although its neighbour is cut.
        QTest::newRow("a short and a long name")
            << QStringLiteral("<b>f</b>: <b>%1</b>: unknown function or variable").arg(longName) << 200
            << QStringList{QStringLiteral("f"), QStringLiteral("…")};
        // The entity must be decoded for measuring and escaped again in the result; a bare & would
        // corrupt the markup.
        QTest::newRow("entities kept escaped")
            << QStringLiteral("<b>a&amp;%1</b>: error").arg(longName) << 200 << QStringList{QStringLiteral("a&…")};
        // A width of 0 means no limit, so the name comes back in full.
        QTest::newRow("no room given") << QStringLiteral("<b>%1</b>: error").arg(longName) << 0
                                       << QStringList{longName};
        QTest::newRow("no bold name") << QStringLiteral("%1: error").arg(longName) << 200 << QStringList{};
    }

    void boldNamesFitTheWidth()
    {
        QFETCH(QString, message);
        QFETCH(int, width);
        QFETCH(QStringList, names);
        QFont bold = QApplication::font();
        // The names are measured in bold, as they are drawn; regular metrics would usually come
        // out narrower and let a name overflow.
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const QString fitted = Popups::fitBoldNames(message, QApplication::font(), width);
        // The lazy match ends at the nearest closing tag. A greedy one would join the two names of
        // a message into one span.
        static const QRegularExpression span(QStringLiteral("<b>(.*?)</b>"));
        // The text around the names is the message's own.
        QString around = fitted;
        // Emptying the spans in both strings leaves just the text around the names, which must be
        // identical.
        around.replace(span, QStringLiteral("<b></b>"));
        QString aroundBefore = message;
        aroundBefore.replace(span, QStringLiteral("<b></b>"));
        QCOMPARE(around, aroundBefore);
        QRegularExpressionMatchIterator found = span.globalMatch(fitted);
        QStringList before;
        for (QRegularExpressionMatchIterator it = span.globalMatch(message); it.hasNext();)
            before.append(it.next().captured(1));
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(found.hasNext());
            const QString name = found.next().captured(1);
            // Turned into plain text, so that &amp; counts as the single character the reader
            // sees.
            const QString shown = QTextDocumentFragment::fromHtml(name).toPlainText();
            // An expected name ending in "…" is a pattern: what precedes the ellipsis must begin
            // the shown name. For "a&…" that is "a&"; for a lone "…" it is empty and matches
            // anything.
            if (names.at(i).endsWith(QStringLiteral("…"))) {
                // Shortened: begins as the name, holds the ellipsis, fits.
                QVERIFY2(shown.startsWith(names.at(i).chopped(1)), qPrintable(shown));
                QVERIFY2(shown.contains(QStringLiteral("…")), qPrintable(shown));
                // The tail of the original is still there, which shows that the cut was made in
                // the middle and not at the end.
                QVERIFY2(shown.endsWith(QLatin1Char('x')), qPrintable(shown));
                QVERIFY(metrics.horizontalAdvance(shown) <= width);
                // Checks the raw markup, not the decoded text: the escaped form must be present
                // exactly where the expected name has an ampersand.
                QVERIFY(name.contains(QStringLiteral("&amp;")) == names.at(i).contains(QLatin1Char('&')));
            } else {
                QCOMPARE(name, before.at(i));
            }
        }
        // Together with the check inside the loop, this fixes the number of bold names to exactly
        // that of the row.
        QVERIFY(!found.hasNext());
        if (names.isEmpty() || width == 0)
            QCOMPARE(fitted, message);
    }

    // The first six calls have no result to compare; the test is that they return at all.
    // isNativeToolTip must answer false for null.
    void nullWidgetsAreIgnored()
    {
        Popups::applyPopupTheme(nullptr, nullptr, nullptr, Themed);
        Popups::setSmoothCornerRadius(nullptr, 8);
        Popups::enableSmoothCorners(nullptr, 8);
        Popups::updatePopupMask(nullptr);
        Popups::treePopupStyleSheet(nullptr, PopupColors());
        Popups::paintNativeToolTipPanel(nullptr);
        QVERIFY(!Popups::isNativeToolTip(nullptr));
    }
};

// The class is declared in a .cpp, so its moc output has to be included here, after the full
// definition.
QUARK_TEST_MAIN(TestPopups)
#include "tst_popups.moc"
