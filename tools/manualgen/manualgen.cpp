// Writes the pages of the English manual and the help project that
// qhelpgenerator compiles into the manual's collection, at build time.
//
// Usage: manualgen <start page> <examples> <output folder>
// The output folder receives index.html (the start page, copied),
// functions.html and constants.html (the lists), one page per built-in
// function (function-<identifier>.html) and per constant
// (constant-<row>.html), manual-en_US.qhp and manual-en_US.qhcp. The start
// page is listed under the keyword "Quarkulator", each function under the
// identifier "function.<identifier>" and each constant under
// "constant.<name>"; a pure number whose symbol (in brackets after its
// name) is a built-in variable of the calculator is listed under that
// variable's names too ("constant.pi" and "constant.π" for "pi (π)"), so that context
// help on the name in the editor finds its page. Pages come from the function library and the constants
// catalogue themselves, so the manual always lists what the program has.
//
// Each function page shows the example lines that the examples file gives
// for it (a line's note under it), each with the result lines the
// calculator gives for it: every line
// is evaluated here, under the default settings (a settings record read from
// an empty home of its own, so the builder's preferences play no part), and
// its results are written as the history would show them. So the examples
// cannot drift from what the program computes.
//
// Exit code 0 on success; 1 when a file cannot be written or read, when a
// function has no example, or when an example line is malformed, does not
// name its function or fails to evaluate (the message says which); 2 on
// wrong usage.
#include "constants.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "quantity.h"
#include "resultlines.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
QString outputFolder;
bool failed = false;

// One example line of a function page: the line as typed and a note.
struct Example {
    QString typed;
    QString note;
};

// The examples by function identifier, read from the examples file.
QMap<QString, QList<Example>> examples;

// Reads the examples file: one "identifier<TAB>line[<TAB>note]" per line,
// "#" lines and empty lines skipped. False (with a message) when the file
// cannot be read or a line is malformed, names an unknown function or does
// not call it.
bool readExamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "manualgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool ok = true;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const QString identifier = fields.value(0).trimmed();
        const QString typed = fields.value(1).trimmed();
        const auto fail = [&](const char *why) {
            std::fprintf(stderr, "manualgen: %s:%lld: %s\n", qPrintable(path), static_cast<long long>(n + 1), why);
            ok = false;
        };
        if (fields.size() < 2 || fields.size() > 3 || identifier.isEmpty() || typed.isEmpty()) {
            fail("not an identifier, a tab, a line and an optional note");
            continue;
        }
        if (!FunctionRepo::instance()->find(identifier)) {
            fail("no built-in function of that name");
            continue;
        }
        // The line calls its function: the name as a word before "(".
        const QRegularExpression call(QStringLiteral("(?<![\\w])%1\\s*\\(").arg(QRegularExpression::escape(identifier)),
                                      QRegularExpression::CaseInsensitiveOption);
        if (!call.match(typed).hasMatch()) {
            fail("the line does not call its function");
            continue;
        }
        examples[identifier].append({typed, fields.value(2).trimmed()});
    }
    return ok;
}

// The result lines the calculator gives for typed under context, each
// starting with "= "; false (with the error text in *error) when it fails.
bool evaluateExample(const QString &typed, const EvalContext &context, QStringList *lines, QString *error)
{
    // A calculator of its own for every line: no line sees another's ans.
    Evaluator evaluator;
    defineBuiltInVariables(evaluator, context);
    evaluator.setExpression(evaluator.normalizeInput(typed, context));
    const Quantity result = evaluator.evaluateAndStoreAns(context);
    if (!evaluator.error().isEmpty()) {
        *error = evaluator.error();
        return false;
    }
    if (result.isNan()) {
        *error = QStringLiteral("no value");
        return false;
    }
    *lines = ResultLineFormatUtils::resultLines(typed, evaluator.interpretedExpression(), result, &evaluator, false,
                                                false, context);
    return !lines->isEmpty();
}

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

// The "Examples" section of a function's page: a table of two columns, each
// example line (its note under it) beside the calculator's result lines. Reports and marks the run failed
// when the function has no example or one of them fails.
QString examplesTable(const QString &identifier, const EvalContext &context)
{
    const QList<Example> list = examples.value(identifier);
    if (list.isEmpty()) {
        std::fprintf(stderr, "manualgen: no example for the function %s\n", qPrintable(identifier));
        failed = true;
        return QString();
    }
    QString rows;
    for (const Example &example : list) {
        QStringList lines;
        QString error;
        if (!evaluateExample(example.typed, context, &lines, &error)) {
            std::fprintf(stderr, "manualgen: the example %s of %s fails: %s\n", qPrintable(example.typed),
                         qPrintable(identifier), qPrintable(error));
            failed = true;
            continue;
        }
        QStringList shown;
        for (const QString &line : std::as_const(lines))
            shown.append(escaped(line));
        // A note says under the line what it shows; the table has no column
        // that most rows would leave empty.
        const QString note = example.note.isEmpty() ? QString() : QStringLiteral("<br>%1").arg(escaped(example.note));
        rows += QStringLiteral("<tr><td><code>%1</code>%3</td><td class=\"result\">%2</td></tr>\n")
                    .arg(escaped(example.typed), shown.join(QStringLiteral("<br>")), note);
    }
    return QStringLiteral("<h2>Examples</h2>\n<table class=\"examples\" border=\"1\" cellpadding=\"4\" "
                          "cellspacing=\"0\">\n<tr><th>you type</th><th>you get</th></tr>\n%1</table>\n"
                          "<p>Results as the calculator gives them with the default settings: Angle Mode "
                          "Radian, automatic precision.</p>\n")
        .arg(rows);
}

// One page per function, and the list by category.
void writeFunctionPages(QList<Keyword> *keywords, QStringList *files)
{
    // The default settings, read from the empty home main() made.
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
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
        body += examplesTable(identifier, context);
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

// The names the editor knows a constant by: for a pure number whose symbol
// (the text in brackets at the end of its name) names a built-in variable,
// the built-in variables that hold that variable's value; none otherwise (a
// constant with a unit is no built-in variable, whatever its symbol).
QStringList editorNamesOf(const Constants::Constant &constant, const QList<Variable> &builtIn)
{
    static const QRegularExpression symbolAtEnd(QStringLiteral("\\(([^()]+)\\)$"));
    const QRegularExpressionMatch m = symbolAtEnd.match(constant.name);
    if (!constant.unit.isEmpty() || !m.hasMatch())
        return {};
    const auto named = std::find_if(builtIn.cbegin(), builtIn.cend(),
                                    [&](const Variable &v) { return v.identifier == m.captured(1); });
    if (named == builtIn.cend())
        return {};
    QStringList names;
    for (const Variable &v : builtIn)
        if (v.value == named->value)
            names.append(v.identifier);
    return names;
}

// One page per constant, and the list by domain and subdomain.
void writeConstantPages(QList<Keyword> *keywords, QStringList *files)
{
    const QList<Constants::Constant> &constants = Constants::instance()->list();
    // The calculator's built-in variables under the default settings.
    Evaluator evaluator;
    defineBuiltInVariables(evaluator, EvalContext::fromSettings(*Settings::instance()));
    QList<Variable> builtIn;
    for (const Variable &v : evaluator.definitions().variables())
        if (v.type == Variable::BuiltIn)
            builtIn.append(v);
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
        for (const QString &name : editorNamesOf(c, builtIn))
            keywords->append({name, QStringLiteral("constant.") + name, file});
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
    // An empty home of its own: the settings record reads its defaults.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "manualgen: cannot make a temporary folder\n");
        return 1;
    }
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: manualgen <start page> <examples> <output folder>\n");
        return 2;
    }
    outputFolder = arguments.at(3);
    QDir().mkpath(outputFolder);
    if (!readExamples(arguments.at(2)))
        return 1;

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
