// The auto-calculation preview as a user meets it: the result shows while
// typing, a dangling operator is forgiven once, an unfinished call names its
// arguments, a selection previews alone, definitions and comments show
// nothing and nothing is ever stored. Also the two text tests behind it and
// the window's state label in a language other than English.
// Expected values are worked by hand (1 + 2 = 3, 2 × 3 = 6) or taken from
// the function table's stored usage texts.
#include "editor/autocalcpreview.h"
#include "contexttestsupport.h"
#include "editor/editor.h"
#include "editor/editortext.h"
#include "evaluator.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTranslator>
#include <QtTest/QtTest>

namespace {

// What one preview emitted, in the order of the editor's signals.
struct Emitted
{
    int disabled = 0;
    QStringList messages;
    QList<AutoCalcMessageKind> kinds;
    QList<Quantity> quantities;
};

// Listens to the preview signals of an editor.
class PreviewListener
{
public:
    explicit PreviewListener(Editor *editor)
    {
        QObject::connect(editor, &Editor::autoCalcDisabled, &context, [this] { ++emitted.disabled; });
        QObject::connect(editor, &Editor::autoCalcMessageAvailable, &context,
                         [this](const QString &message, AutoCalcMessageKind kind) {
                             emitted.messages.append(message);
                             emitted.kinds.append(kind);
                         });
        QObject::connect(editor, &Editor::autoCalcQuantityAvailable, &context,
                         [this](const Quantity &q) { emitted.quantities.append(q); });
    }
    void clear() { emitted = Emitted(); }
    bool silent() const
    {
        return emitted.disabled == 0 && emitted.messages.isEmpty() && emitted.quantities.isEmpty();
    }

    Emitted emitted;

private:
    QObject context;
};

// Every text in capitals: what the user reads is no longer the English
// source text, while the placeholders and markup still work.
class ShoutingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
};

// Kinds of outcome of the whole-text table.
enum class Shown { Nothing, Disabled, CurrentResult, Message };

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestPreview : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase();
    void init();

    void plusOrMinusOnly_data();
    void plusOrMinusOnly();
    void stripTrailingOperator_data();
    void stripTrailingOperator();

    void wholeText_data();
    void wholeText();
    void previewStoresNothing();
    void emptyTextEmitsNothing();
    void selection_data();
    void selection();
    void customSelectionText();
    void autoCalculationOff();
    void offThreadPreview_data();
    void offThreadPreview();
    void slowPreviewTakesTheThread();
    void longResultLineCut_data();
    void longResultLineCut();

    void stateLabelInAnyLanguage_data();
    void stateLabelInAnyLanguage();
};

void TestPreview::initTestCase()
{
    QVERIFY(home.isValid());
    useOwnHome(home);
    QVERIFY(QDir().mkpath(Settings::dataFolder()));
    QSettings ini(Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ConfigVersion"), 1200);
    ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 1);
}

void TestPreview::init()
{
    Settings *settings = Settings::instance();
    settings->automaticInputAdjustments = true;
    settings->autoCalc = true;
    settings->sessionLayoutJson.clear();
}

// ---- text tests ------------------------------------------------------------------------

void TestPreview::plusOrMinusOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("two hyphens") << "--" << true;
    QTest::newRow("plus, blank, hyphen") << "+ -" << true;
    QTest::newRow("minus signs and plus, blanks around") << QStringLiteral(" \u2212 + \u2013 ") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("signed number") << "-1" << false;
    QTest::newRow("plus and a name") << "+a" << false;
    QTest::newRow("multiplication sign") << QStringLiteral("+ \u00D7") << false;
}

void TestPreview::plusOrMinusOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(isPlusOrMinusOnly(text), expected);
}

void TestPreview::stripTrailingOperator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stripped");
    QTest::addColumn<QString>("rest");
    // A doubled multiplication sign goes as a whole; three are refused.
    QTest::newRow("2 **") << "2 **" << true << "2";
    QTest::newRow("2 ***") << "2 ***" << false << "";
    QTest::newRow("2 \u00D7\u00D7") << QStringLiteral("2 \u00D7\u00D7") << true << "2";
    QTest::newRow("2 \u00B7") << QStringLiteral("2 \u00B7") << true << "2";
    // A doubled "/" or "^" is an error of its own.
    QTest::newRow("3 //") << "3 //" << false << "";
    QTest::newRow("3 /") << "3 /" << true << "3";
    QTest::newRow("2^^") << "2^^" << false << "";
    QTest::newRow("2^") << "2^" << true << "2";
    // The ASCII hyphen is no operator boundary, the minus sign is.
    QTest::newRow("2 - \u00D7") << QStringLiteral("2 - \u00D7") << true << "2 -";
    QTest::newRow("2 \u2212 \u00D7") << QStringLiteral("2 \u2212 \u00D7") << false << "";
    // A run of signs goes at once; what is left may not end in an operator.
    QTest::newRow("1 + 2 +") << "1 + 2 +" << true << "1 + 2";
    QTest::newRow("5 \u2212\u2212+") << QStringLiteral("5 \u2212\u2212+") << true << "5";
    QTest::newRow("1 + 2 + -") << "1 + 2 + -" << false << "";
    QTest::newRow("5! +") << "5! +" << false << "";
    // Brackets, separators, backslash and the angle sign: the run of the same character.
    QTest::newRow("sin((") << "sin((" << true << "sin";
    QTest::newRow("max(1;") << "max(1;" << true << "max(1";
    QTest::newRow("7 \\") << "7 \\" << true << "7";
    QTest::newRow("3 \u2220") << QStringLiteral("3 \u2220") << true << "3";
    QTest::newRow("2 + (") << "2 + (" << false << "";
    // Nothing to strip, or nothing left.
    QTest::newRow("1 + 2") << "1 + 2" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("+") << "+" << false << "";
    QTest::newRow("(") << "(" << false << "";
}

void TestPreview::stripTrailingOperator()
{
    QFETCH(QString, text);
    QFETCH(bool, stripped);
    QFETCH(QString, rest);
    QString out = QStringLiteral("untouched");
    QCOMPARE(::stripTrailingOperator(text, &out), stripped);
    QCOMPARE(out, stripped ? rest : QStringLiteral("untouched"));
}

// ---- the whole text ----------------------------------------------------------------------

void TestPreview::wholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Shown>("shown");
    // For a result: the value's line; for a message: the text, or empty for
    // the evaluator's own error of the whole text.
    QTest::addColumn<QString>("expected");
    // The evaluator's normalisation already drops a dangling operator the
    // way the retry would ("5! +" evaluates as "5!"); the retry serves what
    // the normalisation keeps, such as an operator after a unit.
    QTest::newRow("1 + 2 + shows 3") << "1 + 2 +" << Shown::CurrentResult << "3";
    QTest::newRow("1 + 2 shows 3") << "1 + 2" << Shown::CurrentResult << "3";
    QTest::newRow("5! + shows 120") << "5! +" << Shown::CurrentResult << "120";
    QTest::newRow("5 [m] + shows 5 m") << "5 [m] +" << Shown::CurrentResult << QStringLiteral("5\u00A0m");
    QTest::newRow("1 + 2 // shows the error") << "1 + 2 //" << Shown::Message << "";
    QTest::newRow("2 \u00D7\u00D7\u00D7 shows the error") << QStringLiteral("2 \u00D7\u00D7\u00D7") << Shown::Message << "";
    QTest::newRow("-- shows nothing") << "--" << Shown::Disabled << "";
    QTest::newRow("+ - shows nothing") << "+ -" << Shown::Disabled << "";
    QTest::newRow("sin( names its argument") << "sin(" << Shown::Message << "<b>sin</b>(<b>x</b>)";
    QTest::newRow("max(1;  names the second") << "max(1; " << Shown::Message
                                              << "<b>max</b>(x<sub>1</sub>; <b>x<sub>2</sub></b>; ...)";
    QTest::newRow("a definition shows nothing") << "f(x) = x^2" << Shown::Disabled << "";
    QTest::newRow("a comment shows nothing") << "? note" << Shown::Disabled << "";
    QTest::newRow("an assignment previews its value") << "x = 5" << Shown::CurrentResult << "5";
}

void TestPreview::wholeText()
{
    QFETCH(QString, text);
    QFETCH(Shown, shown);
    QFETCH(QString, expected);
    // Typed: the cursor stands at the end of the text.
    Editor editor;
    PreviewListener listener(&editor);
    editor.insertPlainText(text);
    const Emitted &e = listener.emitted;
    switch (shown) {
    case Shown::Nothing:
        QVERIFY(listener.silent());
        break;
    case Shown::Disabled:
        QCOMPARE(e.disabled, 1);
        QVERIFY(e.messages.isEmpty());
        QVERIFY(e.quantities.isEmpty());
        break;
    case Shown::CurrentResult:
        QCOMPARE(e.disabled, 0);
        QCOMPARE(e.messages.size(), 1);
        QCOMPARE(e.kinds.first(), AutoCalcMessageKind::CurrentResult);
        QVERIFY2(e.messages.first().startsWith(QStringLiteral("Current result:<br/>")), qPrintable(e.messages.first()));
        QVERIFY2(e.messages.first().split(QStringLiteral("<br/>")).contains(expected), qPrintable(e.messages.first()));
        QCOMPARE(e.quantities.size(), 1);
        break;
    case Shown::Message: {
        QCOMPARE(e.disabled, 0);
        QCOMPARE(e.messages.size(), 1);
        QCOMPARE(e.kinds.first(), AutoCalcMessageKind::Other);
        QVERIFY(e.quantities.isEmpty());
        if (!expected.isEmpty()) {
            QCOMPARE(e.messages.first(), expected);
            break;
        }
        // The error a user gets when evaluating the same text.
        Evaluator reference;
        reference.setExpression(reference.normalizeInput(text, settingsNow()));
        reference.evaluate(settingsNow());
        QVERIFY(!reference.error().isEmpty());
        QCOMPARE(e.messages.first(), reference.error());
        break;
    }
    }
}

void TestPreview::previewStoresNothing()
{
    Session session;
    Editor editor;
    Evaluator *evaluator = session.evaluator.get();
    evaluator->setExpression(QStringLiteral("7"));
    evaluator->evaluateAndStoreAns(settingsNow());
    editor.setSession(&session);
    PreviewListener listener(&editor);
    for (const QString &text : {QStringLiteral("x = 5"), QStringLiteral("f(x) = x^2"), QStringLiteral("1 + 2 +")})
        editor.setPlainText(text);
    QVERIFY(!evaluator->definitions().hasVariable(QStringLiteral("x")));
    QVERIFY(!evaluator->definitions().hasUserFunction(QStringLiteral("f")));
    QCOMPARE(evaluator->definitions().variable(QStringLiteral("ans")).value, Quantity(7));
    QCOMPARE(listener.emitted.quantities.last(), Quantity(3));
}

void TestPreview::emptyTextEmitsNothing()
{
    Editor editor;
    editor.setPlainText(QStringLiteral("1"));
    PreviewListener listener(&editor);
    editor.setPlainText(QStringLiteral("   "));
    QVERIFY(listener.silent());
}

// ---- previews on the preview thread -------------------------------------------------------

void TestPreview::offThreadPreview_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    // A line past the length a keystroke previews at once: the preview comes
    // later, with the session's definitions; a change before it came drops
    // it; a long selection alike.
    QTest::newRow("a long line") << "line" << "400";
    QTest::newRow("a long line over the session's variable") << "variable" << "2000";
    QTest::newRow("the line changed before its preview came") << "changed" << "401";
    QTest::newRow("a long selection") << "selection" << "400";
}

void TestPreview::offThreadPreview()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    Session session;
    session.evaluator->definitions().setVariable(QStringLiteral("x"), Quantity(5), settingsNow());
    Editor editor;
    editor.setSession(&session);
    PreviewListener listener(&editor);
    QString line;
    for (int k = 0; k < 400; ++k)
        line += k ? (steps == QLatin1String("variable") ? QStringLiteral(" + x") : QStringLiteral(" + 1"))
                  : (steps == QLatin1String("variable") ? QStringLiteral("x") : QStringLiteral("1"));
    if (steps == QLatin1String("selection")) {
        editor.setPlainText(QStringLiteral("2 × (") + line + QStringLiteral(")"));
        listener.clear();
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(5);
        cursor.setPosition(5 + int(line.size()), QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    } else {
        editor.insertPlainText(line);
        if (steps == QLatin1String("changed"))
            editor.insertPlainText(QStringLiteral(" + 1"));
    }
    // Nothing at once: the keystroke does not wait for the evaluation.
    QVERIFY(listener.silent());
    QTRY_COMPARE(listener.emitted.messages.size(), 1);
    QTest::qWait(50);
    const Emitted &e = listener.emitted;
    QCOMPARE(e.messages.size(), 1);
    QVERIFY2(e.messages.first().split(QStringLiteral("<br/>")).contains(expected), qPrintable(e.messages.first()));
    QCOMPARE(e.quantities.size(), 1);
    // The session's own evaluator is not the one that ran.
    QVERIFY(session.evaluator->expression().isEmpty());
}

// A short line whose preview took long makes the next previews take the
// preview thread; a quick one there brings them back to the keystroke.
void TestPreview::slowPreviewTakesTheThread()
{
    Session session;
    QString matrix;
    for (int i = 0; i < 40; ++i) {
        QStringList row;
        for (int j = 0; j < 40; ++j)
            row << QString::number(i == j ? 50 : (i * 7 + j * 3) % 11);
        matrix += (i ? QStringLiteral(";{") : QStringLiteral("{")) + row.join(QLatin1Char(';')) + QLatin1Char('}');
    }
    session.evaluator->setExpression(QStringLiteral("m = {") + matrix + QLatin1Char('}'));
    session.evaluator->evaluate(settingsNow());
    QVERIFY(session.evaluator->error().isEmpty());
    Editor editor;
    editor.setSession(&session);
    PreviewListener listener(&editor);
    editor.insertPlainText(QStringLiteral("det(inv(m))"));
    // The first one ran at once, and took long.
    QCOMPARE(listener.emitted.messages.size(), 1);
    listener.clear();
    editor.insertPlainText(QStringLiteral(" + 0"));
    QVERIFY(listener.silent());
    QTRY_COMPARE(listener.emitted.messages.size(), 1);
    listener.clear();
    // A quick line after it comes from the thread once more, then at once.
    editor.setPlainText(QStringLiteral("1 + 2"));
    QTRY_COMPARE(listener.emitted.messages.size(), 1);
    listener.clear();
    editor.setPlainText(QStringLiteral("1 + 3"));
    QCOMPARE(listener.emitted.messages.size(), 1);
}

// A result line longer than the popup shows (a long list) is cut after
// 1,000 characters and ends in "…"; the value handed with it is whole.
void TestPreview::longResultLineCut_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a list that fits") << 20 << false;
    QTest::newRow("a list past the popup's line") << 400 << true;
}

void TestPreview::longResultLineCut()
{
    QFETCH(int, elements);
    QFETCH(bool, cut);
    Session session;
    Editor editor;
    editor.setSession(&session);
    PreviewListener listener(&editor);
    QStringList items;
    for (int k = 1; k <= elements; ++k)
        items << QString::number(k * 1001);
    editor.insertPlainText(QLatin1Char('{') + items.join(QLatin1Char(';')) + QLatin1Char('}'));
    QTRY_COMPARE(listener.emitted.messages.size(), 1);
    const QString message = listener.emitted.messages.first();
    const QString line = message.section(QStringLiteral("<br/>"), 1, 1);
    QCOMPARE(line.endsWith(QChar(0x2026)), cut);
    if (cut)
        QCOMPARE(line.size(), 1001);
    else
        QVERIFY(line.contains(QString::number(elements * 1001)));
    QCOMPARE(listener.emitted.quantities.size(), 1);
    QCOMPARE(listener.emitted.quantities.first().elementCount(), elements);
}

// ---- selections -----------------------------------------------------------------------------

void TestPreview::selection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("disabled");
    // The message, with "%error" standing for the error of the selected text.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hasValue");
    QTest::newRow("2 \u00D7 3 within a line") << QStringLiteral("1 + 2 \u00D7 3 + 4") << 4 << 5 << false
                                           << "Selection result:<br/>6" << true;
    QTest::newRow("a dangling operator is forgiven") << QStringLiteral("1 + 2 \u00D7 3 + 4") << 4 << 4 << false
                                                   << "Selection result:<br/>2" << true;
    QTest::newRow("a selection that fails") << QStringLiteral("1 + 2 \u00D7 3 + 4") << 6 << 3 << false
                                          << "Selection result: %error" << false;
    QTest::newRow("a definition") << "f(x) = x^2" << 0 << 10 << false << "Selection result: n/a" << false;
    QTest::newRow("two lines") << "1\n2" << 0 << 3 << true << "" << false;
    QTest::newRow("a lone sign") << "1 - 2" << 2 << 1 << true << "" << false;
}

void TestPreview::selection()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, disabled);
    QFETCH(QString, message);
    QFETCH(bool, hasValue);
    Editor editor;
    editor.setPlainText(text);
    PreviewListener listener(&editor);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    const Emitted &e = listener.emitted;
    if (disabled) {
        QCOMPARE(e.disabled, 1);
        QVERIFY(e.messages.isEmpty());
        return;
    }
    QCOMPARE(e.messages.size(), 1);
    QCOMPARE(e.kinds.first(), AutoCalcMessageKind::SelectionResult);
    if (message.contains(QStringLiteral("%error"))) {
        Evaluator reference;
        reference.setExpression(reference.normalizeInput(text.mid(start, length), settingsNow()));
        reference.evaluate(settingsNow());
        QVERIFY(!reference.error().isEmpty());
        message.replace(QStringLiteral("%error"), reference.error());
    }
    QCOMPARE(e.messages.first(), message);
    QCOMPARE(e.quantities.size(), hasValue ? 1 : 0);
}

void TestPreview::customSelectionText()
{
    // The window hands in a text of its own (a selection in the history).
    Editor editor;
    editor.setPlainText(QStringLiteral("100"));
    PreviewListener listener(&editor);
    editor.autoCalcSelection(QStringLiteral("2 \u00D7 3"));
    QCOMPARE(listener.emitted.messages, QStringList{QStringLiteral("Selection result:<br/>6")});
    QCOMPARE(listener.emitted.quantities, QList<Quantity>{Quantity(6)});
}

void TestPreview::autoCalculationOff()
{
    Editor editor;
    editor.setAutoCalcEnabled(false);
    PreviewListener listener(&editor);
    editor.setPlainText(QStringLiteral("1 + 2 +"));
    editor.setPlainText(QStringLiteral("sin("));
    editor.setPlainText(QStringLiteral("--"));
    editor.selectAll();
    editor.autoCalcSelection(QStringLiteral("2 \u00D7 3"));
    editor.refreshAutoCalc();
    QVERIFY(listener.silent());
}

// ---- the window's state label ----------------------------------------------------------------

void TestPreview::stateLabelInAnyLanguage_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    QTest::newRow("every text rewritten") << true;
}

void TestPreview::stateLabelInAnyLanguage()
{
    QFETCH(bool, translated);
    ShoutingTranslator translator;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    auto *window = new MainWindow(true);
    window->showWhenReady();
    QVERIFY(QTest::qWaitFor([window] { return !window->lifecycle()->isRestoring(); }, 5000));
    Editor *editor = window->panes()->currentEditor();
    QLabel *label = window->stateLabel();

    // The preview shows while typing and stays over a separator drag.
    editor->insert(QStringLiteral("1+2"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text().startsWith(QStringLiteral("CURRENT RESULT:")), translated);
    window->stateLabel()->hideUnlessCurrentResult();
    QVERIFY(label->isVisible());
    QVERIFY(window->stateLabel()->showsCurrentResult());

    // Escape dismisses it, and the same result does not come back.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!label->isVisible());
    editor->refreshAutoCalc();
    QVERIFY(!label->isVisible());

    // Typing on shows a new result; hiding it dismisses it the same way.
    editor->insert(QStringLiteral("+"));
    editor->insert(QStringLiteral("4"));
    QVERIFY(label->isVisible());
    window->stateLabel()->hideText();
    QVERIFY(!label->isVisible());
    editor->refreshAutoCalc();
    QVERIFY(!label->isVisible());

    // A message that is no result is hidden by a separator drag.
    editor->setText(QStringLiteral("sin("));
    QVERIFY(label->isVisible());
    QVERIFY(!window->stateLabel()->showsCurrentResult());
    window->stateLabel()->hideUnlessCurrentResult();
    QVERIFY(!label->isVisible());

    waitForPendingSaves();
    delete window;
    QCoreApplication::removeTranslator(&translator);
}

QUARK_TEST_MAIN(TestPreview)

#include "tst_preview.moc"
