// The diagnostics report: gathering the facts and writing them out.
#include "diagnosticsreport.h"

#include "buildinfo.h"
#include "launchtime.h"
#include "qtfeatures.h"
#include "appearance/systempalette.h"
#include "settings.h"
#include "versioncheck.h"
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>
#include <QVariant>

#include <sys/resource.h>

namespace {
// Shared wording for facts that could not be found out.
const QString unavailable = QStringLiteral("unavailable");

// A value of /proc/self/status given in kB ("VmRSS:  1234 kB"), in bytes.
std::optional<qint64> statusKilobytes(const QByteArray &status, const QByteArray &key)
{
    // Matching the key with its colon keeps a longer field name with the same beginning from being
    // taken for it.
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        // Collapses the tabs and spaces around the number: "VmRSS:   1234 kB" leaves "1234" and
        // "kB", and 1234 * 1024 gives 1263616 bytes.
        const QList<QByteArray> parts = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        // value(0) gives an empty array when there is no first part, and the conversion then fails
        // through ok instead of reading out of range. A line that does not parse is passed over,
        // and the search goes on.
        const qint64 kilobytes = parts.value(0).toLongLong(&ok);
        if (ok)
            return kilobytes * 1024;
    }
    // An absent value stays distinct from a measured 0, so the report can leave it out.
    return std::nullopt;
}

// One MiB is 1 << 20 = 1048576 bytes, so 1263616 bytes is written as 1.2.
QString mebibytes(qint64 bytes) { return QString::number(double(bytes) / double(1 << 20), 'f', 1); }

QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// Only 0 means the system look; any other number is reported as themed.
QString themedOrSystem(int appearance)
{
    return appearance != 0 ? QStringLiteral("Quarkulator Theme") : QStringLiteral("System");
}

// Any number besides 1 and 2, a stray one from the settings included, is reported as following the
// system.
QString systemColorModeName(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("Light");
    case 2:
        return QStringLiteral("Dark");
    default:
        return QStringLiteral("Follow System");
    }
}

// Lines of only white space do not count: "a=1", an empty line, a line of blanks and "b=2" give 2.
int nonBlankLineCount(const QString &text)
{
    int count = 0;
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            ++count;
    return count;
}

// The application style's own name, below any proxy styles.
QString baseStyleName()
{
    QStyle *style = QApplication::style();
    // Each step goes one proxy deeper, so the name reported is that of the style doing the drawing
    // and not of a wrapper around it.
    while (auto *proxy = qobject_cast<QProxyStyle *>(style)) {
        // Stops at a proxy without a base, so that style does not become null inside the loop.
        if (!proxy->baseStyle())
            break;
        style = proxy->baseStyle();
    }
    if (!style)
        return unavailable;
    // A style without an object name is identified by its C++ class instead.
    return style->objectName().isEmpty() ? QString::fromLatin1(style->metaObject()->className()) : style->objectName();
}

// Asks for a forced mode first and for Qt's own answer second, because a forced palette can differ
// from what Qt reports.
QString effectiveColorScheme()
{
    // Where Qt cannot force the scheme, the forced mode's palette is what
    // is in force.
    switch (appliedForcedPaletteMode()) {
    case 1:
        return QStringLiteral("Light");
    case 2:
        return QStringLiteral("Dark");
    default:
        break;
    }
#if QT_VERSION >= QUARK_QT_READS_COLOR_SCHEME()
    // Compiled only against Qt 6.5 or later, where the scheme can be read.
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Light:
        return QStringLiteral("Light");
    case Qt::ColorScheme::Dark:
        return QStringLiteral("Dark");
    default:
        break;
    }
#endif
    // Reached when no mode is forced and Qt either reports no definite scheme or was too old at
    // compile time to be asked.
    return QStringLiteral("Unknown");
}
} // namespace

// Arguments fill the placeholders by number, not by place in the text: %8 stands in the fourth
// line but is filled by the last argument. A new line of text therefore needs the next free number
// and its argument at the end of the chain.
QString windowCountsText(const WindowCounts &c)
{
    return QStringLiteral("Open windows: %1\nVisible session panes: %2\nLoaded sessions: %3\n"
                          "Sessions not read yet: %8\nLoaded history entries: %4\nVariables: %5\n"
                          "User functions: %6\nUser units: %7\n")
        .arg(c.windows)
        .arg(c.visiblePanes)
        .arg(c.sessions)
        .arg(c.historyEntries)
        .arg(c.variables)
        .arg(c.userFunctions)
        .arg(c.userUnits)
        .arg(c.sessionsNotRead);
}

// Each source is read separately, and one that fails leaves its fields unset without stopping the
// others; processUsageText then decides what to print.
ProcessUsage currentProcessUsage()
{
    ProcessUsage usage;
    QFile status(QStringLiteral("/proc/self/status"));
    // Without a readable /proc the open fails and both memory values stay empty.
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray text = status.readAll();
        // VmRSS is the memory resident now, VmHWM the highest it has been.
        usage.residentBytes = statusKilobytes(text, "VmRSS");
        usage.peakResidentBytes = statusKilobytes(text, "VmHWM");
    }
    rusage times{};
    if (::getrusage(RUSAGE_SELF, &times) == 0) {
        // Seconds and microseconds come as separate integers: 2 s and 500000 µs make 2.5.
        usage.userSeconds = double(times.ru_utime.tv_sec) + double(times.ru_utime.tv_usec) / 1e6;
        usage.systemSeconds = double(times.ru_stime.tv_sec) + double(times.ru_stime.tv_usec) / 1e6;
    }
    // A negative result stands for an unknown time; processUsageText tests for that.
    usage.launchToMainNs = launchToMainNanoseconds();
    return usage;
}

// Memory and CPU time are each printed only as a complete pair, so one missing half drops both of
// its figures.
QString processUsageText(const ProcessUsage &usage)
{
    QString text;
    bool any = false;
    if (usage.residentBytes && usage.peakResidentBytes) {
        text += QStringLiteral("Current resident memory: ") + mebibytes(*usage.residentBytes) + QStringLiteral(" MiB\n");
        text += QStringLiteral("Peak resident memory: ") + mebibytes(*usage.peakResidentBytes) + QStringLiteral(" MiB\n");
        any = true;
    }
    if (usage.userSeconds && usage.systemSeconds) {
        text += QStringLiteral("Process CPU time since launch (user / system): ")
            + QString::number(*usage.userSeconds, 'f', 3) + QStringLiteral(" / ")
            + QString::number(*usage.systemSeconds, 'f', 3) + QStringLiteral(" s\n");
        any = true;
    }
    // Printed only when both pairs are missing. If just one is, its lines are left out without a
    // note.
    if (!any)
        text += QStringLiteral("Process memory and CPU time: unavailable on this platform\n");
    // Written in every case, since it has its own wording for an unknown value. 12345678 ns is
    // shown as 12.346 ms.
    text += QStringLiteral("Process launch to main(): ")
        + (usage.launchToMainNs < 0 ? unavailable
                                    : QString::number(double(usage.launchToMainNs) / 1e6, 'f', 3)
                                          + QStringLiteral(" ms"))
        + u'\n';
    return text;
}

// Measures at the moment of the call, so two reports from one run can differ.
QString processUsageReport() { return processUsageText(currentProcessUsage()); }

// Collects raw values and leaves the wording to diagnosticsReportText, which can therefore be
// given made-up facts. A new fact needs a field, a line here and a line there.
DiagnosticsFacts gatherDiagnosticsFacts(const Settings &settings)
{
    DiagnosticsFacts f;
    f.sourceRevision = BuildInfo::sourceRevision();
    f.sourceTreeState = BuildInfo::sourceTreeState();
    f.osName = QSysInfo::prettyProductName();
    f.osVersion = QSysInfo::productVersion();
    f.kernelType = QSysInfo::kernelType();
    f.kernelVersion = QSysInfo::kernelVersion();
    f.buildCpu = QSysInfo::buildCpuArchitecture();
    f.currentCpu = QSysInfo::currentCpuArchitecture();
    f.buildAbi = QSysInfo::buildAbi();
    // The Qt library loaded at run time, which can be newer than the one compiled against; both
    // are recorded to show a difference.
    f.qtRuntimeVersion = QString::fromLatin1(qVersion());
    f.qtBuildVersion = BuildInfo::qtBuildVersion();
    f.buildType = BuildInfo::buildType();
    f.settingsLanguage = settings.language;
    // QLocale() is the program's default locale, which it can change, while QLocale::system()
    // describes the desktop. The two can differ when a language is chosen in the settings.
    f.defaultLocaleName = QLocale().name();
    f.systemLocaleName = QLocale::system().name();
    f.systemUiLanguages = QLocale::system().uiLanguages();
    // An unset property gives an empty string, which the report prints as unavailable.
    if (qApp)
        f.loadedTranslation = qApp->property("quarkulatorTranslationLanguage").toString();
    f.platformName = QGuiApplication::platformName();
    f.widgetStyle = baseStyleName();
    f.cpuThreads = QThread::idealThreadCount();
    f.fontFamilies = int(QFontDatabase::families(QFontDatabase::Any).size());
    f.colorScheme = effectiveColorScheme();
    const QPalette application = QApplication::palette();
    f.applicationWindowColor = application.color(QPalette::Window).name();
    f.applicationTextColor = application.color(QPalette::WindowText).name();
    // Menus can have a palette of their own, so their colours are recorded next to the
    // application's.
    const QPalette menu = QApplication::palette("QMenu");
    f.menuWindowColor = menu.color(QPalette::Window).name();
    f.menuTextColor = menu.color(QPalette::WindowText).name();
    // Sizes are in device-independent pixels: a screen 1280 wide at scale 1.5 has 1920 physical
    // pixels across, which is why the scale is kept with them.
    for (const QScreen *screen : QGuiApplication::screens())
        f.screens.append({screen->size().width(), screen->size().height(), screen->devicePixelRatio(),
                          screen->logicalDotsPerInch(), screen->refreshRate()});
    f.themeName = settings.colorSchemeName;
    f.systemColorMode = settings.systemColorMode;
    f.editorDisplayStyle = settings.editorDisplayStyle;
    f.dockAppearance = settings.dockAppearance;
    f.menuAppearance = settings.menuAppearance;
    f.statusBarAppearance = settings.statusBarAppearance;
    f.toolTipAppearance = settings.toolTipAppearance;
    f.autoCalc = settings.autoCalc;
    f.syntaxHighlighting = settings.syntaxHighlighting;
    f.autoCompletion = settings.autoCompletion;
    f.complexNumbers = settings.complexNumbers;
    f.mainPrecision = settings.mainPrecision;
    f.multipleLines = settings.multipleLinesEnabled;
    // The user's definitions and the saved layout are held here in full, but the report reduces
    // them to a line count and a size. Keep it so: the report must not show what the user typed.
    f.definitionsText = settings.startupDefinitions;
    f.sessionLayoutJson = settings.sessionLayoutJson;
    f.keypadMode = settings.keypadMode;
    f.keypadZoomPercent = settings.keypadZoomPercent;
    // The check answers whether updates are disabled, so it is negated for a field that says
    // enabled.
    f.updateChecksEnabled = !VersionCheck::isAutomaticCheckDisabled();
    return f;
}

// Turns the facts into plain text with fixed English labels. The two ready-made blocks are
// inserted as they are: each has to end with its own line break, or the following text would join
// its last line.
QString diagnosticsReportText(const DiagnosticsFacts &f, const QString &processUsage, const QString &windowCounts)
{
    QString report;
    QTextStream out(&report);
    // The build and the platform.
    out << "Quarkulator " << QString::fromUtf16(runningVersion) << "\nPortable: no\n";
    out << "Source commit: " << f.sourceRevision << "\n";
    out << "Source tree: " << f.sourceTreeState << "\n";
    out << "OS: " << f.osName << "\n";
    out << "OS version: " << f.osVersion << "\n";
    out << "Kernel: " << f.kernelType << " " << f.kernelVersion << "\n";
    out << "Architecture (build / CPU): " << f.buildCpu << " / " << f.currentCpu << "\n";
    out << "Build ABI: " << f.buildAbi << "\n";
    out << "Qt (runtime / build): " << f.qtRuntimeVersion << " / " << f.qtBuildVersion << "\n";
    out << "Build: " << f.buildType << "\n";
    // Languages.
    out << "App language: "
        << (f.settingsLanguage == u"C" ? QStringLiteral("System (") + f.defaultLocaleName + u')' : f.settingsLanguage)
        << "\n";
    out << "System language: " << f.systemLocaleName << "\n";
    out << "System UI languages: " << f.systemUiLanguages.join(QStringLiteral(", ")) << "\n";
    // Separates a missing translation from an empty entry, which would look like a fault in the
    // report.
    out << "Loaded translation: " << (f.loadedTranslation.isEmpty() ? unavailable : f.loadedTranslation) << "\n";
    // The display.
    out << "Qt platform: " << f.platformName << "\n";
    out << "Widget style: " << f.widgetStyle << "\n";
    out << "CPU threads available: " << f.cpuThreads << "\n";
    out << "Font families: " << f.fontFamilies << "\n";
    out << "Effective Qt color scheme: " << f.colorScheme << "\n";
    out << "Application colors (background / text): " << f.applicationWindowColor << " / "
        << f.applicationTextColor << "\n";
    out << "Menu colors (background / text): " << f.menuWindowColor << " / " << f.menuTextColor << "\n";
    // Screens are numbered from 1 in the order Qt lists them; with no screens the section is
    // simply absent.
    for (qsizetype i = 0; i < f.screens.size(); ++i) {
        const ScreenFacts &s = f.screens.at(i);
        out << "Screen " << (i + 1) << ": " << s.width << "x" << s.height << ", scale " << s.scale
            << ", logical DPI " << s.logicalDpi << ", refresh " << s.refreshRate << " Hz\n";
    }
    // Resource use and the windows' contents.
    out << "\n" << processUsage << "\n" << windowCounts;
    // Appearance and settings.
    out << "Theme: " << f.themeName << "\n";
    out << "System color mode: " << systemColorModeName(f.systemColorMode) << "\n";
    // Only 1 is Classic; any other value is written as Modern.
    out << "Editor appearance: " << (f.editorDisplayStyle == 1 ? "Classic" : "Modern") << "\n";
    out << "Dock appearance: " << themedOrSystem(f.dockAppearance) << "\n";
    out << "Menu appearance: " << themedOrSystem(f.menuAppearance) << "\n";
    out << "Status bar appearance: " << themedOrSystem(f.statusBarAppearance) << "\n";
    out << "Tooltip appearance: " << themedOrSystem(f.toolTipAppearance) << "\n";
    out << "Automatic calculation: " << onOff(f.autoCalc) << "\n";
    out << "Syntax highlighting: " << onOff(f.syntaxHighlighting) << "\n";
    out << "Automatic completion: " << onOff(f.autoCompletion) << "\n";
    out << "Complex numbers: " << onOff(f.complexNumbers) << "\n";
    out << "Result precision setting: " << f.mainPrecision << "\n";
    out << "Extra result lines: " << onOff(f.multipleLines) << "\n";
    // Gives only the number of lines, never their text.
    out << "Global definition lines: " << nonBlankLineCount(f.definitionsText) << "\n";
    // Counts UTF-8 bytes, not characters: an "é" adds 2. An empty layout gives 0.
    out << "Saved window layout size: " << f.sessionLayoutJson.toUtf8().size() << " bytes\n";
    out << "Keypad mode / zoom: " << f.keypadMode << " / " << f.keypadZoomPercent << "%\n";
    out << "Update checks: " << (f.updateChecksEnabled ? "enabled" : "disabled") << "\n";
    out << "\nStartup timings\n" << "Startup recording disabled in this build.\n";
    out.flush();
    return report;
}

// The caller supplies the window counts as finished text, in the form windowCountsText makes;
// facts and process use are gathered anew for each report.
QString buildDiagnosticsReport(const QString &windowCounts)
{
    return diagnosticsReportText(gatherDiagnosticsFacts(*Settings::instance()), processUsageReport(), windowCounts);
}
