// The session layout document without a window: which stored documents are
// restored and why the others are refused, the sessions a document names
// with their files kept inside the sessions folder, the pane tree and the
// windows brought within the limits with every tab kept, a document nested
// deeper than the JSON reader goes still naming its sessions, the further
// windows told apart by their place (ids missing or shared), the removal of
// private sessions before a document is stored, and the shape the writer
// gives it.
// The documents here are written out by hand as JSON text.
#include "layouttestsupport.h"
#include "mainwindow/layoutdocument.h"
#include "testhelper.h"
#include <QJsonDocument>

// Lets QVariant carry the enum, which the test table needs for its "refusal" columns. The macro
// specialises a Qt template, so it stands at global scope, outside the unnamed namespace, and
// before the first use in a column or QFETCH.
Q_DECLARE_METATYPE(LayoutRefusal)

namespace {

// Written without a trailing slash. The tests rely on that when they add "/Work.json" for an
// expected path, or cut folder.size() + 1 characters to get back to the file name.
const QString folder = QStringLiteral("/data/sessions");

// JSON text written with single quotes, so that it reads without escapes.
QByteArray json(const char *text)
{
    // Replaces every single quote, so the text cannot hold an apostrophe. Double quotes pass
    // through unchanged, which allows text that is already real JSON to go through a second time
    // without harm.
    return QByteArray(text).replace('\'', '"');
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A mistyped literal ends the whole run through qFatal(). Without that, it would turn into an
// empty object and might compare equal to another empty one, so that a test passed for the wrong
// reason.
QJsonObject object(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(json(text));
    if (!document.isObject())
        qFatal("test JSON is not an object: %s", text);
    return document.object();
}

// The JSON text (single quotes) of a "tabs" root showing its one tab, name.
#define ROOT_OF(name) "{'type':'tabs','active':'" name "','tabs':[{'name':'" name "'}]}"

// A document of one window around a root given as JSON text.
QByteArray withRoot(const char *root)
{
    // The root is converted by its own json() call and set between the two halves. The closing
    // text ends the window, the "windows" array and the document, in that order. The window's id
    // matches "activeWindow", so it is the one chosen.
    return json("{'scheme':1,'kind':'session-layout','activeWindow':'window-0',"
                "'windows':[{'id':'window-0','active':true,'root':")
           + json(root) + QByteArrayLiteral("}]}");
}

// A document whose root splits `nesting` times down a chain (each split
// holds a pane and the next split, the last one two panes), or, with
// nesting 0, holds `panes` panes side by side; pane i shows "p<i>".
QByteArray damagedTree(int nesting, int panes)
{
    // Makes pane i with the single tab "p<i>", which is also the tab it shows. The tests rebuild
    // the expected names from the same numbering.
    auto pane = [](int i) {
        const QString name = QStringLiteral("p%1").arg(i);
        return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                           {QStringLiteral("active"), name},
                           {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), name}}}}};
    };
    QJsonObject root;
    if (nesting > 0) {
        // The chain is built from the inside out. For nesting 3 this makes the innermost split of
        // p2 and p3, then the loop wraps it with p1 and at last with p0: three splits and four
        // panes, numbered in tree order. With nesting 1 the loop does not run. The parameter
        // "panes" plays no part in this branch.
        root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("children"), QJsonArray{pane(nesting - 1), pane(nesting)}}};
        for (int i = nesting - 2; i >= 0; --i)
            root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                               {QStringLiteral("children"), QJsonArray{pane(i), root}}};
    } else {
        QJsonArray children;
        for (int i = 0; i < panes; ++i)
            children.append(pane(i));
        root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")}, {QStringLiteral("children"), children}};
    }
    // Set only once the tree is complete, because each round of the loop above replaces the root
    // and would leave the key on an inner split.
    root.insert(QStringLiteral("active"), QStringLiteral("p0"));
    // withRoot() expects single quotes, so the generated text is turned into that form and back
    // again. This loses nothing, as the names hold no quotes of either kind. The temporary byte
    // array lives until the call has returned, so the pointer stays valid.
    return withRoot(QJsonDocument(root).toJson(QJsonDocument::Compact).replace('"', '\'').constData());
}

// A pane node showing one session, its only tab.
QJsonObject paneOf(const QString &name)
{
    // Also used for whole windows: windowsWithinLimit() changes the type to "tabs" afterwards,
    // since a root of type "pane" is refused.
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), name},
                       {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), name}}}}};
}

// A document whose root split holds `count` panes, each in a split of its
// own; pane i shows "p<i>".
QByteArray wrappedPanes(int count)
{
    // Every pane costs two nodes here, its wrapping split and itself. With the root, 70 panes make
    // 1 + 2 * 70 = 141 nodes, so the limit on nodes can be met before the one on panes.
    QJsonArray children;
    for (int i = 0; i < count; ++i)
        children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                    {QStringLiteral("children"), QJsonArray{paneOf(QStringLiteral("p%1").arg(i))}}});
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("active"), QStringLiteral("p0")},
                           {QStringLiteral("children"), children}};
    return withRoot(QJsonDocument(root).toJson(QJsonDocument::Compact).replace('"', '\'').constData());
}

// A document whose root split holds the pane "p0" and then `count` splits
// without a pane, each a chain of `nesting` splits.
QByteArray emptySplits(int count, int nesting)
{
    QJsonArray children{paneOf(QStringLiteral("p0"))};
    // The innermost split, without children. The loop starts at 1 because this one already counts:
    // nesting 1 adds no wrapper, and nesting 20 adds 19 around it.
    QJsonObject empty{{QStringLiteral("type"), QStringLiteral("split")}, {QStringLiteral("children"), QJsonArray{}}};
    for (int i = 1; i < nesting; ++i)
        empty = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                            {QStringLiteral("children"), QJsonArray{empty}}};
    for (int i = 0; i < count; ++i)
        children.append(empty);
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("active"), QStringLiteral("p0")},
                           {QStringLiteral("children"), children}};
    return withRoot(QJsonDocument(root).toJson(QJsonDocument::Compact).replace('"', '\'').constData());
}

// Walks a pane tree: the deepest split (the root 1), the panes, the nodes,
// the splits without a child, the tab entries of every pane in tree order
// and the last pane.
void walkTree(const QJsonObject &node, int depth, int &deepest, int &panes, int &nodes, int &emptySplits,
              QJsonArray &tabs, QJsonObject &lastPane)
{
    // The counters are only added to, never reset, so the caller must start them at 0. Any node
    // that is not a pane is taken for a split; a root of type "tabs" would therefore be counted as
    // a split without children.
    ++nodes;
    if (node.value(QStringLiteral("type")).toString() == QLatin1String("pane")) {
        ++panes;
        for (const QJsonValue &tab : node.value(QStringLiteral("tabs")).toArray())
            tabs.append(tab);
        lastPane = node;
        return;
    }
    // Only splits add to the depth, as panes have returned above. A root split holding one more
    // split gives 2, however many panes hang below them.
    deepest = qMax(deepest, depth);
    const QJsonArray children = node.value(QStringLiteral("children")).toArray();
    if (children.isEmpty())
        ++emptySplits;
    for (const QJsonValue &v : children)
        walkTree(v.toObject(), depth + 1, deepest, panes, nodes, emptySplits, tabs, lastPane);
}

// Keeps the order of the restore items, so that comparisons check the order of the sessions as
// well as their presence.
QStringList itemNames(const LayoutDocument &layout)
{
    QStringList names;
    for (const LayoutRestoreItem &item : layout.items)
        names.append(item.name);
    return names;
}

// Reads the first window only. Text that does not parse, or a document without windows, gives an
// empty object instead of a failure, so a test must compare the content to notice it.
QJsonObject parsedWindow(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("windows")).toArray().at(0).toObject();
}

// Reads the list at the root itself, not those of nested panes. It serves for a split root too,
// because the writer also stores the window-wide list there.
QJsonArray parsedTabs(const QJsonObject &window)
{
    return window.value(QStringLiteral("root")).toObject().value(QStringLiteral("tabs")).toArray();
}

// The first name becomes the active session; an empty list gives an empty one. The other fields
// keep their defaults, among them "active", so no window made here is marked active unless the
// test does it.
LayoutWindow windowWithTabs(const QStringList &names)
{
    LayoutWindow w;
    w.activeSession = names.value(0);
    w.tabNames = names;
    return w;
}

} // namespace

// The class has no data members, so the tests share nothing but the constant folder and the
// helpers above. A slot whose name ends in "_data" fills the table for the slot of the same name,
// which then runs once per row.
class TestLayoutDocument : public QObject
{
    Q_OBJECT

private slots:
    // The rows follow the order of the checks, from the text down to the tab names. The rows on
    // scheme and kind carry a window without a root, which is itself refused as UnknownRootType
    // further down. Getting the earlier reason shows that scheme and kind are tested first.
    void refusal_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LayoutRefusal>("refusal");

        QTest::newRow("nothing stored") << QByteArray() << LayoutRefusal::EmptyText;
        QTest::newRow("not JSON") << QByteArrayLiteral("{scheme") << LayoutRefusal::NotAnObject;
        QTest::newRow("an array") << QByteArrayLiteral("[1,2]") << LayoutRefusal::NotAnObject;
        QTest::newRow("scheme 2") << json("{'scheme':2,'kind':'session-layout','windows':[{}]}")
                                  << LayoutRefusal::UnknownScheme;
        QTest::newRow("scheme missing") << json("{'kind':'session-layout','windows':[{}]}")
                                        << LayoutRefusal::UnknownScheme;
        // The text '1' is not converted to a number, so it does not pass for scheme 1.
        QTest::newRow("scheme as text")
            << json("{'scheme':'1','kind':'session-layout','windows':[{}]}")
            << LayoutRefusal::UnknownScheme;
        QTest::newRow("kind layout") << json("{'scheme':1,'kind':'layout','windows':[{}]}")
                                     << LayoutRefusal::WrongKind;
        QTest::newRow("kind in other case")
            << json("{'scheme':1,'kind':'Session-Layout','windows':[{}]}")
            << LayoutRefusal::WrongKind;
        QTest::newRow("no windows key") << json("{'scheme':1,'kind':'session-layout'}")
                                        << LayoutRefusal::NoWindows;
        QTest::newRow("empty windows") << json("{'scheme':1,'kind':'session-layout','windows':[]}")
                                       << LayoutRefusal::NoWindows;
        QTest::newRow("windows not objects")
            << json("{'scheme':1,'kind':'session-layout','windows':[1,'w']}")
            << LayoutRefusal::NoUsableWindow;
        // An empty object does count as a window, which takes this row past NoUsableWindow. It is
        // the missing root that refuses it.
        QTest::newRow("no root") << json("{'scheme':1,'kind':'session-layout','windows':[{}]}")
                                 << LayoutRefusal::UnknownRootType;
        QTest::newRow("root of type pane")
            << withRoot("{'type':'pane','active':'a','tabs':[{'name':'a'}]}") << LayoutRefusal::UnknownRootType;
        QTest::newRow("no tab entries") << withRoot("{'type':'tabs','active':'a','tabs':[]}")
                                        << LayoutRefusal::NoTabEntries;
        // A split is an accepted root type, so the refusal comes from the search for tabs, which
        // goes down through the nested split and finds none.
        QTest::newRow("split without panes")
            << withRoot("{'type':'split','children':[{'type':'split','children':[]}]}")
            << LayoutRefusal::NoTabEntries;
        // The array has entries, so this is not NoTabEntries, but neither is an object that could
        // carry a name. An object with a blank name would do, as that reads as "main".
        QTest::newRow("tab entries not objects") << withRoot("{'type':'tabs','active':'a','tabs':[1,'a']}")
                                                 << LayoutRefusal::NoNamedEntry;
        QTest::newRow("accepted") << withRoot("{'type':'tabs','active':'a','tabs':[{'name':'a'}]}")
                                  << LayoutRefusal::None;
    }

    void refusal()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LayoutRefusal, refusal);
        const LayoutParseResult parsed = parseLayoutDocument(bytes, folder);
        QCOMPARE(parsed.refusal, refusal);
        QCOMPARE(parsed.accepted(), refusal == LayoutRefusal::None);
        // A window whose entries name no session still had its window chosen.
        const bool chosen = refusal == LayoutRefusal::None || refusal == LayoutRefusal::NoNamedEntry;
        // The finer distinction lies between the last refusals: with NoNamedEntry a window counts
        // as chosen, while UnknownRootType and NoTabEntries report none, although the document had
        // a window object. The window in the result is filled in exactly the chosen cases.
        QCOMPARE(parsed.windowChosen(), chosen);
        QCOMPARE(parsed.layout.window.isEmpty(), !chosen);
        if (!parsed.accepted())
            QVERIFY(parsed.layout.items.isEmpty());
    }

    // "items" lists the sessions to restore in document order. "visible" lists those that are read
    // at once because a pane shows them or because they are active.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("windowId");
        QTest::addColumn<QString>("activeName");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("visible");

        QTest::newRow("the test support layout")
            << compact(oneSessionLayout(QStringLiteral("Work"), QStringLiteral("Work.json")))
            << QStringLiteral("window-0") << QStringLiteral("Work") << QStringList{QStringLiteral("Work")}
            << QStringList{QStringLiteral("Work")};
        // Names are trimmed before use: " b " becomes "b", and both the active name of two spaces
        // and the empty tab name become "main", so the second tab is the shown one.
        QTest::newRow("names trimmed, blank is main")
            << withRoot("{'type':'tabs','active':'  ','tabs':[{'name':' b '},{'name':''}]}")
            << QStringLiteral("window-0") << QStringLiteral("main") << QStringList{"b", "main"}
            << QStringList{"main"};
        // Both tabs fold into one item under the first spelling, "Work". The active name keeps its
        // own spelling, "work", and the visible list follows that one. Code matching the two lists
        // must therefore ignore case.
        QTest::newRow("names differing in case are one session")
            << withRoot("{'type':'tabs','active':'work','tabs':[{'name':'Work'},{'name':'work'}]}")
            << QStringLiteral("window-0") << QStringLiteral("work") << QStringList{"Work"} << QStringList{"work"};
        // The active name is passed on as stored, even though no tab has it. What is read at once
        // falls back to the first tab, "a".
        QTest::newRow("active name not among the tabs")
            << withRoot("{'type':'tabs','active':'gone','tabs':[{'name':'a'},{'name':'b'}]}")
            << QStringLiteral("window-0") << QStringLiteral("gone") << QStringList{"a", "b"} << QStringList{"a"};
        // The second pane names "x", which it does not hold, so its first tab "c" counts as shown.
        // The window's active session is also "c" and is not listed twice.
        QTest::newRow("split: each pane's shown session")
            << withRoot("{'type':'split','active':'c','children':["
                        "{'type':'pane','active':'b','tabs':[{'name':'a'},{'name':'b'}]},"
                        "{'type':'split','children':[{'type':'pane','active':'x','tabs':[{'name':'c'},{'name':'d'}]}]}]}")
            << QStringLiteral("window-0") << QStringLiteral("c") << QStringList{"a", "b", "c", "d"}
            << QStringList{"b", "c"};
        // The only pane shows "b" while the window's active session is "a". The active one is
        // added behind the shown ones, which gives "b", "a".
        QTest::newRow("split: the active session is read at once too")
            << withRoot("{'type':'split','active':'a','children':["
                        "{'type':'pane','active':'b','tabs':[{'name':'a'},{'name':'b'}]}]}")
            << QStringLiteral("window-0") << QStringLiteral("a") << QStringList{"a", "b"} << QStringList{"b", "a"};

        // One template for the rows on choosing a window. The middle window is the one marked
        // active, so picking by id, by mark or by position each leads to a different window and
        // cannot be mistaken for another.
        const QByteArray three = json(
            "{'scheme':1,'kind':'session-layout','activeWindow':'%1','windows':["
            "{'id':'window-0','active':false,'root':{'type':'tabs','active':'a','tabs':[{'name':'a'}]}},"
            "{'id':'window-1','active':true,'root':{'type':'tabs','active':'b','tabs':[{'name':'b'}]}},"
            "{'id':'window-2','active':false,'root':{'type':'tabs','active':'c','tabs':[{'name':'c'}]}}]}");
        // Copies the template first, because replace() changes the array it is called on and the
        // next row needs the placeholder again.
        auto naming = [&three](const char *id) { return QByteArray(three).replace("%1", id); };
        QTest::newRow("activeWindow names the third") << naming("window-2") << QStringLiteral("window-2")
                                                      << QStringLiteral("c") << QStringList{"c"} << QStringList{"c"};
        QTest::newRow("empty activeWindow: the window marked active")
            << naming("") << QStringLiteral("window-1") << QStringLiteral("b") << QStringList{"b"}
            << QStringList{"b"};
        // The "active" mark counts only when "activeWindow" is empty. A name that matches nothing
        // leads to the first window, although the second is marked active.
        QTest::newRow("activeWindow naming none: the first, not the active one")
            << naming("window-9") << QStringLiteral("window-0") << QStringLiteral("a") << QStringList{"a"}
            << QStringList{"a"};
        // Window ids are compared exactly, unlike session names, where case is ignored.
        QTest::newRow("activeWindow in other case is no match")
            << naming("Window-2") << QStringLiteral("window-0") << QStringLiteral("a") << QStringList{"a"}
            << QStringList{"a"};
    }

    void accepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, windowId);
        QFETCH(QString, activeName);
        QFETCH(QStringList, items);
        QFETCH(QStringList, visible);
        const LayoutParseResult parsed = parseLayoutDocument(bytes, folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(parsed.layout.window.value(QStringLiteral("id")).toString(), windowId);
        QCOMPARE(parsed.layout.activeName, activeName);
        QCOMPARE(itemNames(parsed.layout), items);
        QCOMPARE(parsed.layout.visibleNames, visible);
    }

    // "depth" counts nested splits with the root as 1, and "sessions" says how many names, p0
    // upwards, must still be there. "simplified" must be true as soon as anything was merged or
    // removed, and false for a tree exactly at a limit.
    void treeWithinLimits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("lastPaneTabs"); // the tab entries of the last pane kept
        QTest::addColumn<bool>("simplified");
        const int deepest = LayoutLimits::MaxSplitDepth;
        const int most = LayoutLimits::MaxPanes;
        QTest::newRow("splits as deep as kept") << damagedTree(deepest, 0) << deepest << deepest + 1 << deepest + 1
                                                << 1 << false;
        // The chain has deepest + 1 splits and so deepest + 2 panes. The innermost split finds no
        // room, and its two panes become one with two tabs, which leaves deepest + 1 panes.
        QTest::newRow("one split deeper: its panes merge")
            << damagedTree(deepest + 1, 0) << deepest << deepest + 1 << deepest + 2 << 2 << true;
        // 400 splits hold 401 panes. The first "deepest" panes keep their single tab, and the last
        // kept pane takes the remaining 401 - deepest.
        QTest::newRow("400 nested splits") << damagedTree(400, 0) << deepest << deepest + 1 << 401
                                           << 401 - deepest << true;
        QTest::newRow("as many panes as kept") << damagedTree(0, most) << 1 << most << most << 1 << false;
        QTest::newRow("one pane more: its tabs join the last pane kept")
            << damagedTree(0, most + 1) << 1 << most << most + 1 << 2 << true;
        // The first most - 1 panes keep one tab each. The last one has its own and those of the
        // 100 - most panes left over, hence 100 - most + 1.
        QTest::newRow("100 panes") << damagedTree(0, 100) << 1 << most << 100 << 100 - most + 1 << true;
        // Root, 63 splits of one pane each: the nodes run out before the panes.
        const int wrapped = (LayoutLimits::MaxTreeNodes - 1) / 2;
        // With 63 panes kept out of 70, the last one holds its own tab and seven more: 70 - 63 + 1
        // = 8. The depth is 2 because each pane keeps its wrapping split below the root.
        QTest::newRow("panes in splits of their own: the nodes run out")
            << wrappedPanes(70) << 2 << wrapped << 70 << 70 - wrapped + 1 << true;
        // The empty splits disappear instead of using up the limit on nodes, so the pane beside
        // them is kept and the depth is 1. The next row does the same with 100 chains of 20
        // splits, which are too deep as well as empty.
        QTest::newRow("32,000 empty splits beside a pane") << emptySplits(32000, 1) << 1 << 1 << 1 << 1 << true;
        QTest::newRow("splits without a pane, deeper than kept") << emptySplits(100, 20) << 1 << 1 << 1 << 1 << true;
    }

    // A pane tree no window can hold comes back within the limits, with
    // every session it names still there: the tabs of the panes that found
    // no room join the last pane kept, and a split without a pane is gone.
    void treeWithinLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sessions);
        const LayoutParseResult parsed = parseLayoutDocument(bytes, folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        const QJsonObject &root = parsed.layout.root;
        // The root stays a split even when only one pane is left in it, as in the rows with empty
        // splits. This check also makes walkTree() meaningful, since that function takes every
        // node but a pane for a split.
        QCOMPARE(root.value(QStringLiteral("type")).toString(), QStringLiteral("split"));
        // walkTree() only adds to these, so they have to start at 0. The walk begins at depth 1
        // for the root.
        int depth = 0, panes = 0, nodes = 0, emptySplitCount = 0;
        QJsonArray keptTabs;
        QJsonObject lastPane;
        walkTree(root, 1, depth, panes, nodes, emptySplitCount, keptTabs, lastPane);
        QTEST(depth, "depth");
        QTEST(panes, "panes");
        QVERIFY(nodes <= LayoutLimits::MaxTreeNodes);
        QCOMPARE(emptySplitCount, 0);
        // Fetched here to compare it with the size of the array. It shows that the surplus tabs
        // went to the last pane and not to some other one.
        QFETCH(int, lastPaneTabs);
        QCOMPARE(int(lastPane.value(QStringLiteral("tabs")).toArray().size()), lastPaneTabs);
        QTEST(parsed.layout.simplified, "simplified");
        // Every session, once in the kept panes, in the order of the stored tree.
        QStringList keptNames;
        for (const QJsonValue &tab : keptTabs)
            keptNames.append(tab.toObject().value(QStringLiteral("name")).toString());
        QStringList expected;
        for (int i = 0; i < sessions; ++i)
            expected.append(QStringLiteral("p%1").arg(i));
        // Three views must agree: the names in the kept tree, the restore items and the tab
        // entries. A session missing from one of them would be shown without being loaded, or
        // loaded without a place.
        QCOMPARE(keptNames, expected);
        QCOMPARE(itemNames(parsed.layout), expected);
        QCOMPARE(parsed.layout.tabEntries.size(), sessions);
        // Each pane shows what it showed; every pane is read at once.
        QCOMPARE(parsed.layout.visibleNames.size(), panes);
        QCOMPARE(parsed.layout.activeName, QStringLiteral("p0"));
    }

    // "shown" lists one session per kept pane, in tree order. The stored trees are those of
    // treeWithinLimits(), only with another active session.
    void activeSessionShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("active");     // the window's active session
        QTest::addColumn<QStringList>("shown");  // the session each pane shows
        QStringList first64;
        for (int i = 0; i < LayoutLimits::MaxPanes; ++i)
            first64.append(QStringLiteral("p%1").arg(i));
        // The last kept pane would normally go on showing its own session. Only this entry differs
        // when the active session arrives there from a pane that was merged into it.
        QStringList lastShowsActive = first64;
        lastShowsActive.last() = QStringLiteral("p80");
        // The panes that stay by themselves in a chain that is too deep: one per kept split. The
        // pane merged from the rest comes after them.
        QStringList deep;
        for (int i = 0; i < LayoutLimits::MaxSplitDepth; ++i)
            deep.append(QStringLiteral("p%1").arg(i));
        QTest::newRow("in a pane without room: the last pane shows it")
            << damagedTree(0, 100) << "p80" << lastShowsActive;
        QTest::newRow("in a pane that stays: nothing changes") << damagedTree(0, 100) << "p5" << first64;
        // 20 nested splits hold p0 to p20. Those from number MaxSplitDepth on share the merged
        // pane, which shows p15 rather than its first session. The row depends on p15 being one of
        // them, so it needs a MaxSplitDepth of at most 15.
        QTest::newRow("deeper than kept: the merged pane shows it")
            << damagedTree(20, 0) << "p15" << (deep + QStringList{"p15"});
    }

    // The window's active session stays shown by a pane when the tree is
    // brought within the limits, so that no pane has to list it again.
    void activeSessionShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, active);
        // The builders always name "p0" as active, so the row's name has to be put in here. JSON
        // objects and arrays are values: a changed copy of the root goes back into the window, the
        // window into the array and the array into the document, or the change would be lost.
        QJsonObject document = QJsonDocument::fromJson(bytes).object();
        QJsonArray windows = document.value(QStringLiteral("windows")).toArray();
        QJsonObject window = windows.at(0).toObject();
        QJsonObject root = window.value(QStringLiteral("root")).toObject();
        root.insert(QStringLiteral("active"), active);
        window.insert(QStringLiteral("root"), root);
        windows.replace(0, window);
        document.insert(QStringLiteral("windows"), windows);
        const LayoutParseResult parsed = parseLayoutDocument(compact(document), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(parsed.layout.activeName, active);
        QStringList shown;
        // Collects from the kept tree what each pane shows. The comparison with visibleNames below
        // then says that the active session is already among them and was not added a second time.
        collectLayoutSessionNames(parsed.layout.root, itemNames(parsed.layout), shown);
        QTEST(shown, "shown");
        QCOMPARE(parsed.layout.visibleNames, shown);
    }

    // More sessions than a row of tabs used to take: every one is restored,
    // in document order, the shown one read at once.
    void everyTabRestored()
    {
        // The names run from t0 to t299, and the last one is active. A reader that stopped at some
        // number of tabs would lose the shown session along with the tail, and both checks on
        // names would fail.
        const int count = 300;
        QJsonArray tabs;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names.append(QStringLiteral("t%1").arg(i));
            tabs.append(QJsonObject{{QStringLiteral("name"), names.last()}});
        }
        const QString shown = names.last();
        const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                               {QStringLiteral("active"), shown},
                               {QStringLiteral("tabs"), tabs}};
        const LayoutParseResult parsed = parseLayoutDocument(
            withRoot(QJsonDocument(root).toJson(QJsonDocument::Compact).replace('"', '\'').constData()), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(itemNames(parsed.layout), names);
        QCOMPARE(parsed.layout.visibleNames, QStringList{shown});
        // The limits are on splits, panes, nodes and windows. Many tabs in one row are no reason
        // to change a document, so it must not be reported as simplified.
        QVERIFY(!parsed.layout.simplified);
    }

    // The rows differ in what is nested: the pane tree, the content of one tab, or arrays that
    // hold no tab at all. The accepted ones must still give names and files in document order.
    void tooDeepForTheReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LayoutRefusal>("refusal");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("paths"); // each item's path, below the folder
        // A null file leaves the key out altogether, so that the path has to be derived from the
        // session's name.
        const auto tab = [](const char *name, const char *file) {
            QJsonObject entry{{QStringLiteral("name"), QString::fromUtf8(name)}};
            if (file)
                entry.insert(QStringLiteral("file"), QString::fromUtf8(file));
            return entry;
        };
        QJsonArray sixHundred;
        QStringList names, paths;
        // Five entries are enough here; the 600 in the rows is the nesting passed to
        // deepLayoutText(). As the entries have no file, "p0" is expected at "p0.json", and so on.
        for (int i = 0; i < 5; ++i) {
            names.append(QStringLiteral("p%1").arg(i));
            paths.append(names.last() + QStringLiteral(".json"));
            sixHundred.append(tab(names.last().toUtf8().constData(), nullptr));
        }
        QTest::newRow("600 nested splits") << deepLayoutText(600, sixHundred, "p3") << LayoutRefusal::None << names
                                           << paths;
        // The same rule as in fileStaysInFolder() applies on this route. "a" loses its path
        // upwards and gets a.json, "b/c" gets b_c.json, the blank name becomes main, and "d" loses
        // the path with a backslash. Only "kept.json", a plain file name, is used as stored.
        QTest::newRow("files leading out of the folder")
            << deepLayoutText(600,
                              {tab("a", "../../x.json"), tab("b/c", "/etc/passwd"), tab(" ", ".."),
                               tab("d", "sub\\d.json"), tab("e", "kept.json")},
                              "a")
            << LayoutRefusal::None << QStringList{"a", "b/c", "main", "d", "e"}
            << QStringList{"a.json", "b_c.json", "main.json", "d.json", "kept.json"};
        // A tab entry nested past the reader itself: its name and file.
        QByteArray deepEditor = R"({"name":"deep","file":"deep.json","editor":{"text":)";
        // 2000 nested arrays form the editor's text, and the two braces close the editor and the
        // tab entry. Name and file stand before the nesting and must be found although the entry
        // as a whole cannot be parsed.
        deepEditor += QByteArray(2000, '[') + QByteArray(2000, ']') + "}}";
        QTest::newRow("a tab entry too deep itself")
            << json("{'scheme':1,'kind':'session-layout','windows':[{'root':{'type':'tabs','active':'deep','tabs':[")
                   + deepEditor + "]}}]}"
            << LayoutRefusal::None << QStringList{"deep"} << QStringList{"deep.json"};
        // The kind is checked on this route as well: the document has usable sessions but is
        // refused for its kind.
        QTest::newRow("not a session layout") << deepLayoutText(600, sixHundred, "p3", QStringLiteral("layout"))
                                              << LayoutRefusal::WrongKind << QStringList{} << QStringList{};
        // The arrays are closed properly, so only their depth keeps the reader from taking them.
        // The answer must be an orderly refusal, reached without the program running out of stack.
        QTest::newRow("100,000 nested arrays, no tab")
            << json("{'scheme':1,'kind':'session-layout','windows':") + QByteArray(100000, '[')
                   + QByteArray(100000, ']') + "}"
            << LayoutRefusal::NoTabEntries << QStringList{} << QStringList{};
    }

    // A document nested deeper than the JSON reader goes keeps the
    // sessions it names, as the tabs of one pane, each checked as any
    // document's: its file stays in the folder. The scanner that finds
    // them uses no recursion, so that no depth can overflow the stack.
    void tooDeepForTheReader()
    {
        QFETCH(QByteArray, bytes);
        // Makes sure that the row tests what it claims. If Qt's reader accepted the text, the
        // ordinary route would be taken and the scanner would not be tried at all.
        QVERIFY(QJsonDocument::fromJson(bytes).isNull());
        const LayoutParseResult parsed = parseLayoutDocument(bytes, folder);
        QTEST(parsed.refusal, "refusal");
        if (!parsed.accepted())
            return;
        QTEST(itemNames(parsed.layout), "names");
        QStringList paths;
        // Cuts off the folder and the slash by length alone, without looking at them. The
        // startsWith() check further down is therefore needed to show that the first path really
        // lies in the folder.
        for (const LayoutRestoreItem &item : parsed.layout.items)
            paths.append(item.path.mid(folder.size() + 1));
        QTEST(paths, "paths");
        QFETCH(QStringList, names);
        // The tree is not rebuilt. The sessions found are put into a new root of type "tabs",
        // which is why the result counts as simplified.
        QCOMPARE(parsed.layout.root.value(QStringLiteral("type")).toString(), QStringLiteral("tabs"));
        QVERIFY(parsed.layout.simplified);
        QVERIFY(parsed.layout.items.first().path.startsWith(folder + QLatin1Char('/')));
        // Only asks that the active name be one of the sessions found, not which one, since the
        // stored choice may be lost along with the tree.
        QVERIFY(names.contains(parsed.layout.activeName));
        QCOMPARE(parsed.layout.visibleNames, QStringList{parsed.layout.activeName});
    }

    // Windows are named by their index in the stored document. A joiningWindow of -1 means that
    // nothing is left over and no window takes in foreign tabs.
    void windowsWithinLimit_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("restored");        // the index of the window "activeWindow" names
        QTest::addColumn<QList<int>>("keptWindows"); // their indexes in the stored document
        QTest::addColumn<int>("joiningWindow");   // the index of the window the others' tabs join
        const int most = LayoutLimits::MaxWindows;
        QList<int> first;
        for (int i = 0; i < most; ++i)
            first.append(i);
        // When a late window is restored it takes the last of the places, so only the first most -
        // 1 others are kept. In document order, number 200 then comes last, and it is also the
        // window that the leftover tabs join.
        QList<int> aroundLater = first.mid(0, most - 1);
        aroundLater.append(200);
        QTest::newRow("as many windows as kept") << most << 0 << first << -1;
        QTest::newRow("300 windows, the first restored") << 300 << 0 << first << most - 1;
        QTest::newRow("300 windows, a late one restored") << 300 << 200 << aroundLater << 200;
    }

    // A layout of more windows than a start opens keeps the restored window
    // and the first others; the tabs of the rest join the last window kept,
    // whose further document then holds them.
    void windowsWithinLimit()
    {
        QFETCH(int, windows);
        QFETCH(int, restored);
        QFETCH(QList<int>, keptWindows);
        QFETCH(int, joiningWindow);
        // Window i shows session "w<i>"; every fifth one is split, its second
        // pane showing "w<i>b".
        auto tabsOf = [](int i) {
            // Window 0 gives w0 and w0b, window 1 only w1, window 5 again two. The split windows
            // make sure that the tabs of a second pane are carried along as well.
            return i % 5 == 0 ? QStringList{QStringLiteral("w%1").arg(i), QStringLiteral("w%1b").arg(i)}
                              : QStringList{QStringLiteral("w%1").arg(i)};
        };
        QJsonArray all;
        QStringList everyName;
        for (int i = 0; i < windows; ++i) {
            const QStringList names = tabsOf(i);
            everyName += names;
            QJsonObject root = paneOf(names.first());
            // A split root can take the pane as a child unchanged. A window with a single session
            // needs the type "tabs" instead, because a root of type "pane" is refused.
            if (names.size() > 1)
                root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                   {QStringLiteral("active"), names.first()},
                                   {QStringLiteral("children"), QJsonArray{root, paneOf(names.last())}}};
            else
                root.insert(QStringLiteral("type"), QStringLiteral("tabs"));
            all.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("window-%1").arg(i)},
                                   {QStringLiteral("active"), i == restored},
                                   {QStringLiteral("root"), root}});
        }
        const QString restoredId = QStringLiteral("window-%1").arg(restored);
        const QJsonObject document{{QStringLiteral("scheme"), 1},
                                   {QStringLiteral("kind"), QStringLiteral("session-layout")},
                                   {QStringLiteral("activeWindow"), restoredId},
                                   {QStringLiteral("windows"), all}};
        const LayoutParseResult parsed = parseLayoutDocument(compact(document), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        // Simplified exactly when windows were left out. The trees themselves are small and give
        // no reason for it.
        QCOMPARE(parsed.layout.simplified, joiningWindow >= 0);
        // The reduced document in the result, not the stored one. It has to list the kept windows
        // in their stored order, the restored one included.
        const QJsonArray kept = parsed.layout.document.value(QStringLiteral("windows")).toArray();
        QStringList keptIds, expectedIds;
        for (const QJsonValue &w : kept)
            keptIds.append(w.toObject().value(QStringLiteral("id")).toString());
        for (int i : keptWindows)
            expectedIds.append(QStringLiteral("window-%1").arg(i));
        QCOMPARE(keptIds, expectedIds);

        // Each kept window restores its own sessions, the joining one also
        // those of every window left out, after its own, in document order.
        QStringList joined = joiningWindow >= 0 ? tabsOf(joiningWindow) : QStringList();
        // Builds the expected tabs of the joining window: its own first, then those of the windows
        // left out, by rising index. In the row that restores window 200, that index is passed
        // over, because it is among the kept ones.
        for (int i = 0; i < windows; ++i)
            if (!keptWindows.contains(i))
                joined += tabsOf(i);
        QStringList restoredNames = itemNames(parsed.layout);
        // The joining window can be the restored one, whose sessions are in this result. Otherwise
        // it is one of the further windows and is checked in the loop below.
        if (restored == joiningWindow)
            QCOMPARE(restoredNames, joined);
        // The index belongs to the reduced document that is passed with it. For stored window 200
        // it is not 200 but its place among the kept windows.
        const QList<LayoutFurtherWindow> further =
            furtherLayoutWindows(parsed.layout.document, parsed.layout.windowIndex);
        QCOMPARE(further.size(), keptWindows.size() - 1);
        for (const LayoutFurtherWindow &f : further) {
            const LayoutParseResult own = parseLayoutDocument(f.document, folder);
            QCOMPARE(own.refusal, LayoutRefusal::None);
            // The documents of the further windows must already be within the limits. If reading
            // one simplified it again, the layout would change a second time when that window
            // opens.
            QVERIFY(!own.layout.simplified);
            if (own.layout.window.value(QStringLiteral("id")).toString()
                == QStringLiteral("window-%1").arg(joiningWindow))
                QCOMPARE(itemNames(own.layout), joined);
            restoredNames += itemNames(own.layout);
        }
        // The restored window comes first in one list and at its stored place in the other, so
        // both are sorted. Equal lists then mean that no session was lost and none was given to
        // two windows.
        restoredNames.sort();
        everyName.sort();
        QCOMPARE(restoredNames, everyName);
    }

    // A stored file is used only when it is a plain file name. In the other rows the path comes
    // from the session's name, so the expected path always lies directly in the folder.
    void fileStaysInFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("file");
        QTest::addColumn<QString>("path");

        const QJsonValue absent;
        QTest::newRow("own file") << "Work" << QJsonValue("Work.json") << folder + "/Work.json";
        // A plain name need not match the session: "Old Work.json" is kept for the session "Work".
        QTest::newRow("another file of the folder") << "Work" << QJsonValue("Old Work.json")
                                                    << folder + "/Old Work.json";
        QTest::newRow("no file") << "Work" << absent << folder + "/Work.json";
        QTest::newRow("empty file") << "Work" << QJsonValue("") << folder + "/Work.json";
        QTest::newRow("file not text") << "Work" << QJsonValue(7) << folder + "/Work.json";
        // The stored path is dropped as a whole, not cut down to its last part: the result is
        // Work.json and not elsewhere.json. The rows on subfolders and drives cannot show this
        // difference, as both ways would end in the same name there.
        QTest::newRow("up and out") << "Work" << QJsonValue("../../elsewhere.json") << folder + "/Work.json";
        QTest::newRow("absolute") << "Work" << QJsonValue("/etc/passwd") << folder + "/Work.json";
        QTest::newRow("subfolder") << "Work" << QJsonValue("sub/Work.json") << folder + "/Work.json";
        // The backslash is refused on each platform, although it separates folders only on
        // Windows. A layout may have been stored on another system.
        QTest::newRow("backslash") << "Work" << QJsonValue("..\\Work.json") << folder + "/Work.json";
        QTest::newRow("parent") << "Work" << QJsonValue("..") << folder + "/Work.json";
        QTest::newRow("folder itself") << "Work" << QJsonValue(".") << folder + "/Work.json";
        QTest::newRow("drive path") << "Work" << QJsonValue("C:/Work.json") << folder + "/Work.json";
        QTest::newRow("resource path") << "Work" << QJsonValue(":/Work.json") << folder + "/Work.json";
        // A slash in the session's name becomes an underscore in the file, so the name cannot lead
        // into a subfolder. In the next row the blank name is read as "main" before the file is
        // formed.
        QTest::newRow("name with a slash, no file") << "a/b" << absent << folder + "/a_b.json";
        QTest::newRow("blank name, no file") << " " << absent << folder + "/main.json";
    }

    void fileStaysInFolder()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, file);
        QFETCH(QString, path);
        QJsonObject tab{{QStringLiteral("name"), name}};
        if (!file.isUndefined())
            tab.insert(QStringLiteral("file"), file);
        const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                               {QStringLiteral("active"), name},
                               {QStringLiteral("tabs"), QJsonArray{tab}}};
        // Takes the frame of a valid document from the helper and puts the row's own root into its
        // window. Each level has to be written back, because toArray() and toObject() return
        // copies.
        QJsonObject document = oneSessionLayout(name, QString());
        QJsonArray windows = document.value(QStringLiteral("windows")).toArray();
        QJsonObject window = windows.at(0).toObject();
        window.insert(QStringLiteral("root"), root);
        windows[0] = window;
        document.insert(QStringLiteral("windows"), windows);

        const LayoutParseResult parsed = parseLayoutDocument(compact(document), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(parsed.layout.items.size(), 1);
        QCOMPARE(parsed.layout.items.first().path, path);
    }

    // The folder is named as given, with one slash before the file: a
    // trailing slash is not doubled.
    void folderJoinsFile_data()
    {
        // The folder is joined as text: a relative one stays relative, and for "/" the slash
        // already there is used, which gives "/Work.json" and not "//Work.json".
        QTest::addColumn<QString>("sessionsFolder");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/data/sessions" << "/data/sessions/Work.json";
        QTest::newRow("trailing slash") << "/data/sessions/" << "/data/sessions/Work.json";
        QTest::newRow("root") << "/" << "/Work.json";
        QTest::newRow("relative") << "sessions" << "sessions/Work.json";
    }

    void folderJoinsFile()
    {
        QFETCH(QString, sessionsFolder);
        QFETCH(QString, path);
        const LayoutParseResult parsed =
            parseLayoutDocument(compact(oneSessionLayout(QStringLiteral("Work"), QString())), sessionsFolder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(parsed.layout.items.size(), 1);
        QCOMPARE(parsed.layout.items.first().path, path);
    }

    // In "block" and "value" -1 stands for nothing stored, while a missing offset is 0. The anchor
    // and the plain value are independent: each row may have both, one or neither.
    void tabScroll_data()
    {
        QTest::addColumn<QByteArray>("tab");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");

        QTest::newRow("none") << json("{'name':'a'}") << -1 << 0 << -1;
        QTest::newRow("anchor and value")
            << json("{'name':'a','scroll':{'block':4,'offset':12,'value':300}}") << 4 << 12 << 300;
        QTest::newRow("anchor without offset") << json("{'name':'a','scroll':{'block':2}}") << 2
                                               << 0 << -1;
        // 2147483647 is the largest 32-bit int and has to come through unchanged, without
        // overflowing into a negative number that would be read as no value.
        QTest::newRow("at the end") << json("{'name':'a','scroll':{'value':2147483647}}") << -1
                                    << 0 << 2147483647;
        // A negative block makes the whole anchor invalid, so the valid offset 5 is dropped with
        // it and reads as 0. The value -2 becomes -1, the one mark for none.
        QTest::newRow("negative values are none")
            << json("{'name':'a','scroll':{'block':-3,'offset':5,'value':-2}}") << -1 << 0 << -1;
    }

    void tabScroll()
    {
        QFETCH(QByteArray, tab);
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(int, value);
        // The tab already has double quotes while the frame has single ones. That works because
        // the conversion in withRoot() leaves double quotes alone.
        const QByteArray root = "{'type':'tabs','active':'a','tabs':[" + tab + "]}";
        const LayoutParseResult parsed = parseLayoutDocument(withRoot(root.constData()), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        const LayoutRestoreItem &item = parsed.layout.items.first();
        QCOMPARE(item.scrollAnchor.block, block);
        QCOMPARE(item.scrollAnchor.offset, offset);
        QCOMPARE(item.scrollValue, value);
    }

    // "excluded" holds the private names, and "expected" is the node once they are gone. An empty
    // object as the result tells the caller that nothing of the node is left.
    void normalize_data()
    {
        QTest::addColumn<QByteArray>("node");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("nothing excluded")
            << json("{'type':'tabs','active':'a','tabs':[{'name':'a'},{'name':'b'}]}")
            << QStringList{} << json("{'type':'tabs','active':'a','tabs':[{'name':'a'},{'name':'b'}]}");
        QTest::newRow("private tab removed")
            << json("{'type':'tabs','active':'a','tabs':[{'name':'a'},{'name':'p'}]}")
            << QStringList{"p"} << json("{'type':'tabs','active':'a','tabs':[{'name':'a'}]}");
        // The active name must not give away a private session either. With "p" gone it moves to
        // "b", the first tab that stays.
        QTest::newRow("private active moves to the first kept tab")
            << json("{'type':'pane','active':'p','tabs':[{'name':'p'},{'name':'b'},{'name':'c'}]}")
            << QStringList{"p"} << json("{'type':'pane','active':'b','tabs':[{'name':'b'},{'name':'c'}]}");
        // Here names are compared exactly, with neither trimming nor folding of case as in the
        // reader. The caller has to pass the names just as they are written in the tabs.
        QTest::newRow("names are exact")
            << json("{'type':'tabs','active':'Work','tabs':[{'name':'Work'}]}")
            << QStringList{"work", " Work"} << json("{'type':'tabs','active':'Work','tabs':[{'name':'Work'}]}");
        QTest::newRow("every tab private") << json("{'type':'tabs','active':'p','tabs':[{'name':'p'}]}")
                                           << QStringList{"p"} << QByteArrayLiteral("{}");
        // Sizes and children belong together by position. Removing the second pane takes the
        // second size with it, so [100,200,300] becomes [100,300]; otherwise the third pane would
        // get the size of the second.
        QTest::newRow("pane of a private tab leaves its split with its size")
            << json("{'type':'split','orientation':'horizontal','sizes':[100,200,300],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]},"
                                 "{'type':'pane','active':'p','tabs':[{'name':'p'}]},"
                                 "{'type':'pane','active':'c','tabs':[{'name':'c'}]}]}")
            << QStringList{"p"}
            << json("{'type':'split','orientation':'horizontal','sizes':[100,300],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]},"
                                 "{'type':'pane','active':'c','tabs':[{'name':'c'}]}]}");
        // The inner split loses its only pane and is then removed itself, with its size 1 in the
        // parent. The parent is left with one child and stays a split; it is not replaced by that
        // child.
        QTest::newRow("emptied split leaves its parent")
            << json("{'type':'split','sizes':[1,2],'children':["
                                 "{'type':'split','sizes':[5],'children':[{'type':'pane','active':'p','tabs':[{'name':'p'}]}]},"
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]}]}")
            << QStringList{"p"}
            << json("{'type':'split','sizes':[2],'children':[{'type':'pane','active':'a','tabs':[{'name':'a'}]}]}");
        // There is one size for two children. The list is filled up with 1 to [7,1], so that the
        // result always has as many sizes as children here, even with nothing excluded.
        QTest::newRow("missing sizes become 1")
            << json("{'type':'split','sizes':[7],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]},"
                                 "{'type':'pane','active':'b','tabs':[{'name':'b'}]}]}")
            << QStringList{}
            << json("{'type':'split','sizes':[7,1],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]},"
                                 "{'type':'pane','active':'b','tabs':[{'name':'b'}]}]}");
        // A root split names its sessions twice, in its own list and in the panes. Both have to be
        // filtered, and the active name moves on to "a".
        QTest::newRow("root split: tabs and children both")
            << json("{'type':'split','active':'p','tabs':[{'name':'a'},{'name':'p'}],'sizes':[1,1],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]},"
                                 "{'type':'pane','active':'p','tabs':[{'name':'p'}]}]}")
            << QStringList{"p"}
            << json("{'type':'split','active':'a','tabs':[{'name':'a'}],'sizes':[1],'children':["
                                 "{'type':'pane','active':'a','tabs':[{'name':'a'}]}]}");
        // Without tabs or children there is nothing to filter, so the node is returned as it is,
        // even though its active name is among the excluded ones.
        QTest::newRow("a node with neither key stays")
            << json("{'type':'pane','active':'p'}") << QStringList{"p"}
            << json("{'type':'pane','active':'p'}");
    }

    void normalize()
    {
        QFETCH(QByteArray, node);
        QFETCH(QStringList, excluded);
        QFETCH(QByteArray, expected);
        // JSON objects compare by content and not by the order of their keys, so the literals of
        // the rows may list the keys in any order.
        const QSet<QString> names(excluded.cbegin(), excluded.cend());
        QCOMPARE(normalizeLayoutNode(object(node.constData()), names), object(expected.constData()));
    }

    void walkers()
    {
        const QJsonObject node = object("{'type':'pane','active':'c','tabs':[{'name':'a','editor':{'text':'1+'}},"
                                        "{'name':' A '},7,{'name':'b'}]}");
        const QJsonObject withoutActive = object("{'tabs':[{'name':'x'}]}");
        const QJsonObject mainInOtherCase = object("{'tabs':[{'name':'Main'}]}");
        const QJsonObject firstEditor = object("{'text':'1+'}");
        // The active name comes first, even if no tab has it. Then " A " is trimmed and counts as
        // the same session as "a", and the 7 is passed over because it is not an object.
        QCOMPARE(tabNodeSessionNames(node), (QStringList{"c", "a", "b"}));
        // A missing active name is read as "main" and is listed like any other. If a tab has the
        // same name in another case, as in the line below, the tab's spelling is the one returned.
        QCOMPARE(tabNodeSessionNames(withoutActive), (QStringList{"main", "x"}));
        QCOMPARE(tabNodeSessionNames(mainInOtherCase), (QStringList{"Main"}));
        // The lookup ignores case, so "A" finds the editor of tab "a". A tab without an editor and
        // a name without a tab both give an empty object and cannot be told apart by the result.
        QCOMPARE(tabEditorState(node, QStringLiteral("A")), firstEditor);
        QCOMPARE(tabEditorState(node, QStringLiteral("b")), QJsonObject());
        QCOMPARE(tabEditorState(node, QStringLiteral("z")), QJsonObject());
    }

    // The text falls back to "draft", the default passed by the test. A missing cursor falls back
    // to the end of whatever text is used: 5 for "draft", 2 for "12".
    void editorState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");

        QTest::newRow("text and cursor") << json("{'text':'sin(','cursor':2}") << "sin(" << 2;
        QTest::newRow("no state: the default, cursor at the end") << QByteArrayLiteral("{}") << "draft" << 5;
        QTest::newRow("no cursor: at the end") << json("{'text':'12'}") << "12" << 2;
        // Text and cursor are judged separately. The number is refused as text and replaced by the
        // default, but the stored cursor 1 is still taken, now within "draft".
        QTest::newRow("text not a string") << json("{'text':5,'cursor':1}") << "draft" << 1;
        // The cursor is not brought into the range of the text, neither 9 for two characters nor
        // the -4 of the next row. Code that uses it must be ready for such positions.
        QTest::newRow("cursor beyond the text is kept") << json("{'text':'ab','cursor':9}") << "ab"
                                                        << 9;
        QTest::newRow("negative cursor is kept") << json("{'text':'ab','cursor':-4}") << "ab" << -4;
        // 1.5 is not rounded but treated as if no cursor were stored, so it goes to the end of
        // "abc", which is 3.
        QTest::newRow("cursor not a whole number") << json("{'text':'abc','cursor':1.5}") << "abc"
                                                   << 3;
        QTest::newRow("empty text") << json("{'text':''}") << "" << 0;
    }

    void editorState()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        const LayoutEditorState restored = layoutEditorState(object(state.constData()), QStringLiteral("draft"));
        QCOMPARE(restored.text, text);
        QCOMPARE(restored.cursor, cursor);
    }

    void windowUi_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QString>("angle");  // empty: not applied
        QTest::addColumn<QString>("format"); // empty: not applied
        QTest::addColumn<int>("precision");  // -99: not applied
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QByteArray>("geometry");

        QTest::newRow("nothing recorded") << json("{}") << "" << "" << -99 << QByteArray() << QByteArray();
        // Window state and geometry are stored as Base64 and come back decoded: "c3RhdGU=" is
        // "state" and "Z2Vv" is "geo". The precision 50 is the upper end of its range.
        QTest::newRow("every key") << json("{'statusBarAngleUnit':'g','statusBarResultFormat':'h',"
                                           "'statusBarResultPrecision':50,'windowState':'c3RhdGU=','geometry':'Z2Vv'}")
                                   << "g" << "h" << 50 << QByteArray("state") << QByteArray("geo");
        QTest::newRow("angle unit not known") << json("{'statusBarAngleUnit':'x'}") << "" << "" << -99 << QByteArray()
                                              << QByteArray();
        // A unit or format has to be exactly one character. Longer text is refused as a whole and
        // not shortened to its first letter, and upper case in the next row is not folded.
        QTest::newRow("two characters") << json("{'statusBarAngleUnit':'dr','statusBarResultFormat':'ge'}") << ""
                                        << "" << -99 << QByteArray() << QByteArray();
        QTest::newRow("upper case") << json("{'statusBarAngleUnit':'D','statusBarResultFormat':'G'}") << "" << ""
                                    << -99 << QByteArray() << QByteArray();
        // -1 is a real setting and must be told apart from nothing stored. The rows after it mark
        // the ends of the range: -2 and 51 are ignored rather than moved to the nearest valid
        // value.
        QTest::newRow("precision -1 is automatic") << json("{'statusBarResultPrecision':-1}") << "" << "" << -1
                                                   << QByteArray() << QByteArray();
        QTest::newRow("precision 51") << json("{'statusBarResultPrecision':51}") << "" << "" << -99 << QByteArray()
                                      << QByteArray();
        QTest::newRow("precision -2") << json("{'statusBarResultPrecision':-2}") << "" << "" << -99 << QByteArray()
                                      << QByteArray();
        QTest::newRow("precision as text") << json("{'statusBarResultPrecision':'5'}") << "" << "" << -99
                                           << QByteArray() << QByteArray();
    }

    void windowUi()
    {
        QFETCH(QByteArray, window);
        QFETCH(QString, angle);
        QFETCH(QString, format);
        QFETCH(int, precision);
        QFETCH(QByteArray, state);
        QFETCH(QByteArray, geometry);
        const LayoutWindowUi ui = readLayoutWindowUi(object(window.constData()));
        // An empty optional tells the caller to leave the window's setting alone, so its presence
        // is checked before its value. Reading the value without that check would be undefined for
        // the rows that expect nothing.
        QCOMPARE(ui.angleUnit.has_value(), !angle.isEmpty());
        if (ui.angleUnit)
            QCOMPARE(QString(QLatin1Char(*ui.angleUnit)), angle);
        QCOMPARE(ui.resultFormat.has_value(), !format.isEmpty());
        if (ui.resultFormat)
            QCOMPARE(QString(QLatin1Char(*ui.resultFormat)), format);
        QCOMPARE(ui.precision.value_or(-99), precision);
        QCOMPARE(ui.windowState, state);
        QCOMPARE(ui.geometry, geometry);
    }

    // "written" is the order and the spelling expected in the stored document. The rows are
    // deliberately not in alphabetical order, so that a writer that sorts the names would be
    // noticed.
    void writtenTabs_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("written");

        QTest::newRow("in tab order") << QStringList{"b", "A", "c"} << QStringList{"b", "A", "c"};
        QTest::newRow("reverse alphabetical kept") << QStringList{"zeta", "mid", "beta"}
                                                   << QStringList{"zeta", "mid", "beta"};
        QTest::newRow("names differing in case once, the first kept")
            << QStringList{"Work", "work", "a"} << QStringList{"Work", "a"};
        QTest::newRow("one") << QStringList{"main"} << QStringList{"main"};
    }

    void writtenTabs()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, written);
        const QJsonObject window = parsedWindow(writeLayoutDocument({windowWithTabs(names)}, {}));
        const QJsonArray tabs = parsedTabs(window);
        QStringList got;
        for (const QJsonValue &t : tabs) {
            got.append(t.toObject().value(QStringLiteral("name")).toString());
            // The file is derived from the name as written, so "A" is stored with "A.json". None
            // of these names has a character that would have to be replaced in a file name.
            QCOMPARE(t.toObject().value(QStringLiteral("file")).toString(), got.last() + QStringLiteral(".json"));
        }
        QCOMPARE(got, written);
    }

    void writtenTabDetails()
    {
        LayoutWindow w = windowWithTabs({"a", "b", "c", "d"});
        // The four tabs cover the combinations: "a" has anchor and value, "b" only a value, "c"
        // only an anchor and "d" neither. An anchor of 0 and 0 is a real position, so being in the
        // map decides whether it is written, not whether it differs from 0.
        w.scrollAnchors.insert(QStringLiteral("a"), ScrollAnchor{3, 7});
        w.scrollValues.insert(QStringLiteral("a"), 120);
        w.scrollValues.insert(QStringLiteral("b"), 2147483647);
        w.scrollAnchors.insert(QStringLiteral("c"), ScrollAnchor{0, 0});
        w.editorState = object("{'text':'2*','cursor':2}");
        // The editor belongs to the tab "b" although the name is given as "B", since the session
        // is found without regard to case. The other tabs must get no "editor" key.
        w.editorSession = QStringLiteral("B");
        const QJsonArray tabs = parsedTabs(parsedWindow(writeLayoutDocument({w}, {})));
        const char *expected[] = {
            "{'name':'a','file':'a.json','scroll':{'block':3,'offset':7,'value':120}}",
            "{'name':'b','file':'b.json','scroll':{'value':2147483647},'editor':{'text':'2*','cursor':2}}",
            "{'name':'c','file':'c.json','scroll':{'block':0,'offset':0}}",
            "{'name':'d','file':'d.json'}",
        };
        QCOMPARE(tabs.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs.at(i).toObject(), object(expected[i]));

        // Editors not captured: no tab has an editor.
        w.editorState.reset();
        // Without a captured state the key is left out, and no empty editor is written. The
        // session name is still set here and must have no effect by itself.
        for (const QJsonValue &t : parsedTabs(parsedWindow(writeLayoutDocument({w}, {}))))
            QVERIFY(!t.toObject().contains(QStringLiteral("editor")));
    }

    void writtenWindow()
    {
        // Sets most of the fields, but neither the keypad mode nor the geometry, to show what the
        // writer does with fields left unset.
        LayoutWindow w = windowWithTabs({"Work"});
        w.active = true;
        w.statusBarVisible = true;
        w.angleUnit = 'r';
        w.resultFormat = 'e';
        w.precision = 12;
        w.openDocks = QStringList{"HistoryDock"};
        w.dockColumnOrders = object("{'VariablesDock':[1,0]}");
        w.keypadZoom = 150;
        w.windowState = QByteArrayLiteral("state");
        const QJsonObject plain = parsedWindow(writeLayoutDocument({w}, {}));
        // The flags for the bit field and the keypad are written even when false. An unset keypad
        // mode or geometry leaves no key at all, while the zoom is stored although the keypad is
        // hidden.
        const QJsonObject expected = object(
            "{'id':'window-0','active':true,'root':{'type':'tabs','active':'Work','tabs':[{'name':'Work','file':'Work.json'}]},"
            "'statusBarVisible':true,'statusBarAngleUnit':'r','statusBarResultFormat':'e','statusBarResultPrecision':12,"
            "'bitfieldVisible':false,'openDocks':['HistoryDock'],'dockColumnOrders':{'VariablesDock':[1,0]},"
            "'keypadVisible':false,'keypadZoomPercent':150,'windowState':'c3RhdGU='}");
        QCOMPARE(plain, expected);

        // "keypadVisible" is derived from the mode: giving a mode is enough to turn it to true,
        // and no separate flag is set here.
        w.keypadMode = 3;
        w.geometry = QByteArrayLiteral("geo");
        const QJsonObject full = parsedWindow(writeLayoutDocument({w}, {}));
        QCOMPARE(full.value(QStringLiteral("keypadVisible")), QJsonValue(true));
        QCOMPARE(full.value(QStringLiteral("keypadMode")), QJsonValue(3));
        QCOMPARE(full.value(QStringLiteral("geometry")), QJsonValue(QStringLiteral("Z2Vv")));
    }

    // No window here is marked active, so "activeWindow" goes by position: it is the first window
    // that is left, or "window-0" when none is.
    void privateWindows_data()
    {
        QTest::addColumn<QList<QStringList>>("windowTabs");
        QTest::addColumn<QStringList>("privateNames");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("activeWindow");

        QTest::newRow("none private") << QList<QStringList>{{"a"}, {"b"}} << QStringList{}
                                      << QStringList{"window-0", "window-1"} << QStringLiteral("window-0");
        // The first window has only private tabs and is dropped. The third loses "q" but stays for
        // the sake of "c". The active window moves on to "window-1", as "window-0" is no longer in
        // the document.
        QTest::newRow("first window all private")
            << QList<QStringList>{{"p"}, {"b"}, {"c", "q"}} << QStringList{"p", "q"}
            << QStringList{"window-1", "window-2"} << QStringLiteral("window-1");
        // Ids come from the place in the list passed in, before anything is dropped. The third
        // window therefore stays "window-2" and does not move up to "window-1".
        QTest::newRow("middle window dropped, ids keep their gap")
            << QList<QStringList>{{"a"}, {"p"}, {"c"}} << QStringList{"p"} << QStringList{"window-0", "window-2"}
            << QStringLiteral("window-0");
        // With nothing left the document is still written, with an empty list of windows. The
        // reader refuses it, as the last check of the test shows.
        QTest::newRow("everything private") << QList<QStringList>{{"p"}} << QStringList{"p"} << QStringList{}
                                            << QStringLiteral("window-0");
        QTest::newRow("no windows") << QList<QStringList>{} << QStringList{} << QStringList{}
                                    << QStringLiteral("window-0");
    }

    void privateWindows()
    {
        QFETCH(QList<QStringList>, windowTabs);
        QFETCH(QStringList, privateNames);
        QFETCH(QStringList, ids);
        QFETCH(QString, activeWindow);
        QList<LayoutWindow> windows;
        for (const QStringList &tabs : windowTabs)
            windows.append(windowWithTabs(tabs));
        const QByteArray bytes =
            writeLayoutDocument(windows, QSet<QString>(privateNames.cbegin(), privateNames.cend()));
        const QJsonObject document = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(document.value(QStringLiteral("scheme")), QJsonValue(1));
        QCOMPARE(document.value(QStringLiteral("kind")), QJsonValue(QStringLiteral("session-layout")));
        QCOMPARE(document.value(QStringLiteral("activeWindow")).toString(), activeWindow);
        QStringList got;
        for (const QJsonValue &w : document.value(QStringLiteral("windows")).toArray()) {
            got.append(w.toObject().value(QStringLiteral("id")).toString());
            // Goes through the tab lists in the written windows. A private name must not reach the
            // stored document, not even in a window that stays because of its other tabs.
            for (const QJsonValue &t : parsedTabs(w.toObject()))
                QVERIFY(!privateNames.contains(t.toObject().value(QStringLiteral("name")).toString()));
        }
        QCOMPARE(got, ids);
        // The stored text is compact JSON on one line.
        QVERIFY(!bytes.contains('\n'));
        // A document without windows is refused when read back.
        QCOMPARE(parseLayoutDocument(bytes, folder).accepted(), !ids.isEmpty());
    }

    // The layout keys of a window object, read only where their test holds.
    void windowUiLayoutKeys()
    {
        // An empty object must leave all of these unset, so that a window keeps its own state for
        // keys that a document does not have.
        const LayoutWindowUi none = readLayoutWindowUi(object("{}"));
        QVERIFY(!none.statusBarVisible && !none.dockColumnOrders && !none.openDocks && !none.bitfieldVisible);
        QVERIFY(!none.keypadVisible && !none.keypadMode && !none.keypadZoom);

        const LayoutWindowUi full = readLayoutWindowUi(
            object("{'statusBarVisible':false,'dockColumnOrders':{'VariablesDock':[1,0]},"
                   "'openDocks':['HistoryDock',3,'BitfieldDock'],'bitfieldVisible':false,"
                   "'keypadVisible':true,'keypadMode':2,'keypadZoomPercent':150}"));
        // Compared with an optional holding false, because the stored value is false. A plain
        // negation would also pass if the key had not been read at all.
        QCOMPARE(full.statusBarVisible, std::optional<bool>(false));
        QCOMPARE(*full.dockColumnOrders, object("{'VariablesDock':[1,0]}"));
        // Non-string dock names are skipped; with the dock list the bit
        // field's own key is not read.
        QCOMPARE(*full.openDocks, (QStringList{"HistoryDock", "BitfieldDock"}));
        QVERIFY(!full.bitfieldVisible);
        QCOMPARE(full.keypadVisible, std::optional<bool>(true));
        QCOMPARE(full.keypadMode, std::optional<int>(2));
        QCOMPARE(full.keypadZoom, std::optional<int>(150));

        // Older documents: no dock list, the bit field alone.
        const LayoutWindowUi older = readLayoutWindowUi(object("{'bitfieldVisible':false,'dockColumnOrders':[1]}"));
        QCOMPARE(older.bitfieldVisible, std::optional<bool>(false));
        QVERIFY(!older.openDocks);
        // The orders were given as an array instead of an object, so they are ignored, without
        // affecting the valid key beside them.
        QVERIFY(!older.dockColumnOrders);
        // A mode of the wrong type keeps the window's own.
        QVERIFY(!readLayoutWindowUi(object("{'keypadVisible':true,'keypadMode':'2'}")).keypadMode);
    }

    // A window of several panes writes its pane tree: splits in splitter
    // order with every child's size, panes with their tabs in tab order and
    // the editor on the tab each pane shows; the root keeps the window-wide
    // list, pane by pane in tab order.
    void writtenPaneTree()
    {
        // The tree under test is a root with three children: this pane, a node without a pane, and
        // a split of two panes one above the other. Its active tab "b" is the second one, so tab
        // order and active tab cannot be confused.
        LayoutPaneNode left;
        left.kind = LayoutPaneNode::Pane;
        left.active = QStringLiteral("b");
        left.tabs = QStringList{"c", "b"};
        left.editorState = object("{'text':'1+','cursor':2}");
        LayoutPaneNode top;
        top.kind = LayoutPaneNode::Pane;
        top.active = QStringLiteral("A");
        top.tabs = QStringList{"A"};
        top.editorState = object("{'text':'','cursor':0}");
        LayoutPaneNode bottom = top;
        bottom.active = QStringLiteral("p");
        bottom.tabs = QStringList{"p"};
        // The copy of "top" brought its editor along. It is cleared so that the pane "p" is
        // written without one.
        bottom.editorState.reset();
        // Left at its defaults, neither pane nor split. In the root it has the size 5, which must
        // disappear together with it: [300,5,200] is written as [300,200].
        LayoutPaneNode empty;
        LayoutPaneNode right;
        right.kind = LayoutPaneNode::Split;
        // Expected as "vertical" in the document. The root leaves this field at its default and is
        // expected as "horizontal".
        right.horizontal = false;
        right.sizes = QList<int>{120, 80};
        right.children = {top, bottom};
        LayoutPaneNode rootNode;
        rootNode.kind = LayoutPaneNode::Split;
        rootNode.sizes = QList<int>{300, 5, 200};
        rootNode.children = {left, empty, right};

        // The window-wide list is given separately from the tree and has to name the same
        // sessions, pane by pane: "c" and "b", then "A", then "p".
        LayoutWindow w = windowWithTabs({"c", "b", "A", "p"});
        w.activeSession = QStringLiteral("b");
        w.paneTree = rootNode;
        w.scrollValues.insert(QStringLiteral("A"), 2147483647);

        // Scroll positions appear twice, in the root's list and in the pane's own tab, as for "A".
        // Editors appear only in the panes, on the tab each of them shows, even when the text is
        // empty.
        const QJsonObject expectedTree = object(
            "{'type':'split','orientation':'horizontal','sizes':[300,200],'active':'b',"
            "'tabs':[{'name':'c','file':'c.json'},{'name':'b','file':'b.json'},"
            "{'name':'A','file':'A.json','scroll':{'value':2147483647}},{'name':'p','file':'p.json'}],"
            "'children':[{'type':'pane','active':'b','tabs':[{'name':'c','file':'c.json'},"
            "{'name':'b','file':'b.json','editor':{'text':'1+','cursor':2}}]},"
            "{'type':'split','orientation':'vertical','sizes':[120,80],'children':["
            "{'type':'pane','active':'A','tabs':[{'name':'A','file':'A.json','scroll':{'value':2147483647},"
            "'editor':{'text':'','cursor':0}}]},"
            "{'type':'pane','active':'p','tabs':[{'name':'p','file':'p.json'}]}]}]}");
        QCOMPARE(parsedWindow(writeLayoutDocument({w}, {})).value(QStringLiteral("root")).toObject(), expectedTree);

        // The private session's pane leaves its split with its size; the
        // child without a pane left the root's sizes with its own.
        const QJsonObject withoutPrivate =
            parsedWindow(writeLayoutDocument({w}, {QStringLiteral("p")})).value(QStringLiteral("root")).toObject();
        // The split is the second child although it was the third in the tree, because the node
        // without a pane was not written.
        const QJsonObject nested = withoutPrivate.value(QStringLiteral("children")).toArray().at(1).toObject();
        // Only the size 120 of the pane "A" is left. The split remains with its single child, as
        // in the rows of normalize().
        QCOMPARE(nested.value(QStringLiteral("sizes")).toArray(), QJsonArray{120});
        QCOMPARE(nested.value(QStringLiteral("children")).toArray().size(), 1);
        QCOMPARE(withoutPrivate.value(QStringLiteral("sizes")).toArray(), (QJsonArray{300, 200}));

        // Read back: every session once, the panes' shown ones read at once.
        const LayoutParseResult parsed = parseLayoutDocument(writeLayoutDocument({w}, {}), folder);
        QVERIFY(parsed.accepted());
        // The document names each session in the root's list and again in a pane. Reading must
        // fold the two into one item, or the same file would be restored twice.
        QCOMPARE(itemNames(parsed.layout), (QStringList{"c", "b", "A", "p"}));
        // One session per pane in tree order. The active session "b" is already shown by the first
        // pane and is not repeated.
        QCOMPARE(parsed.layout.visibleNames, (QStringList{"b", "A", "p"}));
        QCOMPARE(parsed.layout.document.value(QStringLiteral("windows")).toArray().size(), 1);
    }

    // "restoredIndex" and "further" are places in the stored array. "geometries" has one decoded
    // value for each further window, empty where the window has none.
    void furtherWindows_data()
    {
        QTest::addColumn<QByteArray>("windows");   // the document's "windows"
        QTest::addColumn<int>("restoredIndex");    // the window restored here
        QTest::addColumn<QList<int>>("further");   // the windows opened besides, by index
        QTest::addColumn<QList<QByteArray>>("geometries");

        QTest::newRow("one window") << json("[{'id':'window-0','root':" ROOT_OF("a") "}]") << 0 << QList<int>{}
                                    << QList<QByteArray>{};
        QTest::newRow("three windows, the first restored")
            << json("[{'id':'window-0','root':" ROOT_OF("a") "},"
                    "{'id':'window-1','geometry':'Z2Vv','root':" ROOT_OF("b") "},"
                    "{'id':'window-3','root':" ROOT_OF("c") "}]")
            << 0 << QList<int>{1, 2} << QList<QByteArray>{"geo", ""};
        // The 7 is no window but still takes up index 1. The places keep counting it, so the
        // windows besides number 2 are 0 and 3.
        QTest::newRow("the middle one restored, non-objects skipped")
            << json("[{'id':'window-0','root':" ROOT_OF("a") "},7,{'id':'window-1','root':" ROOT_OF("b") "},"
                    "{'id':'window-2','root':" ROOT_OF("c") "}]")
            << 2 << QList<int>{0, 3} << QList<QByteArray>{"", ""};
        // An id tells windows apart only where it is there and unique.
        QTest::newRow("three windows without ids")
            << json("[{'root':" ROOT_OF("a") "},{'geometry':'Z2Vv','root':" ROOT_OF("b") "},{'root':" ROOT_OF("c") "}]")
            << 0 << QList<int>{1, 2} << QList<QByteArray>{"geo", ""};
        // Leaving out the restored window by its id would drop both windows here and lose the
        // session "b". Only the place in the array tells them apart.
        QTest::newRow("two windows of one id")
            << json("[{'id':'window-0','root':" ROOT_OF("a") "},{'id':'window-0','root':" ROOT_OF("b") "}]")
            << 0 << QList<int>{1} << QList<QByteArray>{""};
        QTest::newRow("the second of one id restored")
            << json("[{'id':'w','root':" ROOT_OF("a") "},{'id':'w','root':" ROOT_OF("b") "},"
                    "{'id':'w','root':" ROOT_OF("c") "}]")
            << 1 << QList<int>{0, 2} << QList<QByteArray>{"", ""};
    }

    // Every window of the document but the restored one gets a document of
    // its own, which restores that window and its tabs.
    void furtherWindows()
    {
        QFETCH(QByteArray, windows);
        QFETCH(int, restoredIndex);
        QFETCH(QList<int>, further);
        QFETCH(QList<QByteArray>, geometries);
        // "activeWindow" is the same in all rows, even where another window is restored or no
        // window has that id. The index passed below is what decides.
        const QJsonObject whole = object(("{'scheme':1,'kind':'session-layout','activeWindow':'window-0','windows':"
                                          + windows + "}")
                                             .constData());
        const QJsonArray stored = whole.value(QStringLiteral("windows")).toArray();
        const QList<LayoutFurtherWindow> opened = furtherLayoutWindows(whole, restoredIndex);
        // Checked before the loop, as a failed comparison ends the test. The loop can then use its
        // index for the expected lists as well.
        QCOMPARE(opened.size(), further.size());
        for (int i = 0; i < opened.size(); ++i) {
            const QJsonObject expected = stored.at(further.at(i)).toObject();
            const QJsonObject own = QJsonDocument::fromJson(opened.at(i).document).object();
            // The new document holds exactly one window, unchanged from the stored one, so keys
            // that this code does not know would be carried along too.
            QCOMPARE(own.value(QStringLiteral("windows")).toArray(), QJsonArray{expected});
            QCOMPARE(opened.at(i).geometry, geometries.at(i));
            QVERIFY(!opened.at(i).document.contains('\n'));
            const LayoutParseResult parsed = parseLayoutDocument(opened.at(i).document, folder);
            QCOMPARE(parsed.refusal, LayoutRefusal::None);
            // With a single window in the document, the reader has to arrive at that one whatever
            // "activeWindow" says and even if the window has no id.
            QCOMPARE(parsed.layout.window, expected);
            // ROOT_OF makes roots with one tab that is also the active one, so the active name
            // alone is the full list of expected sessions.
            QCOMPARE(itemNames(parsed.layout),
                     QStringList{expected.value(QStringLiteral("root")).toObject().value(QStringLiteral("active")).toString()});
        }
    }

    // The reader takes back what the writer stores: the sessions, their
    // files, scroll positions and the shown session's editor.
    void writtenDocumentReadsBack()
    {
        // The slash is part of the test. The name has to come back as "Work/1", while the file
        // becomes "Work_1.json" and stays directly in the folder.
        LayoutWindow w = windowWithTabs({"b", "Work/1"});
        w.activeSession = QStringLiteral("Work/1");
        w.scrollAnchors.insert(QStringLiteral("b"), ScrollAnchor{2, 9});
        w.scrollValues.insert(QStringLiteral("Work/1"), 2147483647);
        w.editorState = layoutEditorStateJson(QStringLiteral("x+"), 1);
        w.editorSession = QStringLiteral("Work/1");
        const LayoutParseResult parsed = parseLayoutDocument(writeLayoutDocument({w}, {}), folder);
        QCOMPARE(parsed.refusal, LayoutRefusal::None);
        QCOMPARE(parsed.layout.activeName, QStringLiteral("Work/1"));
        QCOMPARE(itemNames(parsed.layout), (QStringList{"b", "Work/1"}));
        QCOMPARE(parsed.layout.items.at(1).path, folder + QStringLiteral("/Work_1.json"));
        QCOMPARE(parsed.layout.items.at(0).scrollAnchor, (ScrollAnchor{2, 9}));
        QCOMPARE(parsed.layout.items.at(1).scrollValue, 2147483647);
        // Done in two steps: the first finds the stored object on the active tab, the second turns
        // it into text and cursor. The editor must have been written to the tab of editorSession
        // for this to find it.
        const LayoutEditorState editor =
            layoutEditorState(tabEditorState(parsed.layout.root, parsed.layout.activeName), QString());
        QCOMPARE(editor.text, QStringLiteral("x+"));
        QCOMPARE(editor.cursor, 1);
    }
};

// The tests need no window, so the variant of the main function without a GUI is used. The class
// has Q_OBJECT in a source file, which is why the moc output is included below, after the class is
// complete.
QUARK_TEST_GUILESS_MAIN(TestLayoutDocument)
#include "tst_layoutdocument.moc"
