// The diagnostics report: a plain text of 41 lines about the build, the
// platform, the appearance, the settings, the resource use and the windows'
// contents, shown by the App Diagnostics dialog and copied from it.
//
// The report is made in two steps, so that its wording can be tested with
// values of the test's choosing: gatherDiagnosticsFacts reads the facts from
// the running program, diagnosticsReportText writes them out. Every line
// ends with a line feed.
//
// Errors: a source that cannot be read shows "unavailable" (translation,
// launch time) or leaves its line out (memory and CPU time); nothing fails.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Settings;

// What the windows hold, counted over every open window.
struct WindowCounts {
    int windows = 0;
    int visiblePanes = 0;
    int sessions = 0;
    int sessionsNotRead = 0;
    qint64 historyEntries = 0;
    qint64 variables = 0;
    qint64 userFunctions = 0;
    qint64 userUnits = 0;
};

// The window-count lines.
QString windowCountsText(const WindowCounts &counts);

// The resource use of the process; an empty optional was not readable.
struct ProcessUsage {
    std::optional<qint64> residentBytes;
    std::optional<qint64> peakResidentBytes;
    std::optional<double> userSeconds;
    std::optional<double> systemSeconds;
    qint64 launchToMainNs = -1;
};

// This process's resource use: memory from /proc/self/status, CPU time
// from getrusage, the launch time measured by main.
ProcessUsage currentProcessUsage();
// The resource-use lines of usage.
QString processUsageText(const ProcessUsage &usage);
// The resource-use lines of this process.
QString processUsageReport();

// One screen as the report lists it.
struct ScreenFacts {
    int width = 0;
    int height = 0;
    double scale = 1;
    double logicalDpi = 96;
    double refreshRate = 60;
};

// Everything the report states, as read from the program.
struct DiagnosticsFacts {
    QString sourceRevision;
    QString sourceTreeState;
    QString osName;
    QString osVersion;
    QString kernelType;
    QString kernelVersion;
    QString buildCpu;
    QString currentCpu;
    QString buildAbi;
    QString qtRuntimeVersion;
    QString qtBuildVersion;
    QString buildType;
    QString settingsLanguage;   // "C" means the system locale
    QString defaultLocaleName;  // with "_"
    QString systemLocaleName;   // with "_"
    QStringList systemUiLanguages; // with "-"
    QString loadedTranslation;  // empty: none loaded yet
    QString platformName;
    QString widgetStyle;
    int cpuThreads = 1;
    int fontFamilies = 0;
    QString colorScheme;        // "Light", "Dark" or "Unknown"
    QString applicationWindowColor;
    QString applicationTextColor;
    QString menuWindowColor;
    QString menuTextColor;
    QList<ScreenFacts> screens;
    QString themeName;
    int systemColorMode = 0;
    int editorDisplayStyle = 1;
    int dockAppearance = 0;
    int menuAppearance = 0;
    int statusBarAppearance = 0;
    int toolTipAppearance = 0;
    bool autoCalc = true;
    bool syntaxHighlighting = true;
    bool autoCompletion = true;
    bool complexNumbers = true;
    int mainPrecision = -1;
    bool multipleLines = false;
    QString definitionsText;
    QString sessionLayoutJson;
    int keypadMode = 0;
    int keypadZoomPercent = 100;
    bool updateChecksEnabled = true;
};

// The facts of the running program with the given settings.
DiagnosticsFacts gatherDiagnosticsFacts(const Settings &settings);
// The report of facts, with the resource-use and window-count lines given.
QString diagnosticsReportText(const DiagnosticsFacts &facts, const QString &processUsage,
                              const QString &windowCounts);
// The report of the running program for the window-count lines given.
QString buildDiagnosticsReport(const QString &windowCounts);
