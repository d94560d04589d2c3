// PaneTree: the pane registries of one window and the lookups over them.
//
// A window's central area is a tree of panes under one root splitter; a pane
// is identified by its ResultDisplay, its editor is the Editor child of the
// display's parent widget, and its widget is the display's nearest ancestor
// whose parent is a QSplitter. The tree records, per display, the session the
// pane shows, the session names of its tabs in tab order and its tab bar
// (with the inverse map). The window's SessionPanes owns the tree, the window
// the widgets; the tree owns no widget.
//
// Invariants: the tab bars and the displays of the bars are inverse maps; a
// display leaves every map at once (forgetPane). Session names are matched
// ignoring case when a membership is asked and compared exactly elsewhere.
// Lookups never create anything and answer null or empty for an unknown
// display. GUI thread only.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Editor;
class QSplitter;
class QVBoxLayout;
class QWidget;
class ResultDisplay;
class SessionTabBar;

// The theme surface level of the panes, their content areas and pages.
inline constexpr int PaneSurfaceLevel = 1;

class PaneTree
{
public:
    // The central area: the host widget, its layout and the root splitter
    // ("MainSplitContainer"), set once when the window builds it and never
    // removed.
    void setCentralArea(QWidget *host, QVBoxLayout *layout, QSplitter *root);
    QWidget *centralHost() const { return host; }
    QVBoxLayout *centralLayout() const { return layout; }
    QSplitter *splitter() const { return root; }

    // The session the pane shows, and its tab names as recorded (without
    // the fallback of sessionNames); empty for an unknown display.
    QString shownSession(ResultDisplay *display) const { return shown.value(display); }
    QStringList tabNames(ResultDisplay *display) const { return tabs.value(display); }
    void setShown(ResultDisplay *display, const QString &name) { shown.insert(display, name); }
    void setTabs(ResultDisplay *display, const QStringList &names) { tabs.insert(display, names); }
    // Every recorded shown name and tab name equal to old becomes now.
    void renameSession(const QString &old, const QString &now);
    // Some recorded shown name or tab name equals name exactly, whether or
    // not its pane is still in the tree.
    bool isListed(const QString &name) const;
    // The display was registered with a tab bar and not forgotten since.
    bool hasPane(ResultDisplay *display) const { return tabBars.contains(display); }
    // The entries of the four registries (shown sessions, tab lists, bars
    // and displays of bars).
    struct Sizes {
        qsizetype shown = 0;
        qsizetype tabs = 0;
        qsizetype bars = 0;
        qsizetype barDisplays = 0;
    };
    Sizes sizes() const { return {shown.size(), tabs.size(), tabBars.size(), barDisplays.size()}; }

    // The displays of every pane, in tree order (the first is the top-left).
    QList<ResultDisplay *> displays() const;
    // The editors of the panes, in the same order: per display, the first
    // Editor under the display's parent widget (none for a pane without).
    QList<Editor *> editors() const;
    // The pane's tab names; the shown session alone when the list is empty;
    // empty for a display the tree does not know.
    QStringList sessionNames(ResultDisplay *display) const;
    SessionTabBar *tabBar(ResultDisplay *display) const { return tabBars.value(display); }
    ResultDisplay *displayForTabBar(SessionTabBar *bar) const { return barDisplays.value(bar); }
    // Some pane lists the name (ignoring case).
    bool isSessionShown(const QString &name) const;
    // Registers the pane's bar in both directions.
    void registerPane(ResultDisplay *display, SessionTabBar *bar);
    // Takes the pane out of every map.
    void forgetPane(ResultDisplay *display);
    // Empties the four registries (the central area stays).
    void clear();

private:
    QWidget *host = nullptr;
    QVBoxLayout *layout = nullptr;
    QSplitter *root = nullptr;
    QHash<ResultDisplay *, QString> shown;
    QHash<ResultDisplay *, QStringList> tabs;
    QHash<ResultDisplay *, SessionTabBar *> tabBars;
    QHash<SessionTabBar *, ResultDisplay *> barDisplays;
};

// Appends the display of every pane under root, in tree order: a display
// itself, a splitter child by child, any other widget its displays in child
// order. A null root adds nothing.
void collectResultDisplays(QWidget *root, QList<ResultDisplay *> &out);
// The editor that is a direct child of the widget's parent, or null.
Editor *paneEditor(QWidget *widget);
// The pane widget of a display: its nearest ancestor whose parent is a
// splitter, or null.
QWidget *paneWidget(QWidget *display);
// Whether the active pane's editor shows the marker frame: always, except
// with the Classic input display (style 1) in a lone window with a lone
// pane, where the cursor alone marks it.
bool activePaneFrameShown(int editorDisplayStyle, int windowCount, int paneCount);
