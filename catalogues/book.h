// The formula book: eighteen reference pages in HTML (an index and
// seventeen pages of algebra, geometry, electronics and radio-frequency
// formulas) whose formula links the formula book dock inserts into the
// editor.
//
// `PageServer` maps page ids to generators and remembers the page it served
// last; `Book` registers the eighteen pages. Nothing is stored: every
// request runs the page's generator, which assembles the page from fixed
// HTML fragments and captions translated (context "Book") at that moment,
// so a language switch shows in the next page requested.
// Invariants of every page: it begins with the same style sheet head, which
// holds each of "background-color: #ffffff;", "color: #000000;",
// "color: #555;" and "color: SteelBlue;" exactly once (the dock rewrites
// them); page links carry the bare page id, formula links "formula:" and
// the expression with every caret written "%5e"; captions are inserted
// unescaped; the closings of the pages are kept exactly as the dock expects
// them, unbalanced tags included.
// GUI thread only. An unknown page id gives a null string; generators
// cannot fail.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Builds the complete HTML text of one page afresh; never a null string.
using PageGenerator = QString (*)();

class PageServer : public QObject
{
    Q_OBJECT
public:
    explicit PageServer(QObject *parent);
    ~PageServer() override;

    // The page with this id (exact, case-sensitive), which becomes the
    // current page; a null string, leaving the current page, for an unknown id.
    QString page(const QString &id);
    // The current page generated again in the current language; a null
    // string before any page was served.
    QString currentPageContent();

protected:
    // Fills `pages`; run once by the constructor of the subclass.
    virtual void registerPages() = 0;

    QHash<QString, PageGenerator> pages;

private:
    QString currentPageId;
};

class Book : public PageServer
{
    Q_OBJECT
public:
    explicit Book(QObject *parent = nullptr);

protected:
    // Stores the generators of the index and the seventeen formula pages.
    void registerPages() override;
};
