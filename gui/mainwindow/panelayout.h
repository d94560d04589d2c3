// The panes' side of the session layout document for one main window: what
// the panes record (the tabs, the active session, the scroll memory, the
// editor lines and the pane tree), the rebuild of the pane tree from a
// restored layout, and the scroll positions of the panes taken into and put
// back from the scroll memory. The document itself is read and written by
// layoutdocument.h without widgets; the restore's other steps are the
// window's WindowLayouts.
//
// Invariants: a PaneLayout is a child of its window and lives as long as it;
// it changes the panes only through the window's SessionPanes. Errors: a
// layout node that names no restored session builds no pane; a tree that
// builds none gets one pane holding every restored session; nothing throws.
// GUI thread only.
#pragma once

#include "sessionfiles.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class HistoryScroll;
class MainWindow;
class QWidget;
class Session;
class SessionPanes;
class WindowPersistence;
struct LayoutDocument;
struct LayoutPaneNode;
struct LayoutWindow;

class PaneLayout : public QObject
{
    Q_OBJECT

public:
    PaneLayout(MainWindow *window, SessionPanes *panes, WindowPersistence *persistence,
               HistoryScroll *historyScroll);

    // The panes' part of this window's entry in the layout: the tabs, the
    // active session, the scroll memory, the editor (when captured) and the
    // pane tree.
    void recordLayout(LayoutWindow &state, bool editorsCaptured) const;
    // Installs fresh as the window's sessions, rebuilds (or reuses) the
    // panes of the layout's window object over it, takes over the pane of
    // the active session (named activeName) and activates it; answers the
    // table the window had before, whose sessions the caller deletes.
    SessionTable rebuildFromLayout(const LayoutDocument &layout, const SessionTable &fresh, Session *active,
                                   const QString &activeName);
    // The scroll position of every pane goes to the scroll memory of the
    // session it shows.
    void captureScrollState();
    // Every pane's history view back where the scroll memory of its session
    // holds it.
    void restoreScrollPositions();

private:
    // What one layout restore builds with: the reusable pane, the font
    // sources and the panes built first and for the active session.
    struct LayoutBuild;
    QWidget *buildPaneFromLayout(LayoutBuild &build, const QJsonObject &node);
    QWidget *buildSplitterTree(LayoutBuild &build, const QJsonObject &node);
    // Deletes every child of the central splitter but keep, and empties the
    // pane tables.
    void clearCentralSplitter(QWidget *keep);
    // The pane tree under node as the layout writer records it.
    LayoutPaneNode paneTreeNode(QWidget *node, bool editorsCaptured) const;

    MainWindow *window;
    SessionPanes *panes;
    WindowPersistence *persistence;
    HistoryScroll *historyScroll;
};
