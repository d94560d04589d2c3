// The session layout document: the JSON text, kept in the settings, that
// records which sessions every main window had open as tabs, which one each
// window showed, where each history view was scrolled, the unfinished editor
// text of the shown sessions and each window's interface state. Session
// contents are not in it: a tab entry names a file of the sessions folder.
//
// This module reads and writes the document without any widget: the window
// gathers its state into plain values for the writer and applies the values
// the reader hands back. The reader chooses the window object to restore and
// lists the sessions it names, each once (names normalised, compared
// ignoring case), with the path of its file kept inside the sessions folder.
//
// Invariants: every session name taken from a document goes through
// normalizedSessionName; an item's path is always a file directly inside
// the sessions folder given to the reader; the reader never drops a tab
// entry for a limit, but brings what it hands back within LayoutLimits, so
// that a damaged document never builds more than a window can hold: the
// pane tree is at most MaxSplitDepth splits deep (deeper splits merge into
// one pane of all their tabs), keeps the first MaxPanes panes in tree order
// and at most MaxTreeNodes nodes (panes and splits) in all, the tabs of the
// panes after them joining the last pane kept, and holds no split without
// a pane; the document opens at most MaxWindows windows, the tabs of the
// windows after them joining the last window kept. Every session named in
// the kept windows is restored (the ones no pane shows are read on first
// use). A document nested deeper than the JSON reader goes keeps its
// sessions: they come back as the tabs of one window of one pane, and the
// document counts as simplified. Reading takes time linear in the document.
// Errors: the reader never throws; a document it cannot use is refused with
// a LayoutRefusal naming the first check that failed. The writer has no
// failure path.
#pragma once

#include "display/scrollanchor.h"
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace LayoutLimits {
// The deepest split a restored pane tree keeps (the root split is depth 1).
constexpr int MaxSplitDepth = 8;
// The most panes a restored window builds.
constexpr int MaxPanes = 64;
// The most nodes, panes and splits alike, a restored pane tree keeps (the
// root split included): each split is a widget to lay out.
constexpr int MaxTreeNodes = 2 * MaxPanes;
// The most windows a restored layout opens (the restoring one included).
constexpr int MaxWindows = 16;
} // namespace LayoutLimits

// Why a stored layout document cannot be restored.
enum class LayoutRefusal {
    None,            // accepted
    EmptyText,       // nothing is stored
    NotAnObject,     // not JSON, or JSON that is not an object
    UnknownScheme,   // "scheme" is not 1
    WrongKind,       // "kind" is not "session-layout"
    NoWindows,       // "windows" is missing or empty
    NoUsableWindow,  // no window object could be chosen
    UnknownRootType, // the chosen window's root is neither "tabs" nor "split"
    NoTabEntries,    // the root holds no tab entry
    NoNamedEntry,    // no tab entry is an object naming a session
};

// One session named in the chosen window of a layout document, with its
// file and the scroll position its tab entry recorded.
struct LayoutRestoreItem {
    QString name;                    // normalised
    QString path;                    // a file inside the sessions folder
    QJsonObject tab;                 // the tab entry as stored
    ScrollAnchor scrollAnchor;       // block -1: none recorded
    int scrollValue = -1;            // -1: none recorded; INT_MAX: at the end
};

// The part of a document that one window restores.
struct LayoutDocument {
    QJsonObject document;            // the whole document, its windows within LayoutLimits
    QJsonObject window;              // the chosen window object
    qsizetype windowIndex = 0;       // its index in the document's "windows"
    QJsonObject root;                // its pane tree, within LayoutLimits
    QJsonArray tabEntries;           // every tab entry of the root
    QString activeName;              // the root's "active", normalised
    QList<LayoutRestoreItem> items;  // distinct sessions, in document order
    QStringList visibleNames;        // the sessions a pane shows, read at once
    // Some window or pane tree of the document was brought within
    // LayoutLimits (windows or panes merged, empty splits dropped), or the
    // document was too deep to read and only its tabs were recovered.
    bool simplified = false;
};

struct LayoutParseResult {
    LayoutRefusal refusal = LayoutRefusal::None;
    // Filled when accepted; for NoNamedEntry, window, root and tabEntries
    // are filled as well, since a window was found and its interface state
    // still applies.
    LayoutDocument layout;

    bool accepted() const { return refusal == LayoutRefusal::None; }
    bool windowChosen() const { return accepted() || refusal == LayoutRefusal::NoNamedEntry; }
};

// Reads a stored document (UTF-8 JSON) for the window that restores it; a
// tab's file is looked up in sessionsFolder, and a "file" that would lead out
// of that folder is replaced by the name's own file. The tab entries are
// those of the stored tree (with the tabs of windows past the bound when
// they join this one); the root and the windows are brought within
// LayoutLimits.
LayoutParseResult parseLayoutDocument(const QByteArray &bytes, const QString &sessionsFolder);

// A document that the JSON reader refuses although it is JSON (it nests
// deeper than the reader goes), read again for the sessions it names: a
// document of one window whose one pane holds every tab entry of the text
// (the outermost objects of a "tabs" array, in text order) and shows the
// "active" of the first window's root, with the text's own "scheme" and
// "kind" for the reader to check. None when the text is not one JSON
// object. The text is read once, without recursion, in time and memory
// linear in its size; parseLayoutDocument uses it and checks what it holds
// like any document.
std::optional<QJsonObject> recoveredLayoutDocument(const QByteArray &bytes);

// The interface state a window object records, as far as it is usable:
// status-bar choices only when valid ("drgtv", "gnerhobsf", -1 .. 50), the
// window state and geometry decoded from Base64 (empty when absent).
struct LayoutWindowUi {
    std::optional<char> angleUnit;
    std::optional<char> resultFormat;
    std::optional<int> precision;
    std::optional<bool> statusBarVisible;       // when the key is present
    std::optional<QJsonObject> dockColumnOrders; // when the value is an object
    QByteArray windowState;                     // empty: the settings' own state
    QByteArray geometry;
    // The open docks' object names when "openDocks" is an array (its string
    // elements, in order); then "bitfieldVisible" is not read.
    std::optional<QStringList> openDocks;
    std::optional<bool> bitfieldVisible;        // only without "openDocks"
    std::optional<bool> keypadVisible;          // when the key is present
    std::optional<int> keypadMode;              // when present and a number
    std::optional<int> keypadZoom;              // when present and a number
};
LayoutWindowUi readLayoutWindowUi(const QJsonObject &window);

// ---- writing ----

// One node of a window's pane tree as the writer records it: a split with
// its orientation, the size of every child widget and the nodes of the
// children that hold a pane; or a pane with the session it shows, its tabs in
// tab-bar order and, when editors are captured, its editor's state.
struct LayoutPaneNode {
    enum Kind { Empty, Pane, Split };
    Kind kind = Empty;
    // a split
    bool horizontal = true;
    QList<int> sizes;
    QList<LayoutPaneNode> children;
    // a pane
    QString active;
    QStringList tabs;
    std::optional<QJsonObject> editorState;
};

// The layout node of a pane tree: "split" nodes with "orientation" and the
// non-empty "children" with their "sizes" (a child without a pane is left out
// with its size, so that each size stays with its child); "pane" nodes with "active" and one tab entry
// per tab (scroll memory from anchors and values, the editor state on the tab
// of the pane's active session); {} for an empty node.
QJsonObject paneTreeToLayoutJson(const LayoutPaneNode &node, const QHash<QString, ScrollAnchor> &anchors,
                                 const QHash<QString, int> &values);

// One window as the writer records it.
struct LayoutWindow {
    QString activeSession;              // the window's current session
    // The window's sessions in tab order (pane by pane, in tree order);
    // written in that order, once each ignoring case (the first spelling stays).
    QStringList tabNames;
    QHash<QString, ScrollAnchor> scrollAnchors;
    QHash<QString, int> scrollValues;
    // The editor state of the shown session ({"text", "cursor"}), written on
    // the tab whose name equals editorSession ignoring case; none when editors
    // are not captured.
    std::optional<QJsonObject> editorState;
    QString editorSession;
    bool active = false;                // the window the writer was called on
    bool statusBarVisible = false;
    char angleUnit = 'd';
    char resultFormat = 'g';
    int precision = -1;
    bool bitfieldVisible = false;
    QStringList openDocks;
    QJsonObject dockColumnOrders;
    std::optional<int> keypadMode;      // present when the window has a keypad
    int keypadZoom = 100;
    QByteArray windowState;
    std::optional<QByteArray> geometry; // present while window positions are saved
    // The pane tree of a window with more than one pane; its root "split"
    // then also carries "active" and "tabs".
    std::optional<LayoutPaneNode> paneTree;
};

// The compact JSON of the document for the windows, in order. The tabs of
// private sessions are left out, and a window left without tabs is dropped;
// ids are numbered before that, so the stored ids can have gaps.
QByteArray writeLayoutDocument(const QList<LayoutWindow> &windows, const QSet<QString> &privateNames);

// One tab entry; the scroll keys only for a block or value of 0 or more, the
// editor state only when includeEditor.
QJsonObject sessionTabJson(const QString &name, const ScrollAnchor &anchor, int value,
                           const QJsonObject &editorState, bool includeEditor);
// {"text", "cursor"} of an editor's content.
QJsonObject layoutEditorStateJson(const QString &text, int cursor);
// The node without the tab entries of the excluded names (exact names), with
// "active" moved to the first kept tab when it named an excluded session and
// the children that lost every tab removed with their sizes; {} when nothing
// is left.
QJsonObject normalizeLayoutNode(QJsonObject node, const QSet<QString> &excluded);

// A further window of a stored document: the one-window document it restores
// from (compact JSON, "activeWindow" its own id) and its saved geometry.
struct LayoutFurtherWindow {
    QByteArray document;
    QByteArray geometry;
};
// Every window object of the document but the one at restoredIndex of its
// "windows", in order; none when the document has at most one window. The
// windows are told apart by their place, not by "id": ids may be absent or
// shared, and every window the document names opens.
QList<LayoutFurtherWindow> furtherLayoutWindows(const QJsonObject &document, qsizetype restoredIndex);

// ---- walkers over a stored pane tree ----

// The node's tab names, normalised, each once; its "active" first when no
// tab carries it.
QStringList tabNodeSessionNames(const QJsonObject &node);
// The "editor" object of the node's tab named name (ignoring case), or {}.
QJsonObject tabEditorState(const QJsonObject &node, const QString &name);
// Appends the tab entries of every "pane" node below a "split" node.
void collectLayoutTabNodes(const QJsonObject &node, QJsonArray &out);
// Appends, once each, the session every pane node shows: its "active" when
// known, else its first known tab.
void collectLayoutSessionNames(const QJsonObject &node, const QStringList &known, QStringList &out);

// An editor's restored text and cursor from a tab's editor state: "text"
// when it is a string, else defaultText; "cursor" when present (the text's
// length when it is not a whole number), else the text's length. The cursor
// is not clamped.
struct LayoutEditorState {
    QString text;
    int cursor = 0;
};
LayoutEditorState layoutEditorState(const QJsonObject &state, const QString &defaultText);
