// The dock chrome style: the proxy style that always wraps the application
// style. It draws the separators between docks as a thin stroke in the
// colours that the splitter colouring puts on the window, the handles of a
// splitter that carries handle colours (the panes' splitters) as a fill in
// the normal colour, or the active one while hovered or pressed, keeps the themed
// icons of a dock's marked close and float buttons and centres them in the
// title bar, draws the native close and float icons sharp at the device
// pixel ratio they are shown at where the base style has a 1x image only,
// hands a menu bar the icon of its extension button as an icon that is read
// from the base style when first drawn, draws the text of a push button
// with an icon beside the icon in a right-to-left layout (Qt 6.4 mirrors
// its alignment a second time and puts it at the button's far edge, cut by
// the frame), and (on Windows with a
// dark colour scheme, where the native style cannot draw dark) answers a
// fixed set of metrics, sizes and hints from a hidden native style while
// "fusion" draws.
//
// Invariants: the application style carries "quarkulatorDockChromeStyleInstalled";
// the name of the first base style is recorded once per process; the
// metrics style, when there is one, is a child of the proxy and dies with it.
//
// Error discipline: nothing fails. A style name that cannot be created keeps
// the installed wrapper, or wraps the current style when none is installed;
// missing separator colours or unmarked buttons leave the base style's
// answer. GUI thread only.
#pragma once

#include <QPointer>
#include <QProxyStyle>

class DockChromeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps base (taking ownership); metrics, when given, answers the fixed
    // metrics, sizes and hints and becomes a child of this style.
    explicit DockChromeStyle(QStyle *base, QStyle *metrics = nullptr);

    QStyle *metricsStyle() const { return metrics.data(); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    QPointer<QStyle> metrics;
    // Set while the base style draws the label of a right-to-left push
    // button with an icon: a right alignment it asks for is meant on screen.
    mutable bool rightToLeftIconLabel = false;
};

// The properties of a splitter that hold its handles' colours (QColor):
// the normal one and the one while hovered or pressed. A splitter without
// both valid is drawn by the base style.
constexpr const char *SplitterHandleColorProperty = "quarkulatorSplitterHandleColor";
constexpr const char *SplitterHandleActiveColorProperty = "quarkulatorSplitterHandleActiveColor";

// The span of a separator stroke of the given width across a separator
// whose centre coordinate is centre: first covered pixel and thickness.
struct SeparatorStroke {
    int start;
    int thickness;
};
SeparatorStroke separatorStroke(int centre, int strokeWidth);

// The style under every proxy style around style.
QStyle *innermostStyle(QStyle *style);

// Installs the dock chrome style over the application style, or re-installs
// it when the base style has to change; a second call with nothing changed
// does nothing.
void installDockChromeStyle();

// Runs after every installation that set a new style: the application font
// of the user's interface font family is applied again there. Null: none.
using StyleInstalledHook = void (*)();
void setDockChromeStyleInstalledHook(StyleInstalledHook hook);
