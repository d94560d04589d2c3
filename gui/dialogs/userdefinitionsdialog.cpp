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
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The contrast the editor's text reaches on its background.
constexpr double editorTextContrast = 10.0;
constexpr int gutterWidth = 36;

} // namespace

UserDefinitionsDialog::UserDefinitionsDialog(const QString &text, QWidget *parent)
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
    editor->setPlainText(text);
    editor->setPlaceholderText(
        tr("Examples:\nmy_rate=1.25\nf(x)=x^2+1\n[cm_s]=[centimetre/second]"));
    highlighter = new SyntaxHighlighter(editor, false);

    gutter = new QPlainTextEdit(this);
    gutter->setObjectName(QStringLiteral("UserDefinitionsLineNumbers"));
    gutter->setReadOnly(true);
    gutter->setFrameShape(QFrame::NoFrame);
    gutter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gutter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gutter->setLineWrapMode(QPlainTextEdit::NoWrap);
    gutter->setTextInteractionFlags(Qt::NoTextInteraction);
    gutter->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: palette(alternate-base); color: palette(mid); }"));
    gutter->setFixedWidth(gutterWidth);
    gutter->setFont(editor->font());

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(gutter);
    row->addWidget(editor);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *apply = buttons->addButton(tr("Apply"), QDialogButtonBox::ActionRole);
    QPushButton *validate = buttons->addButton(tr("Validate"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    connect(validate, &QPushButton::clicked, this, [this] { emit validateRequested(this->text()); });
    connect(apply, &QPushButton::clicked, this, [this] { emit applyRequested(this->text()); });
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

QString UserDefinitionsDialog::runResultsText(const UserDefinitions::RunCounts &counts)
{
    QStringList lines;
    for (int line : counts.errorLines)
        lines.append(QString::number(line));
    const QString failed = lines.isEmpty() ? tr("none") : lines.join(QStringLiteral(", "));
    QString text =
        tr("Imported variables: %1\nImported functions: %2\nImported units: %3\nLine numbers with errors: %4")
            .arg(counts.variables)
            .arg(counts.functions)
            .arg(counts.units)
            .arg(failed);
    const QString errors = lineErrorsText(counts, QStringLiteral("\n"));
    if (!errors.isEmpty())
        text += QStringLiteral("\n\n") + errors;
    return text;
}

QString UserDefinitionsDialog::lineErrorsText(const UserDefinitions::RunCounts &counts, const QString &separator)
{
    QList<int> failed = counts.errorLines;
    std::sort(failed.begin(), failed.end());
    QStringList lines;
    for (int line : failed)
        lines.append(tr("Line %1: %2").arg(QString::number(line), counts.errorTexts.value(line)));
    return lines.join(separator);
}

void UserDefinitionsDialog::acceptAfterTrial()
{
    const QString definitions = text();
    if (trialRun) {
        const UserDefinitions::RunCounts counts = trialRun(definitions);
        if (counts.errors > 0) {
            const QMessageBox::StandardButton answer = QMessageBox::question(
                this, windowTitle(),
                tr("These lines have errors:\n%1\n\nSave the definitions anyway?")
                    .arg(lineErrorsText(counts, QStringLiteral("\n"))),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        }
    }
    emit acceptRequested(definitions);
    accept();
}

void UserDefinitionsDialog::applyEditorColors()
{
    highlighter->applyBackground();
    QPalette palette = editor->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        const QColor text = ColorUtils::readableTextColor(palette.color(group, QPalette::Base), editorTextContrast);
        palette.setBrush(group, QPalette::Text, text);
        palette.setBrush(group, QPalette::PlaceholderText, text);
    }
    editor->setPalette(palette);
    editor->viewport()->setPalette(palette);
}

void UserDefinitionsDialog::rehighlight()
{
    highlighter->rehighlight();
}

void UserDefinitionsDialog::showRunResults(const QString &title, const UserDefinitions::RunCounts &counts)
{
    QMessageBox::information(this, title, runResultsText(counts));
}

void UserDefinitionsDialog::rebuildLineNumbers()
{
    QStringList numbers;
    const int count = editor->blockCount();
    numbers.reserve(count);
    for (int n = 1; n <= count; ++n)
        numbers.append(QString::number(n));
    gutter->setPlainText(numbers.join(QLatin1Char('\n')));
    followEditorScroll();
}

void UserDefinitionsDialog::followEditorScroll()
{
    gutter->verticalScrollBar()->setValue(editor->verticalScrollBar()->value());
}
