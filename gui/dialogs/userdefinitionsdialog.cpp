/*
 * Keeps a text editor and a read-only number gutter in step, and sends the text out through
 * signals when a button is pressed. An edit refills the gutter, which then copies the editor's
 * scroll position; later scroll and range changes copy only the position. OK passes through a
 * trial run that can hold the dialog open, while Validate and Apply emit at once. Run counts come
 * back in and are turned into escaped HTML for a message box. The dialog's state is its widgets,
 * the highlighter and the optional trial function.
 */
#include "userdefinitionsdialog.h"

#include "appearance/colorutils.h"
#include "editor/syntaxhighlighter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The contrast the editor's text reaches on its background.
constexpr double editorTextContrast = 10.0;
constexpr int gutterWidth = 36;

// A plain text (a translated one with line breaks) as rich text that reads
// the same; its place markers stay for arg().
QString plainToHtml(const QString &text)
{
    // Escaping comes first, or the inserted br tags would be escaped too. With it, "a<b" and "c"
    // on two lines become "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// The numbers of the failed lines, ascending.
QList<int> failedLinesInOrder(const UserDefinitions::RunCounts &counts)
{
    // Sorts a copy, so the caller's counts keep their order.
    QList<int> failed = counts.errorLines;
    std::sort(failed.begin(), failed.end());
    return failed;
}

// Shows a box over parent with rich text; the button pressed.
QMessageBox::StandardButton askInRichText(QWidget *parent, QMessageBox::Icon icon,
                                          const QString &title, const QString &html,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, html, buttons, parent);
    // Set explicitly because the texts are already escaped: a box that took one for plain text
    // would show the entities literally.
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(defaultButton);
    // Escape answers No in a box with Yes and No, and OK in a box with OK alone, so closing a
    // question never counts as consent.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

UserDefinitionsDialog::UserDefinitionsDialog(const QString &text, QWidget *parent, const HighlightOptions &highlight)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UserDefinitionsDialog"));
    setWindowTitle(tr("User Definitions"));
    setMinimumSize(640, 420);
    auto *layout = new QVBoxLayout(this);

    auto *explanation = new QLabel(tr("These definitions are global and are loaded into every session.\n"
                                      "They are immutable for sessions and override same-name definitions "
                                      "from the session editor.\n"
                                      "Enter one definition per line."),
                                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    editor = new QPlainTextEdit(this);
    editor->setObjectName(QStringLiteral("UserDefinitionsEditor"));
    // Filled before textChanged is connected, so this text does not reach the gutter until the
    // explicit rebuild at the end of the constructor.
    editor->setPlainText(text);
    editor->setPlaceholderText(
        tr("Examples:\nmy_rate=1.25\nf(x)=x^2+1\n[cm_s]=[centimetre/second]"));
    // Has to exist before applyEditorColors runs below, which uses this pointer unchecked.
    highlighter = new SyntaxHighlighter(editor, false, highlight);

    gutter = new QPlainTextEdit(this);
    gutter->setObjectName(QStringLiteral("UserDefinitionsLineNumbers"));
    gutter->setReadOnly(true);
    gutter->setFrameShape(QFrame::NoFrame);
    gutter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gutter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One number must stay one row, so a number wider than the gutter may not wrap.
    gutter->setLineWrapMode(QPlainTextEdit::NoWrap);
    gutter->setTextInteractionFlags(Qt::NoTextInteraction);
    gutter->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: palette(alternate-base); color: palette(mid); }"));
    gutter->setFixedWidth(gutterWidth);
    // Rows of both widgets can only be equally high with the same font. It is copied once, here.
    gutter->setFont(editor->font());

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(gutter);
    row->addWidget(editor);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The action role keeps Apply and Validate from firing accepted or rejected, so the dialog
    // stays open after them.
    QPushButton *apply = buttons->addButton(tr("Apply"), QDialogButtonBox::ActionRole);
    QPushButton *validate = buttons->addButton(tr("Validate"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    // Inside the constructor the bare name text means its parameter; this->text() reads the editor
    // at the moment of the click.
    connect(validate, &QPushButton::clicked, this, [this] { emit validateRequested(this->text()); });
    connect(apply, &QPushButton::clicked, this, [this] { emit applyRequested(this->text()); });
    // OK is not connected to accept directly, because acceptAfterTrial may decide to keep the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &UserDefinitionsDialog::acceptAfterTrial);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(editor, &QPlainTextEdit::textChanged, this, &UserDefinitionsDialog::rebuildLineNumbers);
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &UserDefinitionsDialog::followEditorScroll);
    // The editor's scroll range grows after the text is laid out.
    connect(editor->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &UserDefinitionsDialog::followEditorScroll);

    applyEditorColors();
    rebuildLineNumbers();
}

QString UserDefinitionsDialog::text() const
{
    return editor->toPlainText();
}

QString UserDefinitionsDialog::runResultsHtml(const UserDefinitions::RunCounts &counts)
{
    QStringList lines;
    for (int line : counts.errorLines)
        lines.append(QString::number(line));
    // Lists the numbers in the order of errorLines, unlike the details below, which are sorted.
    // Digits and commas need no escaping.
    const QString failed =
        lines.isEmpty() ? tr("none").toHtmlEscaped() : lines.join(QStringLiteral(", "));
    QString html = plainToHtml(tr("Imported variables: %1\nImported functions: %2\nImported units: "
                                  "%3\nLine numbers with errors: %4"))
                       .arg(counts.variables)
                       .arg(counts.functions)
                       .arg(counts.units)
                       .arg(failed);
    // Appended after the last arg call, so a "%1" inside an error message is not taken for a place
    // marker.
    const QString errors = lineErrorsHtml(counts);
    if (!errors.isEmpty())
        html += QStringLiteral("<br><br>") + errors;
    return html;
}

QString UserDefinitionsDialog::lineErrorsHtml(const UserDefinitions::RunCounts &counts)
{
    QStringList lines;
    // A failed line with no stored text still gets its entry, with nothing after the colon.
    for (int line : failedLinesInOrder(counts))
        lines.append(
            plainToHtml(tr("Line %1: %2"))
                .arg(QString::number(line), errorMessageHtml(counts.errorTexts.value(line))));
    return lines.join(QStringLiteral("<br>"));
}

// A message such as "a < b" holds no tag and becomes "a &lt; b", while "<b>x</b>" passes
// unchanged.
QString UserDefinitionsDialog::errorMessageHtml(const QString &message)
{
    // The rule the state label applies to the same messages (Qt::AutoText).
    return Qt::mightBeRichText(message) ? message : plainToHtml(message);
}

QString UserDefinitionsDialog::lineErrorsText(const UserDefinitions::RunCounts &counts, const QString &separator)
{
    QStringList lines;
    for (int line : failedLinesInOrder(counts))
        lines.append(tr("Line %1: %2").arg(QString::number(line), counts.errorTexts.value(line)));
    return lines.join(separator);
}

void UserDefinitionsDialog::acceptAfterTrial()
{
    // Read once, so the text that was tried is the very text that is requested.
    const QString definitions = text();
    // Calling an empty std::function would throw, hence the test.
    if (trialRun) {
        const UserDefinitions::RunCounts counts = trialRun(definitions);
        if (counts.errors > 0) {
            const QMessageBox::StandardButton answer = askInRichText(
                this, QMessageBox::Question, windowTitle(),
                plainToHtml(tr("These lines have errors:\n%1\n\nSave the definitions anyway?"))
                    .arg(lineErrorsHtml(counts)),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // Leaves before the request is emitted, so neither a signal nor a close follows a
            // refusal.
            if (answer != QMessageBox::Yes)
                return;
        }
    }
    // Emitted before accept, so directly connected slots run while the dialog is still open.
    emit acceptRequested(definitions);
    accept();
}

void UserDefinitionsDialog::applyEditorColors()
{
    // Comes before the palette is copied, because the text colours below are computed from the
    // Base colour found in that copy.
    highlighter->applyBackground();
    QPalette palette = editor->palette();
    // Each group has its own Base colour, so each gets a text colour computed for it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        const QColor text = ColorUtils::readableTextColor(palette.color(group, QPalette::Base), editorTextContrast);
        palette.setBrush(group, QPalette::Text, text);
        palette.setBrush(group, QPalette::PlaceholderText, text);
    }
    editor->setPalette(palette);
    // The viewport is a widget of its own and gets the palette directly, without relying on
    // inheritance from the editor.
    editor->viewport()->setPalette(palette);
}

// Leaves the palette alone; background and text colours are renewed by applyEditorColors.
void UserDefinitionsDialog::rehighlight()
{
    highlighter->rehighlight();
}

void UserDefinitionsDialog::showRunResults(const QString &title, const UserDefinitions::RunCounts &counts)
{
    askInRichText(this, QMessageBox::Information, title, runResultsHtml(counts), QMessageBox::Ok,
                  QMessageBox::Ok);
}

void UserDefinitionsDialog::rebuildLineNumbers()
{
    QStringList numbers;
    // An empty document still has one block, so the gutter shows at least "1".
    const int count = editor->blockCount();
    numbers.reserve(count);
    for (int n = 1; n <= count; ++n)
        numbers.append(QString::number(n));
    // No newline follows the last number, so the gutter has exactly as many blocks as the editor.
    // Replacing the text can move its scroll position, which is why followEditorScroll comes
    // after.
    gutter->setPlainText(numbers.join(QLatin1Char('\n')));
    followEditorScroll();
}

void UserDefinitionsDialog::followEditorScroll()
{
    // These scroll bars count lines, not pixels, so the value carries over unscaled; setValue
    // clamps it to the gutter's range.
    gutter->verticalScrollBar()->setValue(editor->verticalScrollBar()->value());
}
