/*
 * Shows generated HTML pages in a browser and turns clicks on formula links into a signal. A page
 * request or a language change stores the uncoloured HTML in pageHtml; refreshCurrentPage then
 * sets the browser's palette, colours that HTML from it and hands the result over if it differs
 * from the last. Palette, style and theme changes reach the same refresh through a zero-delay
 * timer. The flags refreshing and refreshScheduled keep a refresh from setting off another and
 * fold repeated requests into one.
 */
#include "bookdock.h"

#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "book.h"
#include "docktext.h"
#include "evaluator.h"
#include "glyphs.h"
#include "settings.h"
#include "text/insertedtext.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString IndexPage = QStringLiteral("index");
// The colon belongs to the prefix, so cutting off its 8 characters turns "formula:1+2" into "1+2".
const QString FormulaScheme = QStringLiteral("formula:");

} // namespace

BookDock::BookDock(QWidget *parent) : DockWidget(parent)
{
    pageServer = new Book(this);

    auto *inner = new QWidget(this);
    auto *layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    browser = new TextBrowser(inner);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setLineWrapMode(QTextEdit::NoWrap);
    // With link opening off, QTextBrowser still emits anchorClicked but does not load the target
    // itself, so handleAnchorClick alone decides what a click does.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setAutoFillBackground(true);
    applyBrowserPalette();
    connect(browser, &QTextBrowser::anchorClicked, this, &BookDock::handleAnchorClick);
    connect(browser, &TextBrowser::paletteStyleChanged, this, &BookDock::schedulePaletteStyleRefresh);

    layout->addWidget(browser);
    setWidget(inner);

    // Both calls need the page server and the browser made above, since either may refresh the
    // page.
    retranslateText();
    openPage(QUrl(IndexPage));
}

void BookDock::openPage(const QUrl &url)
{
    QString id = url.toString();
    if (id.isEmpty())
        id = IndexPage;
    const QString html = pageServer->page(id);
    // Null means there is no such page; an empty but non-null string would still be shown.
    if (!html.isNull()) {
        pageHtml = html;
        refreshCurrentPage();
    }
    requestedPageId = id;
}

void BookDock::retranslateText()
{
    setWindowTitle(tr("Formula Book"));
    const QString html = pageServer->currentPageContent();
    if (!html.isNull()) {
        pageHtml = html;
        refreshCurrentPage();
    }
}

QString BookDock::currentPage()
{
    return requestedPageId.isEmpty() ? IndexPage : requestedPageId;
}

void BookDock::handleAnchorClick(const QUrl &url)
{
    if (!url.toString().startsWith(FormulaScheme)) {
        openPage(url);
        return;
    }
    // The formula as typed text: the page writes its carets "%5e".
    QString text = url.toString(QUrl::DecodeReserved).mid(FormulaScheme.size());
    text = normalizeInsertedText(text);
    // Its interpreted form, when the evaluator can compile it under the
    // settings as they are now.
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    Evaluator *evaluator = Evaluator::instance(now);
    evaluator->setExpression(text);
    if (evaluator->isValid(now)) {
        const QString interpreted = evaluator->interpretedExpression();
        if (!interpreted.isEmpty())
            text = Evaluator::simplifyExpressionForDisplay(interpreted, evaluator, now);
    }
    // Applies to both forms of the text, the interpreted one and the merely normalised one.
    text.replace(QChar(Glyph::multiplicationSign), QChar(Glyph::middleDot));
    emit expressionSelected(formatFormulaForDisplay(text));
}

void BookDock::schedulePaletteStyleRefresh()
{
    // A refresh sets palettes, which can report a palette change back to this method; requests
    // made meanwhile are dropped so that it does not keep scheduling itself.
    if (refreshing || refreshScheduled)
        return;
    refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        refreshScheduled = false;
        refreshCurrentPage();
    });
}

void BookDock::refreshCurrentPage()
{
    if (refreshing)
        return;
    const QScopedValueRollback<bool> guard(refreshing, true);
    // The palette comes first because coloredPage reads its colours back from the browser.
    applyBrowserPalette();
    if (pageHtml.isNull())
        return;
    const QString html = coloredPage(pageHtml);
    if (html != appliedHtml) {
        appliedHtml = html;
        browser->setHtml(html);
    }
}

void BookDock::setThemeColors(const QColor &background, const QColor &foreground)
{
    if (background == backgroundColor && foreground == foregroundColor)
        return;
    backgroundColor = background;
    foregroundColor = foreground;
    schedulePaletteStyleRefresh();
}

int BookDock::horizontalOverflow() const
{
    const qreal documentWidth = browser->document()->documentLayout()->documentSize().width();
    // Rounds up so that a fraction of a pixel counts: a page 640.2 wide in a 600 pixel viewport
    // overflows by 41.
    const int overflow = int(std::ceil(documentWidth)) - browser->viewport()->width();
    return overflow > 0 ? overflow : 0;
}

void BookDock::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        schedulePaletteStyleRefresh();
        return;
    case QEvent::LanguageChange:
        retranslateText();
        return;
    default:
        DockWidget::changeEvent(event);
    }
}

void BookDock::applyBrowserPalette()
{
    QPalette p = docksFollowTheme() ? palette() : menuPaletteFor(browser);
    // Each colour falls back on its own, so a valid background can go with the palette's own text
    // colour.
    const QColor base = backgroundColor.isValid() ? backgroundColor : p.color(QPalette::Window);
    const QColor text = foregroundColor.isValid() ? foregroundColor : p.color(QPalette::WindowText);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setBrush(group, QPalette::Base, base);
        p.setBrush(group, QPalette::Text, text);
    }
    setPaletteIfChanged(browser, p);
    setPaletteIfChanged(browser->viewport(), p);
}

QString BookDock::coloredPage(const QString &html) const
{
    // The input is the uncoloured page, because the declarations to replace are gone from a page
    // already coloured.
    return applyPageColors(html, pageColorsFor(browser->palette(), docksFollowTheme()));
}
