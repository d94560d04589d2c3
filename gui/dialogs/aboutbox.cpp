// The About box.
#include "aboutbox.h"

#include "shell/buildinfo.h"
#include "shell/versioncheck.h"
#include <QGridLayout>
#include <QPushButton>
#include <QSysInfo>
#include <QTextEdit>

namespace {
// A credit section: its title in bold, then its lines.
QString creditSection(const QString &title, const QStringList &lines)
{
    // The paragraph is left open, since the next <p> closes it in HTML. Title "T" with lines "A"
    // and "B" gives <p><b>T</b><br>A<br>B<br>; a "<" in a line is escaped and shows as a
    // character.
    QString section = QStringLiteral("<p><b>%1</b><br>").arg(title);
    for (const QString &line : lines)
        section += line.toHtmlEscaped() + QStringLiteral("<br>");
    return section;
}
} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Quarkulator"));

    text = new QTextEdit(this);
    text->setReadOnly(true);
    text->setHtml(aboutText());
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // The text spans both columns and only column 0 stretches, so extra width goes there and the
    // button in column 1 stays at the right edge.
    auto *layout = new QGridLayout(this);
    layout->addWidget(text, 0, 0, 1, 2);
    layout->addWidget(close, 1, 1);
    layout->setColumnStretch(0, 1);
}

QString AboutBox::aboutText()
{
    const QString team = tr("The Quarkulator team");
    QString os = QSysInfo::prettyProductName();
    // Only the parentheses go, not what they enclose: "Name (1.2)" becomes "Name 1.2".
    os.remove(u'(').remove(u')');

    QString html;
    html += QStringLiteral("<center>");
    // The ":/" path reads from the Qt resource system, so the image must be compiled in under this
    // name.
    html += QStringLiteral("<img src=\":/quarkulator.png\"><br>");
    // With no length given, fromUtf16 reads up to a terminating zero, which runningVersion must
    // therefore have.
    html += QStringLiteral("<b>Quarkulator ") + QString::fromUtf16(runningVersion) + QStringLiteral("</b><br>");
    html += u'(' + BuildInfo::shortSourceRevision().toHtmlEscaped() + QStringLiteral(")<br>");
    html += QStringLiteral("Qt ") + BuildInfo::qtBuildVersion() + QStringLiteral("<br>");
    html += os.toHtmlEscaped() + QStringLiteral("<br>");
    // The two-argument arg fills both places in one pass, so a "%2" inside a translated title
    // would not be replaced by the name.
    html += QStringLiteral("<p><b>%1</b><br>%2").arg(tr("Main author | Logo | Maintainer"), team.toHtmlEscaped());
    html += creditSection(tr("Core developers"), {team});
    html += QStringLiteral("<p><b>%1</b><br>%2").arg(tr("Original author"), team.toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b><br>%2").arg(tr("Math engine"), team.toHtmlEscaped());
    html += creditSection(tr("Thanks"), {tr("Everyone who reported an issue, tested a release or "
                                            "translated the program")});
    html += QStringLiteral("</p><p>");
    html += QStringLiteral("<p><b>") + tr("Copyright \u00A9 2026 The Quarkulator team").toHtmlEscaped()
        + QStringLiteral("</b></p>");
    html += QStringLiteral("<p>")
        + tr("Quarkulator is free software: you may use, copy, change and share it under the terms of "
             "the licence published with its source code.")
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    html += QStringLiteral("<p>")
        + tr("It is distributed in the hope that it will be useful, but without any warranty; without "
             "even the implied warranty of merchantability or fitness for a particular purpose.")
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    html += QStringLiteral("</center>");
    return html;
}
