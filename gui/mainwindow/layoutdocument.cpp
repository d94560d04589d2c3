// The session layout document: reader, writer and the walkers over a
// stored pane tree. Pure functions of JSON and plain values.
#include "layoutdocument.h"

#include "sessionfiles.h"
#include <QDir>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringBuilder>

namespace {

const QLatin1String documentKind("session-layout");
constexpr int documentScheme = 1;

// The key under which names that differ only in case meet.
QString caseKey(const QString &name)
{
    return name.toCaseFolded();
}

// The case keys of names.
QSet<QString> caseKeys(const QStringList &names)
{
    QSet<QString> keys;
    keys.reserve(names.size());
    for (const QString &n : names)
        keys.insert(caseKey(n));
    return keys;
}

QString entryName(const QJsonValue &entry)
{
    return normalizedSessionName(entry.toObject().value(QStringLiteral("name")).toString());
}

// The index of the window object to restore: the one "activeWindow" names
// (by "id"), or, when "activeWindow" is empty, the first one marked
// "active"; failing that the first element when it is an object; -1 when
// none.
qsizetype chooseWindow(const QJsonArray &windows, const QString &activeWindow)
{
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (!windows.at(i).isObject())
            continue;
        const QJsonObject w = windows.at(i).toObject();
        if (activeWindow.isEmpty() ? w.value(QStringLiteral("active")).toBool()
                                   : w.value(QStringLiteral("id")).toString() == activeWindow)
            return i;
    }
    if (!windows.isEmpty() && windows.first().isObject())
        return 0;
    return -1;
}

// The path of the file a tab entry names, kept inside the sessions folder
// (folderPrefix: the folder's path ending in "/", or empty): a "file" that
// is empty, a path, "." or ".." gives the name's own file instead. The
// path is made in one piece.
QString confinedFilePath(const QString &folderPrefix, const QJsonObject &tab, const QString &name)
{
    Q_ASSERT(folderPrefix.isEmpty() || folderPrefix.endsWith(QLatin1Char('/')));
    const QString file = tab.value(QStringLiteral("file")).toString();
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))
        || file == QLatin1String("..") || file == QLatin1String(".") || QDir::isAbsolutePath(file))
        return folderPrefix % sessionFileBaseName(name) % QLatin1String(".json");
    return folderPrefix % file;
}

// The scroll position a tab entry recorded.
void readTabScroll(const QJsonObject &tab, LayoutRestoreItem &item)
{
    const QJsonObject scroll = tab.value(QStringLiteral("scroll")).toObject();
    const int block = scroll.value(QStringLiteral("block")).toInt(-1);
    if (block >= 0)
        item.scrollAnchor = ScrollAnchor{block, scroll.value(QStringLiteral("offset")).toInt(0)};
    const int value = scroll.value(QStringLiteral("value")).toInt(-1);
    if (value >= 0)
        item.scrollValue = value;
}

// collectLayoutSessionNames with the names known and listed as case keys.
void collectShownNames(const QJsonObject &node, const QSet<QString> &known, QSet<QString> &listed,
                       QStringList &out)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("split")) {
        for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
            if (v.isObject())
                collectShownNames(v.toObject(), known, listed, out);
        return;
    }
    QString found;
    const QString active = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (known.contains(caseKey(active))) {
        found = active;
    } else {
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray()) {
            if (v.isObject() && known.contains(caseKey(entryName(v)))) {
                found = entryName(v);
                break;
            }
        }
    }
    if (!found.isEmpty() && !listed.contains(caseKey(found))) {
        listed.insert(caseKey(found));
        out.append(found);
    }
}

// The distinct sessions of the tab entries, in order; a later entry whose
// name matches an earlier one ignoring case is skipped. Each path is the
// folder's path and the confined file name, as QDir::filePath joins a
// relative name, with the folder's part made once.
// seen receives the case keys of their names.
QList<LayoutRestoreItem> restoreItems(const QJsonArray &tabEntries, const QString &sessionsFolder,
                                      QSet<QString> &seen)
{
    Q_ASSERT(seen.isEmpty());
    QList<LayoutRestoreItem> items;
    items.reserve(tabEntries.size());
    seen.reserve(tabEntries.size());
    QString folderPrefix = QDir(sessionsFolder).path();
    if (!folderPrefix.isEmpty() && !folderPrefix.endsWith(QLatin1Char('/')))
        folderPrefix += QLatin1Char('/');
    for (const QJsonValue &v : tabEntries) {
        if (!v.isObject())
            continue;
        const QJsonObject tab = v.toObject();
        QString name = normalizedSessionName(tab.value(QStringLiteral("name")).toString());
        QString key = caseKey(name);
        if (seen.contains(key))
            continue;
        seen.insert(std::move(key));
        // The confined name is never absolute, so that it joins the folder.
        QString path = confinedFilePath(folderPrefix, tab, name);
        LayoutRestoreItem &item = items.emplaceBack(
            LayoutRestoreItem{std::move(name), std::move(path), tab, ScrollAnchor{}, -1});
        readTabScroll(tab, item);
    }
    return items;
}

// The "active" of the first pane below node, in tree order; empty when none.
QString firstPaneActive(const QJsonObject &node)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane"))
        return node.value(QStringLiteral("active")).toString();
    for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray()) {
        if (!v.isObject())
            continue;
        const QString active = firstPaneActive(v.toObject());
        if (!active.isEmpty())
            return active;
    }
    return QString();
}

// One pane holding every tab entry below node, showing what its first pane showed.
QJsonObject mergedPane(const QJsonObject &node)
{
    QJsonArray tabs;
    collectLayoutTabNodes(node, tabs);
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), firstPaneActive(node)},
                       {QStringLiteral("tabs"), tabs}};
}

// What bringing a pane tree within LayoutLimits has used up and set aside.
struct TreeBudget {
    int panes = 0;
    int nodes = 0;
    // Set once a pane found no room: every pane after it in tree order has
    // none either, so that their tabs all join the last pane kept.
    bool full = false;
    bool simplified = false;
    // The tab entries of the last pane kept and then, once a pane found no
    // room, of every pane that found none, in tree order: what the last
    // pane kept holds in the end, gathered in one array.
    QJsonArray lastPaneTabs;
    // The child indexes, from the root down, of the last pane kept.
    QList<qsizetype> lastPanePath;
};

// The node at split depth depth (the root being 1) within the budget, or {}
// when nothing of it is kept: a pane past the budget (its tabs go to the
// overflow) or a split that keeps no pane. Splits deeper than
// LayoutLimits::MaxSplitDepth merge into one pane. path holds the child
// indexes down to node in the tree being built. Every node that is not a
// pane is a split, as the window builds it.
QJsonObject limitedNode(const QJsonObject &node, int depth, QList<qsizetype> &path, TreeBudget &budget)
{
    Q_ASSERT(depth >= 1);
    const bool isPane = node.value(QStringLiteral("type")).toString() == QLatin1String("pane");
    if (isPane || depth > LayoutLimits::MaxSplitDepth) {
        const QJsonObject pane = isPane ? node : mergedPane(node);
        if (!isPane) {
            budget.simplified = true;
            // Splits that hold no tab merge into nothing.
            if (pane.value(QStringLiteral("tabs")).toArray().isEmpty())
                return QJsonObject();
        }
        if (budget.full || budget.panes >= LayoutLimits::MaxPanes || budget.nodes >= LayoutLimits::MaxTreeNodes) {
            budget.full = true;
            budget.simplified = true;
            for (const QJsonValue &tab : pane.value(QStringLiteral("tabs")).toArray())
                budget.lastPaneTabs.append(tab);
            return QJsonObject();
        }
        ++budget.panes;
        ++budget.nodes;
        budget.lastPanePath = path;
        budget.lastPaneTabs = pane.value(QStringLiteral("tabs")).toArray();
        return pane;
    }

    // A split: its children within the budget; a split left without a pane
    // is dropped, and with it its place in the count.
    ++budget.nodes;
    const QJsonArray children = node.value(QStringLiteral("children")).toArray();
    const QJsonArray sizes = node.value(QStringLiteral("sizes")).toArray();
    QJsonArray keptChildren, keptSizes;
    bool dropped = false;
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (!children.at(i).isObject()) {
            dropped = true;
            continue;
        }
        path.append(keptChildren.size());
        const QJsonObject child = limitedNode(children.at(i).toObject(), depth + 1, path, budget);
        path.removeLast();
        if (child.isEmpty()) {
            dropped = true;
            continue;
        }
        keptChildren.append(child);
        if (i < sizes.size())
            keptSizes.append(sizes.at(i));
    }
    if (keptChildren.isEmpty()) {
        --budget.nodes;
        budget.simplified = true;
        return QJsonObject();
    }
    QJsonObject limited = node;
    limited.insert(QStringLiteral("children"), keptChildren);
    // Each size stays with its child; sizes that never matched the children
    // are left out rather than matched by chance.
    if (dropped) {
        if (sizes.size() == children.size())
            limited.insert(QStringLiteral("sizes"), keptSizes);
        else
            limited.remove(QStringLiteral("sizes"));
    }
    return limited;
}

// node with the pane at path (child indexes from node down) changed by change.
template<typename Change>
QJsonObject withPaneAt(QJsonObject node, const QList<qsizetype> &path, qsizetype level, const Change &change)
{
    if (level == path.size()) {
        change(node);
        return node;
    }
    QJsonArray children = node.value(QStringLiteral("children")).toArray();
    const qsizetype at = path.at(level);
    Q_ASSERT(at >= 0 && at < children.size());
    children.replace(at, withPaneAt(children.at(at).toObject(), path, level + 1, change));
    node.insert(QStringLiteral("children"), children);
    return node;
}

// node with tabs appended to the tab entries of the pane at path.
QJsonObject withTabsAt(const QJsonObject &node, const QList<qsizetype> &path, const QJsonArray &tabs)
{
    return withPaneAt(node, path, 0, [&tabs](QJsonObject &pane) {
        QJsonArray joined = pane.value(QStringLiteral("tabs")).toArray();
        for (const QJsonValue &tab : tabs)
            joined.append(tab);
        pane.insert(QStringLiteral("tabs"), joined);
    });
}

// The path of every pane below node, in tree order.
void collectPanePaths(const QJsonObject &node, QList<qsizetype> &path, QList<QList<qsizetype>> &out)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane")) {
        out.append(path);
        return;
    }
    const QJsonArray children = node.value(QStringLiteral("children")).toArray();
    for (qsizetype i = 0; i < children.size(); ++i) {
        path.append(i);
        collectPanePaths(children.at(i).toObject(), path, out);
        path.removeLast();
    }
}

// The pane at path below node.
QJsonObject paneAt(const QJsonObject &node, const QList<qsizetype> &path)
{
    QJsonObject pane = node;
    for (qsizetype at : path)
        pane = pane.value(QStringLiteral("children")).toArray().at(at).toObject();
    return pane;
}

// tree with the window's active session shown: when no pane shows it but
// a pane lists it among its tabs (a merged pane, or the one that took the
// tabs of panes without room), the first such pane shows it, so that it is
// not listed a second time by the pane the window makes active.
QJsonObject withActiveShown(const QJsonObject &tree, const QString &active)
{
    QList<qsizetype> path;
    QList<QList<qsizetype>> panes;
    collectPanePaths(tree, path, panes);
    for (const QList<qsizetype> &at : std::as_const(panes))
        if (normalizedSessionName(paneAt(tree, at).value(QStringLiteral("active")).toString())
                .compare(active, Qt::CaseInsensitive)
            == 0)
            return tree;
    for (const QList<qsizetype> &at : std::as_const(panes)) {
        for (const QJsonValue &tab : paneAt(tree, at).value(QStringLiteral("tabs")).toArray()) {
            if (entryName(tab).compare(active, Qt::CaseInsensitive) != 0)
                continue;
            const QJsonValue name = tab.toObject().value(QStringLiteral("name"));
            return withPaneAt(tree, at, 0,
                              [&name](QJsonObject &pane) { pane.insert(QStringLiteral("active"), name); });
        }
    }
    return tree;
}

// A "split" root brought within LayoutLimits: the first MaxPanes panes in
// tree order (splits below MaxSplitDepth merged into one pane each), at
// most MaxTreeNodes nodes in all, no split without a pane; the tabs of the
// panes that found no room join the last pane kept. {} when no pane is kept.
QJsonObject limitedTree(const QJsonObject &root, bool &simplified)
{
    TreeBudget budget;
    QList<qsizetype> path;
    QJsonObject limited = limitedNode(root, 1, path, budget);
    simplified = budget.simplified;
    if (limited.isEmpty() || !budget.simplified)
        return limited;
    // The root kept a pane, so a last pane exists.
    Q_ASSERT(budget.panes > 0);
    if (budget.full)
        limited = withPaneAt(limited, budget.lastPanePath, 0, [&budget](QJsonObject &pane) {
            pane.insert(QStringLiteral("tabs"), budget.lastPaneTabs);
        });
    return withActiveShown(limited, normalizedSessionName(root.value(QStringLiteral("active")).toString()));
}

// The tab entries a window object's root holds: those of a "tabs" root, or
// of every pane of a "split" root; none for another root.
QJsonArray windowTabEntries(const QJsonObject &window)
{
    const QJsonObject root = window.value(QStringLiteral("root")).toObject();
    const QString type = root.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("tabs"))
        return root.value(QStringLiteral("tabs")).toArray();
    QJsonArray tabs;
    if (type == QLatin1String("split"))
        collectLayoutTabNodes(root, tabs);
    return tabs;
}

// The child indexes down to the last pane of node in tree order; false
// when there is none.
bool lastPanePath(const QJsonObject &node, QList<qsizetype> &path)
{
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane"))
        return true;
    const QJsonArray children = node.value(QStringLiteral("children")).toArray();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        if (!children.at(i).isObject())
            continue;
        path.append(i);
        if (lastPanePath(children.at(i).toObject(), path))
            return true;
        path.removeLast();
    }
    return false;
}

// The window object with tabs joined to it: at the end of a "tabs" root,
// else at the end of the last pane of its "split" root (a pane of its own
// when the root has none). Nothing for another root.
QJsonObject withTabsJoined(QJsonObject window, const QJsonArray &tabs)
{
    QJsonObject root = window.value(QStringLiteral("root")).toObject();
    const QString type = root.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("tabs")) {
        root = withTabsAt(root, {}, tabs);
    } else if (type == QLatin1String("split")) {
        QList<qsizetype> path;
        if (lastPanePath(root, path)) {
            root = withTabsAt(root, path, tabs);
        } else {
            QJsonArray children = root.value(QStringLiteral("children")).toArray();
            const QJsonValue firstName = tabs.first().toObject().value(QStringLiteral("name"));
            children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                                        {QStringLiteral("active"), firstName},
                                        {QStringLiteral("tabs"), tabs}});
            root.insert(QStringLiteral("children"), children);
            root.remove(QStringLiteral("sizes"));
        }
    } else {
        return window;
    }
    window.insert(QStringLiteral("root"), root);
    return window;
}

bool hasUsableRoot(const QJsonObject &window)
{
    const QString type = window.value(QStringLiteral("root")).toObject().value(QStringLiteral("type")).toString();
    return type == QLatin1String("tabs") || type == QLatin1String("split");
}

// The windows a layout opens: the chosen one (at chosen) and the first
// other window objects in document order, LayoutLimits::MaxWindows in all,
// in document order; the tabs of the windows past the bound join the last
// kept window whose root can hold them. chosen becomes the chosen window's
// index among the kept ones.
QJsonArray windowsWithinLimit(const QJsonArray &windows, qsizetype &chosen, bool &simplified)
{
    QJsonArray kept;
    QJsonArray joined;
    qsizetype keptChosen = -1;
    qsizetype others = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (!windows.at(i).isObject())
            continue;
        if (i == chosen) {
            keptChosen = kept.size();
            kept.append(windows.at(i));
        } else if (others < LayoutLimits::MaxWindows - 1) {
            ++others;
            kept.append(windows.at(i));
        } else {
            simplified = true;
            for (const QJsonValue &tab : windowTabEntries(windows.at(i).toObject()))
                joined.append(tab);
        }
    }
    Q_ASSERT(keptChosen >= 0);
    chosen = keptChosen;
    if (joined.isEmpty())
        return kept;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        if (hasUsableRoot(kept.at(i).toObject())) {
            kept.replace(i, withTabsJoined(kept.at(i).toObject(), joined));
            break;
        }
    }
    return kept;
}

QJsonObject windowJson(const LayoutWindow &w, const QString &id)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &n : w.tabNames) {
        if (seen.contains(caseKey(n)))
            continue;
        seen.insert(caseKey(n));
        names.append(n);
    }
    // The tabs in the order the window gave them: the order on its tab bars.
    QJsonArray tabs;
    for (const QString &n : names) {
        const bool includeEditor =
            w.editorState.has_value() && n.compare(w.editorSession, Qt::CaseInsensitive) == 0;
        tabs.append(sessionTabJson(n, w.scrollAnchors.value(n), w.scrollValues.value(n, -1),
                                   w.editorState.value_or(QJsonObject()), includeEditor));
    }
    // A window of several panes records its tree; its root carries the
    // window-wide list as a one-pane root does.
    QJsonObject root = w.paneTree ? paneTreeToLayoutJson(*w.paneTree, w.scrollAnchors, w.scrollValues)
                                  : QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")}};
    if (root.isEmpty())
        root.insert(QStringLiteral("type"), QStringLiteral("tabs"));
    root.insert(QStringLiteral("active"), w.activeSession);
    root.insert(QStringLiteral("tabs"), tabs);

    QJsonObject win;
    win.insert(QStringLiteral("id"), id);
    win.insert(QStringLiteral("active"), w.active);
    win.insert(QStringLiteral("root"), root);
    win.insert(QStringLiteral("statusBarVisible"), w.statusBarVisible);
    win.insert(QStringLiteral("statusBarAngleUnit"), QString(QLatin1Char(w.angleUnit)));
    win.insert(QStringLiteral("statusBarResultFormat"), QString(QLatin1Char(w.resultFormat)));
    win.insert(QStringLiteral("statusBarResultPrecision"), w.precision);
    win.insert(QStringLiteral("bitfieldVisible"), w.bitfieldVisible);
    win.insert(QStringLiteral("openDocks"), QJsonArray::fromStringList(w.openDocks));
    win.insert(QStringLiteral("dockColumnOrders"), w.dockColumnOrders);
    win.insert(QStringLiteral("keypadVisible"), w.keypadMode.has_value());
    if (w.keypadMode)
        win.insert(QStringLiteral("keypadMode"), *w.keypadMode);
    win.insert(QStringLiteral("keypadZoomPercent"), w.keypadZoom);
    win.insert(QStringLiteral("windowState"), QString::fromLatin1(w.windowState.toBase64()));
    if (w.geometry)
        win.insert(QStringLiteral("geometry"), QString::fromLatin1(w.geometry->toBase64()));
    return win;
}

} // namespace

// ---- reading -----------------------------------------------------------------------------------

LayoutParseResult parseLayoutDocument(const QByteArray &bytes, const QString &sessionsFolder)
{
    LayoutParseResult result;
    auto refuse = [&result](LayoutRefusal why) {
        result.refusal = why;
        return result;
    };
    if (bytes.isEmpty())
        return refuse(LayoutRefusal::EmptyText);
    QJsonParseError parseError{};
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    QJsonObject document;
    bool recovered = false;
    if (parsed.isObject()) {
        document = parsed.object();
    } else if (parseError.error != QJsonParseError::NoError) {
        // JSON the reader refuses (nested deeper than it goes): its
        // sessions, as the tabs of one window.
        std::optional<QJsonObject> everyTab = recoveredLayoutDocument(bytes);
        if (!everyTab)
            return refuse(LayoutRefusal::NotAnObject);
        document = std::move(*everyTab);
        recovered = true;
    } else {
        return refuse(LayoutRefusal::NotAnObject);
    }
    if (document.value(QStringLiteral("scheme")).toInt(0) != documentScheme)
        return refuse(LayoutRefusal::UnknownScheme);
    if (document.value(QStringLiteral("kind")).toString() != documentKind)
        return refuse(LayoutRefusal::WrongKind);
    const QJsonArray windows = document.value(QStringLiteral("windows")).toArray();
    if (windows.isEmpty())
        return refuse(LayoutRefusal::NoWindows);

    qsizetype chosenIndex = chooseWindow(windows, document.value(QStringLiteral("activeWindow")).toString());
    if (chosenIndex < 0)
        return refuse(LayoutRefusal::NoUsableWindow);

    // The windows a start opens, the tabs of the others joined to them.
    LayoutDocument &layout = result.layout;
    bool simplified = recovered;
    const QJsonArray keptWindows = windowsWithinLimit(windows, chosenIndex, simplified);
    const QJsonObject chosen = keptWindows.at(chosenIndex).toObject();
    const QJsonObject root = chosen.value(QStringLiteral("root")).toObject();
    const QString type = root.value(QStringLiteral("type")).toString();
    QJsonArray tabEntries;
    QJsonObject restoredRoot = root;
    if (type == QLatin1String("tabs")) {
        tabEntries = root.value(QStringLiteral("tabs")).toArray();
    } else if (type == QLatin1String("split")) {
        collectLayoutTabNodes(root, tabEntries);
        bool treeSimplified = false;
        restoredRoot = limitedTree(root, treeSimplified);
        simplified = simplified || treeSimplified;
        // No pane at all: one pane of every tab.
        if (restoredRoot.isEmpty())
            restoredRoot = QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")},
                                       {QStringLiteral("active"), root.value(QStringLiteral("active"))},
                                       {QStringLiteral("tabs"), tabEntries}};
    } else {
        return refuse(LayoutRefusal::UnknownRootType);
    }
    if (tabEntries.isEmpty())
        return refuse(LayoutRefusal::NoTabEntries);

    // The further windows' trees are brought within the limits when they
    // restore; whether that simplifies them is known here already.
    for (qsizetype i = 0; i < keptWindows.size() && !simplified; ++i) {
        const QJsonObject other = keptWindows.at(i).toObject().value(QStringLiteral("root")).toObject();
        if (i != chosenIndex && other.value(QStringLiteral("type")).toString() == QLatin1String("split"))
            (void)limitedTree(other, simplified);
    }

    layout.document = document;
    layout.document.insert(QStringLiteral("windows"), keptWindows);
    layout.window = chosen;
    layout.windowIndex = chosenIndex;
    layout.root = restoredRoot;
    layout.tabEntries = tabEntries;
    layout.simplified = simplified;
    layout.activeName = normalizedSessionName(root.value(QStringLiteral("active")).toString());
    QSet<QString> itemKeys;
    layout.items = restoreItems(tabEntries, sessionsFolder, itemKeys);
    if (layout.items.isEmpty())
        return refuse(LayoutRefusal::NoNamedEntry);

    // The sessions the panes show are read at start-up; the active one too.
    QSet<QString> shownKeys;
    collectShownNames(restoredRoot, itemKeys, shownKeys, layout.visibleNames);
    const QString activeKey = caseKey(layout.activeName);
    if (itemKeys.contains(activeKey) && !shownKeys.contains(activeKey))
        layout.visibleNames.append(layout.activeName);
    return result;
}

LayoutWindowUi readLayoutWindowUi(const QJsonObject &window)
{
    LayoutWindowUi ui;
    const QString angle = window.value(QStringLiteral("statusBarAngleUnit")).toString();
    if (angle.size() == 1 && QStringLiteral("drgtv").contains(angle))
        ui.angleUnit = angle.at(0).toLatin1();
    const QString format = window.value(QStringLiteral("statusBarResultFormat")).toString();
    if (format.size() == 1 && QStringLiteral("gnerhobsf").contains(format))
        ui.resultFormat = format.at(0).toLatin1();
    if (window.contains(QStringLiteral("statusBarResultPrecision"))) {
        const int precision = window.value(QStringLiteral("statusBarResultPrecision")).toInt(-2);
        if (precision >= -1 && precision <= 50)
            ui.precision = precision;
    }
    if (window.contains(QStringLiteral("statusBarVisible")))
        ui.statusBarVisible = window.value(QStringLiteral("statusBarVisible")).toBool(true);
    if (window.value(QStringLiteral("dockColumnOrders")).isObject())
        ui.dockColumnOrders = window.value(QStringLiteral("dockColumnOrders")).toObject();
    ui.windowState = QByteArray::fromBase64(window.value(QStringLiteral("windowState")).toString().toLatin1());
    ui.geometry = QByteArray::fromBase64(window.value(QStringLiteral("geometry")).toString().toLatin1());
    const QJsonValue openDocks = window.value(QStringLiteral("openDocks"));
    if (openDocks.isArray()) {
        QStringList names;
        for (const QJsonValue &v : openDocks.toArray())
            if (v.isString())
                names.append(v.toString());
        ui.openDocks = names;
    } else if (window.contains(QStringLiteral("bitfieldVisible"))) {
        // Documents written before the open docks were recorded.
        ui.bitfieldVisible = window.value(QStringLiteral("bitfieldVisible")).toBool(false);
    }
    if (window.contains(QStringLiteral("keypadVisible")))
        ui.keypadVisible = window.value(QStringLiteral("keypadVisible")).toBool(false);
    if (window.value(QStringLiteral("keypadMode")).isDouble())
        ui.keypadMode = window.value(QStringLiteral("keypadMode")).toInt();
    if (window.value(QStringLiteral("keypadZoomPercent")).isDouble())
        ui.keypadZoom = window.value(QStringLiteral("keypadZoomPercent")).toInt();
    return ui;
}

LayoutEditorState layoutEditorState(const QJsonObject &state, const QString &defaultText)
{
    LayoutEditorState restored;
    const QJsonValue text = state.value(QStringLiteral("text"));
    restored.text = text.isString() ? text.toString() : defaultText;
    const int length = int(restored.text.size());
    restored.cursor = state.contains(QStringLiteral("cursor"))
                          ? state.value(QStringLiteral("cursor")).toInt(length)
                          : length;
    return restored;
}

// ---- writing -----------------------------------------------------------------------------------

QByteArray writeLayoutDocument(const QList<LayoutWindow> &windows, const QSet<QString> &privateNames)
{
    QJsonArray kept;
    for (int i = 0; i < windows.size(); ++i) {
        QJsonObject win = windowJson(windows.at(i), QStringLiteral("window-%1").arg(i));
        const QJsonObject root = normalizeLayoutNode(win.value(QStringLiteral("root")).toObject(), privateNames);
        if (root.isEmpty())
            continue;
        win.insert(QStringLiteral("root"), root);
        kept.append(win);
    }
    const QJsonValue activeWindow =
        kept.isEmpty() ? QJsonValue(QStringLiteral("window-0")) : kept.first().toObject().value(QStringLiteral("id"));
    const QJsonObject document{{QStringLiteral("scheme"), documentScheme},
                               {QStringLiteral("kind"), documentKind},
                               {QStringLiteral("activeWindow"), activeWindow},
                               {QStringLiteral("windows"), kept}};
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QJsonObject paneTreeToLayoutJson(const LayoutPaneNode &node, const QHash<QString, ScrollAnchor> &anchors,
                                 const QHash<QString, int> &values)
{
    switch (node.kind) {
    case LayoutPaneNode::Empty:
        return QJsonObject();
    case LayoutPaneNode::Split: {
        // A child without a pane is left out with its size, so that the
        // sizes stay beside the children they belong to.
        QJsonArray children, sizes;
        for (int i = 0; i < node.children.size(); ++i) {
            const QJsonObject json = paneTreeToLayoutJson(node.children.at(i), anchors, values);
            if (json.isEmpty())
                continue;
            children.append(json);
            sizes.append(node.sizes.value(i, 1));
        }
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("orientation"),
                            node.horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical")},
                           {QStringLiteral("sizes"), sizes},
                           {QStringLiteral("children"), children}};
    }
    case LayoutPaneNode::Pane:
        break;
    }
    QJsonArray tabs;
    for (const QString &name : node.tabs) {
        const bool includeEditor =
            node.editorState.has_value() && name.compare(node.active, Qt::CaseInsensitive) == 0;
        tabs.append(sessionTabJson(name, anchors.value(name), values.value(name, -1),
                                   node.editorState.value_or(QJsonObject()), includeEditor));
    }
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), node.active},
                       {QStringLiteral("tabs"), tabs}};
}

QList<LayoutFurtherWindow> furtherLayoutWindows(const QJsonObject &document, qsizetype restoredIndex)
{
    QList<LayoutFurtherWindow> further;
    const QJsonArray windows = document.value(QStringLiteral("windows")).toArray();
    if (windows.size() <= 1)
        return further;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (i == restoredIndex || !windows.at(i).isObject())
            continue;
        const QJsonObject window = windows.at(i).toObject();
        // A window of its own: whatever its "id", the one-window document
        // chooses it (an empty or unknown "activeWindow" falls to the first).
        QJsonObject own = document;
        own.insert(QStringLiteral("windows"), QJsonArray{window});
        own.insert(QStringLiteral("activeWindow"), window.value(QStringLiteral("id")).toString());
        further.append({QJsonDocument(own).toJson(QJsonDocument::Compact),
                        QByteArray::fromBase64(window.value(QStringLiteral("geometry")).toString().toLatin1())});
    }
    return further;
}

QJsonObject sessionTabJson(const QString &name, const ScrollAnchor &anchor, int value,
                           const QJsonObject &editorState, bool includeEditor)
{
    QJsonObject tab;
    tab.insert(QStringLiteral("name"), name);
    tab.insert(QStringLiteral("file"), sessionFileBaseName(name) + QStringLiteral(".json"));
    if (anchor.block >= 0 || value >= 0) {
        QJsonObject scroll;
        if (anchor.block >= 0) {
            scroll.insert(QStringLiteral("block"), anchor.block);
            scroll.insert(QStringLiteral("offset"), anchor.offset);
        }
        if (value >= 0)
            scroll.insert(QStringLiteral("value"), value);
        tab.insert(QStringLiteral("scroll"), scroll);
    }
    if (includeEditor)
        tab.insert(QStringLiteral("editor"), editorState);
    return tab;
}

QJsonObject layoutEditorStateJson(const QString &text, int cursor)
{
    return QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("cursor"), cursor}};
}

QJsonObject normalizeLayoutNode(QJsonObject node, const QSet<QString> &excluded)
{
    // Tabs first: a root split carries both its tab list and its children.
    if (node.contains(QStringLiteral("tabs"))) {
        QJsonArray kept;
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray())
            if (!excluded.contains(v.toObject().value(QStringLiteral("name")).toString()))
                kept.append(v);
        node.insert(QStringLiteral("tabs"), kept);
        if (excluded.contains(node.value(QStringLiteral("active")).toString()))
            node.insert(QStringLiteral("active"),
                        kept.isEmpty() ? QString() : kept.first().toObject().value(QStringLiteral("name")).toString());
        if (kept.isEmpty())
            return QJsonObject();
    }
    if (node.contains(QStringLiteral("children"))) {
        const QJsonArray children = node.value(QStringLiteral("children")).toArray();
        const QJsonArray sizes = node.value(QStringLiteral("sizes")).toArray();
        QJsonArray keptChildren, keptSizes;
        for (int i = 0; i < children.size(); ++i) {
            const QJsonObject child = normalizeLayoutNode(children.at(i).toObject(), excluded);
            if (child.isEmpty())
                continue;
            keptChildren.append(child);
            keptSizes.append(i < sizes.size() ? sizes.at(i) : QJsonValue(1));
        }
        if (keptChildren.isEmpty())
            return QJsonObject();
        node.insert(QStringLiteral("children"), keptChildren);
        node.insert(QStringLiteral("sizes"), keptSizes);
    }
    return node;
}

// ---- walkers -----------------------------------------------------------------------------------

QStringList tabNodeSessionNames(const QJsonObject &node)
{
    const QJsonArray tabs = node.value(QStringLiteral("tabs")).toArray();
    QStringList names;
    names.reserve(tabs.size() + 1);
    QSet<QString> seen;
    seen.reserve(tabs.size() + 1);
    for (const QJsonValue &v : tabs) {
        if (!v.isObject())
            continue;
        QString name = entryName(v);
        QString key = caseKey(name);
        if (seen.contains(key))
            continue;
        seen.insert(std::move(key));
        names.append(std::move(name));
    }
    const QString active = normalizedSessionName(node.value(QStringLiteral("active")).toString());
    if (!seen.contains(caseKey(active)))
        names.prepend(active);
    return names;
}

QJsonObject tabEditorState(const QJsonObject &node, const QString &name)
{
    for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray()) {
        if (v.isObject() && entryName(v).compare(name, Qt::CaseInsensitive) == 0)
            return v.toObject().value(QStringLiteral("editor")).toObject();
    }
    return QJsonObject();
}

void collectLayoutTabNodes(const QJsonObject &node, QJsonArray &out)
{
    const QString type = node.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("pane")) {
        for (const QJsonValue &v : node.value(QStringLiteral("tabs")).toArray())
            out.append(v);
    } else if (type == QLatin1String("split")) {
        for (const QJsonValue &v : node.value(QStringLiteral("children")).toArray())
            if (v.isObject())
                collectLayoutTabNodes(v.toObject(), out);
    }
}

void collectLayoutSessionNames(const QJsonObject &node, const QStringList &known, QStringList &out)
{
    QSet<QString> listed = caseKeys(out);
    collectShownNames(node, caseKeys(known), listed, out);
}
