// Writes the pages of the English manual and the help project that
// qhelpgenerator compiles into the manual's collection, at build time.
//
// Usage: manualgen <start page> <output folder>
// The output folder receives index.html (the start page, copied),
// functions.html and constants.html (the lists), one page per built-in
// function (function-<identifier>.html) and per constant
// (constant-<row>.html), manual-en_US.qhp and manual-en_US.qhcp. The start
// page is listed under the keyword "Quarkulator", each function under the
// identifier "function.<identifier>" and each constant under
// "constant.<name>". Pages come from the function library and the constants
// catalogue themselves, so the manual always lists what the program has.
//
// Exit code 0 on success, 1 when a file cannot be written or read (the
// message says which), 2 on wrong usage.
#include "constants.h"
#include "functionrepo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {
QString outputFolder;
bool failed = false;

// Writes text (UTF-8) to name in the output folder.
void writeFile(const QString &name, const QString &text)
{
    QSaveFile file(outputFolder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "manualgen: cannot write %s\n", qPrintable(file.fileName()));
        failed = true;
    }
}

QString escaped(const QString &text) { return text.toHtmlEscaped(); }

// A page with its title as heading; body is HTML.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "</head>\n<body>\n<p><a href=\"index.html\">Quarkulator</a></p>\n<h1>%1</h1>\n%2</body>\n"
                          "</html>\n")
        .arg(escaped(title), body);
}

struct Keyword {
    QString name;
    QString id;
    QString ref;
};

// One page per function, and the list by category.
void writeFunctionPages(QList<Keyword> *keywords, QStringList *files)
{
    FunctionRepo *repo = FunctionRepo::instance();
    QStringList identifiers = repo->getAsciiIdentifiers();
    identifiers.sort();
    QMap<QString, QStringList> byCategory;
    for (const QString &identifier : identifiers) {
        const Function *function = repo->find(identifier);
        const QString file = QStringLiteral("function-%1.html").arg(identifier);
        QStringList aliases;
        for (const QString &alias : repo->aliasesOf(identifier))
            aliases.append(alias.toLower());
        // Usage texts of the library are HTML already (subscripts).
        QString body = QStringLiteral("<p><b>%1</b></p>\n<p>Usage: <code>%2(%3)</code></p>\n<p>Category: %4</p>\n")
                           .arg(escaped(function->name()), escaped(identifier), function->usage(),
                                escaped(function->categoryName()));
        if (!aliases.isEmpty())
            body += QStringLiteral("<p>Also written: %1</p>\n").arg(escaped(aliases.join(QStringLiteral(", "))));
        body += QStringLiteral("<p><a href=\"functions.html\">All functions</a></p>\n");
        writeFile(file, page(identifier, body));
        files->append(file);
        keywords->append({identifier, QStringLiteral("function.") + identifier, file});
        byCategory[function->categoryName()].append(
            QStringLiteral("<li><a href=\"%1\">%2</a> &mdash; %3</li>\n")
                .arg(file, escaped(identifier), escaped(function->name())));
    }
    QString list;
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it)
        list += QStringLiteral("<h2>%1</h2>\n<ul>\n%2</ul>\n").arg(escaped(it.key()), it.value().join(QString()));
    writeFile(QStringLiteral("functions.html"), page(QStringLiteral("Built-in functions"), list));
    files->append(QStringLiteral("functions.html"));
}

// One page per constant, and the list by domain and subdomain.
void writeConstantPages(QList<Keyword> *keywords, QStringList *files)
{
    const QList<Constants::Constant> &constants = Constants::instance()->list();
    QString list;
    QString currentGroup;
    for (qsizetype row = 0; row < constants.size(); ++row) {
        const Constants::Constant &c = constants.at(row);
        const QString file = QStringLiteral("constant-%1.html").arg(row + 1);
        const QString group =
            c.subdomainName.isEmpty() ? c.domainName : c.domainName + QStringLiteral(" \u203A ") + c.subdomainName;
        QString body = QStringLiteral("<p>Value: <code>%1</code></p>\n").arg(escaped(c.value));
        body += QStringLiteral("<p>Unit: %1</p>\n")
                    .arg(c.unit.isEmpty() ? QStringLiteral("none (a pure number)") : escaped(c.unit));
        body += QStringLiteral("<p>Domain: %1</p>\n").arg(escaped(group));
        body += QStringLiteral("<p>Insert it from the Constants dock or the editor's constant search.</p>\n"
                               "<p><a href=\"constants.html\">All constants</a></p>\n");
        writeFile(file, page(c.name, body));
        files->append(file);
        keywords->append({c.name, QStringLiteral("constant.") + c.name, file});
        if (group != currentGroup) {
            list += (currentGroup.isEmpty() ? QString() : QStringLiteral("</ul>\n"))
                + QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(escaped(group));
            currentGroup = group;
        }
        list += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, escaped(c.name));
    }
    if (!currentGroup.isEmpty())
        list += QStringLiteral("</ul>\n");
    writeFile(QStringLiteral("constants.html"), page(QStringLiteral("Constants"), list));
    files->append(QStringLiteral("constants.html"));
}

// The help project and the collection project around it.
void writeProjects(const QList<Keyword> &keywords, const QStringList &files)
{
    QString qhp;
    QTextStream out(&qhp);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QtHelpProject version=\"1.0\">\n"
        << "  <namespace>org.quarkulator.manual.en-us</namespace>\n  <virtualFolder>manual</virtualFolder>\n"
        << "  <filterSection>\n    <toc>\n"
        << "      <section title=\"Quarkulator\" ref=\"index.html\">\n"
        << "        <section title=\"Built-in functions\" ref=\"functions.html\"/>\n"
        << "        <section title=\"Constants\" ref=\"constants.html\"/>\n"
        << "      </section>\n    </toc>\n    <keywords>\n";
    for (const Keyword &k : keywords) {
        out << "      <keyword name=\"" << escaped(k.name) << "\"";
        if (!k.id.isEmpty())
            out << " id=\"" << escaped(k.id) << "\"";
        out << " ref=\"" << escaped(k.ref) << "\"/>\n";
    }
    out << "    </keywords>\n    <files>\n";
    for (const QString &file : files)
        out << "      <file>" << escaped(file) << "</file>\n";
    out << "    </files>\n  </filterSection>\n</QtHelpProject>\n";
    out.flush();
    writeFile(QStringLiteral("manual-en_US.qhp"), qhp);

    writeFile(QStringLiteral("manual-en_US.qhcp"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QHelpCollectionProject version=\"1.0\">\n"
                             "  <docFiles>\n    <generate>\n      <file>\n        <input>manual-en_US.qhp</input>\n"
                             "        <output>manual-en_US.qch</output>\n      </file>\n    </generate>\n"
                             "    <register>\n      <file>manual-en_US.qch</file>\n    </register>\n"
                             "  </docFiles>\n</QHelpCollectionProject>\n"));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: manualgen <start page> <output folder>\n");
        return 2;
    }
    outputFolder = arguments.at(2);
    QDir().mkpath(outputFolder);

    QFile start(arguments.at(1));
    if (!start.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualgen: cannot read %s\n", qPrintable(start.fileName()));
        return 1;
    }
    writeFile(QStringLiteral("index.html"), QString::fromUtf8(start.readAll()));

    QList<Keyword> keywords{{QStringLiteral("Quarkulator"), QString(), QStringLiteral("index.html")}};
    QStringList files{QStringLiteral("index.html")};
    writeFunctionPages(&keywords, &files);
    writeConstantPages(&keywords, &files);
    writeProjects(keywords, files);
    return failed ? 1 : 0;
}
