/*
 * Supplies two kinds of palette: menu colours read off an offscreen GTK popover, and an
 * application palette that follows a forced light or dark mode. A menu request enters at
 * systemMenuPalette, which tests the conditions, compares the base palette with the cached one
 * and, on a miss, loads GTK and renders a sample. The application side enters at
 * syncApplicationPalette, which takes one of the paths selected by the Qt version at compile time;
 * the replaced palette waits in a shared static until it is put back. The GTK handle, its entry
 * points, the sample and the saved palette are all function-local statics, so they are built on
 * first use and shared by later calls.
 */
#include "systempalette.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QStyle>
#include <QStyleHints>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>

#include "dockchromestyle.h"
#include "menuappearance.h"
#include "qtfeatures.h"
#include "settings.h"
#include "text/platformname.h"

namespace {

// ---- GTK 3, reached through entry points resolved at run time ----------------

// GTK's colour of a style context: red, green, blue and alpha from 0 to 1.
struct GdkRgba {
    // GTK writes through a pointer to this struct, so the type and order of the four fields must
    // match its own GdkRGBA exactly.
    double red;
    double green;
    double blue;
    double alpha;
};

// GTK state flags used for the sample.
constexpr int GtkStateNormal = 0;
// The state flags are bits and are combined with or: a hovered item in a backdrop window is 64 | 2
// = 66.
constexpr int GtkStatePrelight = 2;
constexpr int GtkStateInsensitive = 8;
constexpr int GtkStateBackdrop = 64;
// cairo's premultiplied 32-bit ARGB pixel format.
constexpr int CairoFormatArgb32 = 0;
// Edge of the images the backgrounds are rendered into, and the pixel read.
constexpr int SampleSize = 64;
// The centre of the 64 by 64 image, away from the borders and rounded corners a theme may draw at
// the edges.
constexpr int SamplePixel = 32;

// The fifteen entry points a sample needs, in the order they are resolved.
struct GtkApi {
    // GTK, GObject and cairo objects travel as plain void pointers because no GTK header is
    // included. The compiler cannot check these signatures against the library, so a change here
    // has to follow the C declarations by hand.
    void *(*popoverNew)(void *relativeTo) = nullptr;
    void *(*modelButtonNew)() = nullptr;
    void (*containerAdd)(void *container, void *widget) = nullptr;
    void *(*widgetGetStyleContext)(void *widget) = nullptr;
    void (*styleContextSetState)(void *context, int flags) = nullptr;
    void (*styleContextGetColor)(void *context, int flags, GdkRgba *color) = nullptr;
    void (*renderBackground)(void *context, void *cairo, double x, double y, double width, double height) = nullptr;
    void (*widgetDestroy)(void *widget) = nullptr;
    void *(*objectRefSink)(void *object) = nullptr;
    void (*objectUnref)(void *object) = nullptr;
    void *(*cairoImageSurfaceCreateForData)(unsigned char *data, int format, int width, int height,
                                            int stride) = nullptr;
    void *(*cairoCreate)(void *surface) = nullptr;
    void (*cairoDestroy)(void *cairo) = nullptr;
    void (*cairoSurfaceFlush)(void *surface) = nullptr;
    void (*cairoSurfaceDestroy)(void *surface) = nullptr;

    // Sampling calls these pointers without testing them one by one, so a single missing entry
    // point has to rule out the whole table.
    bool complete() const
    {
        return popoverNew && modelButtonNew && containerAdd && widgetGetStyleContext && styleContextSetState
               && styleContextGetColor && renderBackground && widgetDestroy && objectRefSink && objectUnref
               && cairoImageSurfaceCreateForData && cairoCreate && cairoDestroy && cairoSurfaceFlush
               && cairoSurfaceDestroy;
    }
};

// Symbol lookup through this handle also searches the libraries GTK itself depends on, which is
// how the GObject, GDK, cairo and Xlib names resolve without handles of their own.
QLibrary &gtkLibrary()
{
    static QLibrary library(QStringLiteral("libgtk-3.so.0"));
    return library;
}

struct GtkState {
    // Set at the first attempt, even when the library fails to load, so that loading and the
    // lookup of the table happen once.
    bool resolved = false;
    // Guards against a second connection, which would make one theme change run the handler twice.
    bool notificationsConnected = false;
    GtkApi api;
};

GtkState &gtkState()
{
    static GtkState state;
    return state;
}

// The sample cache.
struct GtkSample {
    // The palette the sample was rendered over. It fills transparent parts of the GTK background
    // and supplies the roles that are not sampled, so another base needs another sample.
    QPalette base;
    // Empty while valid is true records a failed attempt; that is what stops repeated requests
    // from trying GTK again.
    std::optional<QPalette> palette;
    bool valid = false;
};

GtkSample &gtkSample()
{
    static GtkSample sample;
    return sample;
}

// The entry point name of the library as a pointer of type T, or null.
template <typename T>
void resolveInto(T &target, const char *name)
{
    // A name that is not found gives null, so callers test the target before calling through it.
    target = reinterpret_cast<T>(gtkLibrary().resolve(name));
}

// GTK notified a change of its theme or dark-theme preference. GTK may call
// this inside its own processing: the refresh runs later, in Qt's event loop.
void onGtkSettingChanged(void *, void *, void *)
{
    // The application object is the timer's context: if it is destroyed before the event loop runs
    // the timer, the refresh is dropped. Without an application there is nothing to refresh.
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, [] { refreshMenuAppearance(); });
}

// The two GTK settings notifications connected to onGtkSettingChanged, once
// both entry points exist.
void connectGtkNotifications()
{
    GtkState &state = gtkState();
    if (state.notificationsConnected)
        return;
    using SettingsGetDefault = void *(*)();
    using SignalConnectData = unsigned long (*)(void *instance, const char *signal, void (*handler)(),
                                                void *data, void (*destroy)(void *, void *), int flags);
    SettingsGetDefault settingsGetDefault = nullptr;
    SignalConnectData signalConnectData = nullptr;
    resolveInto(settingsGetDefault, "gtk_settings_get_default");
    resolveInto(signalConnectData, "g_signal_connect_data");
    if (!settingsGetDefault || !signalConnectData)
        return;
    // Set before the settings object is fetched, so a null result is not tried again either. If an
    // entry point was missing, the function has already returned with the flag still false.
    state.notificationsConnected = true;
    void *settings = settingsGetDefault();
    if (!settings)
        return;
    // GObject calls the handler with the notification's own arguments.
    auto handler = reinterpret_cast<void (*)()>(&onGtkSettingChanged);
    signalConnectData(settings, "notify::gtk-theme-name", handler, nullptr, nullptr, 0);
    signalConnectData(settings, "notify::gtk-application-prefer-dark-theme", handler, nullptr, nullptr, 0);
}

// GTK initialised in this process without touching its locale; Xlib's error
// handler is kept around the initialisation. False when it cannot be.
bool initialiseGtk()
{
    using InitCheck = int (*)(int *argc, char ***argv);
    using DisableSetlocale = void (*)();
    using SetAllowedBackends = void (*)(const char *backends);
    using ErrorHandler = int (*)(void *, void *);
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
    InitCheck initCheck = nullptr;
    DisableSetlocale disableSetlocale = nullptr;
    SetAllowedBackends setAllowedBackends = nullptr;
    resolveInto(initCheck, "gtk_init_check");
    resolveInto(disableSetlocale, "gtk_disable_setlocale");
    resolveInto(setAllowedBackends, "gdk_set_allowed_backends");
    if (!initCheck || !disableSetlocale || !setAllowedBackends)
        return false;
    // This lookup may fail, for instance with a GTK built without X11; the handler is then left
    // alone and initialisation goes on.
    SetErrorHandler setErrorHandler = nullptr;
    resolveInto(setErrorHandler, "XSetErrorHandler");
    // Passing null installs Xlib's default handler and returns the one in force, which is put back
    // below whether or not GTK could be initialised.
    ErrorHandler previous = setErrorHandler ? setErrorHandler(nullptr) : nullptr;
    // GTK honours this call and the choice of backends only before it is initialised, so both must
    // stay ahead of initCheck.
    disableSetlocale();
    // GDK tries the backends in the order listed. The one matching the application's own platform
    // comes first, with the other as a fallback.
    setAllowedBackends(isWaylandApplicationPlatform() ? "wayland,x11" : "x11,wayland");
    const int initialised = initCheck(nullptr, nullptr);
    if (setErrorHandler)
        setErrorHandler(previous);
    return initialised != 0;
}

// The GTK entry points, GTK initialised, or null when GTK 3 cannot be used.
const GtkApi *loadGtk()
{
    GtkState &state = gtkState();
    if (!state.resolved) {
        state.resolved = true;
        // The hint has to be in place before load to take effect. GTK registers types and
        // callbacks for the life of the process, so its code must not be unmapped.
        gtkLibrary().setLoadHints(QLibrary::PreventUnloadHint);
        if (!gtkLibrary().load())
            return nullptr;
        GtkApi &api = state.api;
        resolveInto(api.popoverNew, "gtk_popover_new");
        resolveInto(api.modelButtonNew, "gtk_model_button_new");
        resolveInto(api.containerAdd, "gtk_container_add");
        resolveInto(api.widgetGetStyleContext, "gtk_widget_get_style_context");
        resolveInto(api.styleContextSetState, "gtk_style_context_set_state");
        resolveInto(api.styleContextGetColor, "gtk_style_context_get_color");
        resolveInto(api.renderBackground, "gtk_render_background");
        resolveInto(api.widgetDestroy, "gtk_widget_destroy");
        resolveInto(api.objectRefSink, "g_object_ref_sink");
        resolveInto(api.objectUnref, "g_object_unref");
        resolveInto(api.cairoImageSurfaceCreateForData, "cairo_image_surface_create_for_data");
        resolveInto(api.cairoCreate, "cairo_create");
        resolveInto(api.cairoDestroy, "cairo_destroy");
        resolveInto(api.cairoSurfaceFlush, "cairo_surface_flush");
        resolveInto(api.cairoSurfaceDestroy, "cairo_surface_destroy");
    }
    // Reached on later calls too: after a failed first load the resolving block is skipped, and
    // this test is what returns null.
    if (!gtkLibrary().isLoaded())
        return nullptr;

    using DisplayGetDefault = void *(*)();
    DisplayGetDefault displayGetDefault = nullptr;
    resolveInto(displayGetDefault, "gdk_display_get_default");
    if (!displayGetDefault || !state.api.complete())
        return nullptr;
    // A default display means GTK is already initialised in this process, for example by a Qt
    // platform theme built on it, and it is then used as it is. Otherwise it is initialised here;
    // a failure is not remembered in the state, so a later call tries again.
    if (!displayGetDefault() && !initialiseGtk())
        return nullptr;
    // Comes after initialisation because the default settings object belongs to the default
    // display.
    connectGtkNotifications();
    return &state.api;
}

// The colour at the sample pixel after GTK rendered the context's background
// over an image filled with fill.
QColor renderedBackground(const GtkApi &api, void *context, const QColor &fill)
{
    QImage image(SampleSize, SampleSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    // The cairo surface draws straight into the image's own memory, with no copy. The image must
    // therefore outlive the surface, and both sides must agree on the pixel format and on the
    // stride, here 64 pixels of 4 bytes, or 256.
    void *surface = api.cairoImageSurfaceCreateForData(image.bits(), CairoFormatArgb32, image.width(),
                                                       image.height(), int(image.bytesPerLine()));
    void *cairo = api.cairoCreate(surface);
    api.renderBackground(context, cairo, 0, 0, image.width(), image.height());
    api.cairoDestroy(cairo);
    // Cairo may hold back drawing until it is flushed, so the flush has to come before the pixel
    // is read from the image.
    api.cairoSurfaceFlush(surface);
    const QColor color = image.pixelColor(SamplePixel, SamplePixel);
    api.cairoSurfaceDestroy(surface);
    return color;
}

// A GTK colour composed over an opaque background: an opaque colour.
QColor composedOver(const GdkRgba &color, const QColor &background)
{
    // Weights the colour by its alpha and the background by the rest. White at alpha 0.5 over
    // black gives 1 * 0.5 + 0 * 0.5 = 0.5 per channel, a mid grey. The background's own alpha is
    // not taken into account.
    const double a = color.alpha;
    return QColor::fromRgbF(float(color.red * a + background.redF() * (1 - a)),
                            float(color.green * a + background.greenF() * (1 - a)),
                            float(color.blue * a + background.blueF() * (1 - a)));
}

// The menu palette of a native GTK popover with a model button in it, over
// the base palette.
QPalette sampleGtkMenuPalette(const GtkApi &api, const QPalette &base)
{
    // Starts as a copy of the base, so roles that are not sampled, such as Link or Mid, keep the
    // base's colours.
    QPalette result = base;
    void *popover = api.popoverNew(nullptr);
    // A new GTK widget carries a floating reference. Sinking it makes this function an owner, so
    // the popover stays valid until the unref at the end.
    api.objectRefSink(popover);
    void *button = api.modelButtonNew();
    // The container takes over the button's floating reference, so the button goes away with the
    // popover and is not released separately. Being inside the popover also lets the theme's rules
    // for popover items apply to it.
    api.containerAdd(popover, button);
    void *popoverContext = api.widgetGetStyleContext(popover);
    void *buttonContext = api.widgetGetStyleContext(button);

    const struct {
        QPalette::ColorGroup group;
        int flags;
    } groups[] = {
        {QPalette::Active, GtkStateNormal},
        {QPalette::Inactive, GtkStateBackdrop},
        {QPalette::Disabled, GtkStateInsensitive},
    };
    for (const auto &[group, flags] : groups) {
        // Style contexts keep the state they were last given, so it is set before each rendering;
        // otherwise the hover state of one group would leak into the next.
        api.styleContextSetState(popoverContext, flags);
        const QColor background = renderedBackground(api, popoverContext, base.color(group, QPalette::Window));
        GdkRgba rgba{};
        api.styleContextSetState(buttonContext, flags);
        api.styleContextGetColor(buttonContext, flags, &rgba);
        const QColor text = composedOver(rgba, background);

        const int hoverFlags = flags | GtkStatePrelight;
        api.styleContextSetState(buttonContext, hoverFlags);
        // The button is rendered over the popover's background rather than the base colour,
        // because a hover tint is often translucent and must blend with what lies beneath it in a
        // real menu.
        const QColor hover = renderedBackground(api, buttonContext, background);
        api.styleContextGetColor(buttonContext, hoverFlags, &rgba);
        const QColor hoverText = composedOver(rgba, hover);

        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            result.setBrush(group, role, background);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            result.setBrush(group, role, text);
        result.setBrush(group, QPalette::Highlight, hover);
        result.setBrush(group, QPalette::HighlightedText, hoverText);
    }
    // Destroying detaches the popover and its child from GTK; the unref then gives up the
    // reference taken by the sink. The order matters, since after the unref the pointer may no
    // longer be valid.
    api.widgetDestroy(popover);
    api.objectUnref(popover);
    return result;
}

// ---- the forced colour mode --------------------------------------------------

#if QT_VERSION >= QUARK_QT_FUSION_FOLLOWS_COLOR_SCHEME() || QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
// The application palette the standard or forced palette replaced, and its mode.
struct SavedApplicationPalette {
    // Holds a value exactly while a replacement is in force. It is the palette from before the
    // replacement, so it must not be overwritten with a forced one.
    std::optional<QPalette> palette;
    int mode = 0;
};

SavedApplicationPalette &savedApplicationPalette()
{
    static SavedApplicationPalette saved;
    return saved;
}
#endif

#if QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
// The application palette, taken up at once by every top-level widget as
// well: Qt tells the widgets inside windows, and a window only through its
// native window, so a window shown meanwhile would keep the old palette.
void setPaletteOnEveryWindow(const QPalette &palette)
{
    // The application palette is set first, so that a window handling the event below already
    // reads the new colours.
    QApplication::setPalette(palette);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(window, &change);
    }
}
#endif

// Ignores case because the style's key is written "Fusion" while the object name usually appears
// in lower case.
bool isFusion(const QString &styleName)
{
    return styleName.compare(u"fusion", Qt::CaseInsensitive) == 0;
}

} // namespace

GtkMenuConditions currentGtkMenuConditions()
{
    GtkMenuConditions c;
    c.systemColorMode = Settings::instance()->systemColorMode;
    c.kernelType = QSysInfo::kernelType();
    c.platformName = QGuiApplication::platformName();
    c.platformTheme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    c.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // Only a QApplication has a widget style. Without one the name stays empty, which does not
    // count as Fusion, so the GTK colours are refused.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        c.innermostStyle = innermostStyle(QApplication::style())->objectName();
    return c;
}

bool useGtkMenuPalette(const GtkMenuConditions &c)
{
    if (c.systemColorMode != 0 || c.kernelType != u"linux")
        return false;
    if (c.platformName != u"xcb" && !isWaylandPlatformName(c.platformName))
        return false;
    // An explicitly chosen platform theme decides alone: "gtk3" or "gnome" is accepted whatever
    // the desktop, and another name is refused. The desktop is consulted only when the variable is
    // empty.
    const QString theme = c.platformTheme.toLower();
    if (!theme.isEmpty() && theme != u"gtk3" && theme != u"gnome")
        return false;
    // The desktop variable is a colon-separated list, compared entry by entry: "ubuntu:GNOME"
    // contains "gnome" and passes, while "gnome-classic" alone does not.
    if (theme.isEmpty() && !c.currentDesktop.toLower().split(u':').contains(u"gnome"))
        return false;
    return isFusion(c.innermostStyle);
}

bool useGtkMenuPalette()
{
    return useGtkMenuPalette(currentGtkMenuConditions());
}

std::optional<QPalette> systemMenuPalette(const QPalette &base)
{
    // Tested before the cache, so a sample taken earlier is not handed out once the conditions
    // fail. It stays stored and is used again if they return with the same base.
    if (!useGtkMenuPalette())
        return std::nullopt;
    GtkSample &sample = gtkSample();
    if (!sample.valid || sample.base != base) {
        sample.base = base;
        sample.palette.reset();
        // Marked valid before GTK is tried, so that a failure is cached as an empty result.
        sample.valid = true;
        if (const GtkApi *api = loadGtk())
            sample.palette = sampleGtkMenuPalette(*api, base);
    }
    return sample.palette;
}

void markSystemMenuPaletteStale()
{
    // Clears just the flag; the old colours are discarded when the next request finds it false.
    gtkSample().valid = false;
}

ForcedPaletteDecision forcedPaletteDecision(const ForcedPaletteConditions &c)
{
    ForcedPaletteDecision d;
    bool saved = c.saved;
    // Works on a local copy of saved, so the rest of the decision sees the state after the first
    // restore. Going from a kept mode 2 to mode 1 sets restoreFirst and continues as though
    // nothing were kept.
    if (saved && c.savedMode != c.mode) {
        d.restoreFirst = true;
        saved = false;
    }
    // The outcome when the standard palette may not be used: give back what is kept, or leave
    // things alone.
    const ForcedPaletteStep giveBack = saved ? ForcedPaletteStep::Restore : ForcedPaletteStep::Keep;
    if (c.mode == 0)
        return d;
    if (!c.fusion || c.highContrast) {
        d.step = giveBack;
        return d;
    }
    const bool wantDark = c.mode == 2;
    // The standard palette has not followed the forced mode, so applying it would bring the wrong
    // brightness. With mode 2 and a light standard palette, a kept palette comes back instead.
    if (c.standardDark != wantDark) {
        d.step = giveBack;
        return d;
    }
    // With nothing kept, a current palette of the right darkness is left as it is. With one kept,
    // the current palette is the one applied earlier and its darkness proves nothing, so the
    // standard palette is applied again and picks up any change.
    if (!saved && c.currentDark == wantDark)
        return d;
    d.step = ForcedPaletteStep::Apply;
    return d;
}

bool isDarkPalette(const QPalette &palette)
{
    // Equal lightness counts as light. The palettes built by forcedModePalette compare as 50
    // against 240, dark, and 239 against 0, light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void syncApplicationPalette()
{
#if QT_VERSION >= QUARK_QT_FUSION_FOLLOWS_COLOR_SCHEME()
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    SavedApplicationPalette &saved = savedApplicationPalette();
    QStyle *style = QApplication::style();
    ForcedPaletteConditions c;
    c.mode = Settings::instance()->systemColorMode;
    // A setting outside 0 to 2 is treated as following the system.
    if (c.mode < 0 || c.mode > 2)
        c.mode = 0;
    c.fusion = isFusion(innermostStyle(style)->objectName());
    c.highContrast = QGuiApplication::styleHints()->accessibility()->contrastPreference()
                     == Qt::ContrastPreference::HighContrast;
    // The copy is taken and the saved slot emptied before the palette is set, so code reacting to
    // the change already finds nothing kept and cannot restore a second time.
    auto restore = [&saved] {
        const QPalette palette = *saved.palette;
        saved.palette.reset();
        QApplication::setPalette(palette);
    };
    // A palette kept for another mode comes back before anything is decided.
    if (saved.palette && saved.mode != c.mode)
        restore();
    // Read after the restore above, since the darkness of the application palette must be that of
    // the palette now in force. The restore also means a palette still kept belongs to this mode,
    // so restoreFirst cannot come back true and only the step is acted on.
    const QPalette standard = style->standardPalette();
    c.standardDark = isDarkPalette(standard);
    c.currentDark = isDarkPalette(QApplication::palette());
    c.saved = saved.palette.has_value();
    c.savedMode = saved.mode;

    const ForcedPaletteDecision d = forcedPaletteDecision(c);
    if (d.step == ForcedPaletteStep::Restore) {
        restore();
    } else if (d.step == ForcedPaletteStep::Apply) {
        // Saved on the first application only. On a repeat the current palette is the forced one,
        // and saving it would lose the palette to give back.
        if (!saved.palette) {
            saved.palette = QApplication::palette();
            saved.mode = c.mode;
        }
        QApplication::setPalette(standard);
    }
#elif QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
    applyForcedModePalette(Settings::instance()->systemColorMode);
#else
    // From Qt 6.8 the colour scheme hint forces the mode; the contrast
    // preference cannot be read before 6.10: nothing to apply.
#endif
}

void applyForcedModePalette(int mode)
{
#if QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
    // Qt cannot force the colour scheme before 6.8: the forced mode's
    // palette replaces the application palette, which is kept and comes back
    // when the system is followed again.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    SavedApplicationPalette &saved = savedApplicationPalette();
    if (mode < 0 || mode > 2)
        mode = 0;
    if (mode == 0) {
        // Nothing was replaced, so the windows are spared a palette change.
        if (!saved.palette)
            return;
        const QPalette palette = *saved.palette;
        saved.palette.reset();
        saved.mode = 0;
        setPaletteOnEveryWindow(palette);
        return;
    }
    // Switching directly from light to dark keeps the palette saved the first time and changes
    // just the recorded mode, so a later mode 0 still returns to the palette from before any
    // forcing.
    if (!saved.palette)
        saved.palette = QApplication::palette();
    saved.mode = mode;
    setPaletteOnEveryWindow(forcedModePalette(mode == 2));
#else
    Q_UNUSED(mode);
#endif
}

int appliedForcedPaletteMode()
{
#if QT_VERSION < QUARK_QT_SETS_COLOR_SCHEME()
    const SavedApplicationPalette &saved = savedApplicationPalette();
    return saved.palette ? saved.mode : 0;
#else
    return 0;
#endif
}

QPalette forcedModePalette(bool dark)
{
    // Fusion's roles: a grey window (light or dark), its lighter and darker
    // shades, white or darkened bases, a blue highlight, and greyed text
    // for disabled widgets.
    const QColor windowText = dark ? QColor(240, 240, 240) : QColor(Qt::black);
    const QColor window = dark ? QColor(50, 50, 50) : QColor(239, 239, 239);
    // QColor scales the HSV value by the percentage and caps it: the dark window's 50 becomes 75,
    // while the light window's 239 reaches the limit and becomes white.
    const QColor light = window.lighter(150);
    // darker divides by the percentage: 130 takes 239 to about 184 and 50 to about 38.
    const QColor mid = window.darker(130);
    const QColor midLight = mid.lighter(110);
    const QColor base = dark ? window.darker(140) : QColor(Qt::white);
    const QColor shade = window.darker(150);
    const QColor text = dark ? windowText : QColor(Qt::black);
    const QColor highlight(48, 140, 198);
    const QColor highlightedText = dark ? windowText : QColor(Qt::white);
    const QColor disabledText = dark ? QColor(130, 130, 130) : QColor(190, 190, 190);
    const QColor shadow = shade.darker(135);
    QColor placeholder = text;
    // Half transparent, 128 of 255, so placeholder text takes on some of the field's colour behind
    // it.
    placeholder.setAlpha(128);

    // The constructor and the setBrush calls without a group fill all three colour groups. The
    // Disabled entries further down must stay after them, or they would be overwritten.
    QPalette palette(windowText, window, light, shade, mid, text, base);
    palette.setBrush(QPalette::Midlight, midLight);
    palette.setBrush(QPalette::Button, window);
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, highlightedText);
    palette.setBrush(QPalette::AlternateBase, dark ? base.lighter(120) : window.lighter(103));
    palette.setBrush(QPalette::ToolTipBase, dark ? window : QColor(255, 255, 220));
    palette.setBrush(QPalette::ToolTipText, windowText);
    palette.setBrush(QPalette::Link, dark ? highlight.lighter(140) : QColor(Qt::blue));
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    // A disabled field takes the window colour, so it blends into its surroundings instead of
    // looking editable.
    palette.setBrush(QPalette::Disabled, QPalette::Base, window);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    // Highlight is given per group, the same blue for active and inactive windows, so a selection
    // keeps its colour when the window loses focus; disabled widgets get a neutral grey.
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}
