// Typing into the expression editor: keys through the typing rules, the
// unit-bracket filter, operator spacing, caret exponents, input-method
// commits and multi-line paste into a real main window. Expected texts are
// worked out by hand from the typing rules.
#include "editor/editor.h"
#include "contexttestsupport.h"
#include "editor/typingrules.h"
#include "evaluator.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "quantityformatting.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "editortestsupport.h"
#include "testhelper.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QtTest>

namespace {

// Sets the text verbatim and the cursor (-1: at the end).
void prepare(Editor *editor, const QString &text, int cursor)
{
    // The text has to go in first, since a cursor position is valid only within the text already
    // there. A cursor of -1 becomes the text's length, so "2 + " puts it at 4. The typing rules
    // are not involved here, which lets a row start from a text that keys alone would not produce.
    editor->setPlainText(text);
    editor->setCursorPosition(cursor < 0 ? int(text.size()) : cursor);
}

// Plays keys: one character per key, "\x01" is a dead circumflex, "\b" Backspace.
void play(Editor *editor, const QString &keys)
{
    // The order of the tests matters: "\x01" and "\b" are both below 128 as well, so they must be
    // picked out before the plain ASCII branch, which would send them as ordinary characters.
    for (QChar ch : keys) {
        if (ch == u'\x01') {
            // A dead key carries no text of its own, so the event is built by hand with the key
            // code alone. The editor has to recognise it from that code.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
            QCoreApplication::sendEvent(editor, &press);
        }
        else if (ch == u'\b')
            QTest::keyClick(editor, Qt::Key_Backspace);
        else if (ch.unicode() < 128)
            QTest::keyClick(editor, char(ch.unicode()));
        else {
            // The char form of keyClick covers ASCII only. For other characters the key is left
            // unknown and the character travels as the event's text, so the editor must read the
            // text to find out what was typed.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(editor, &press);
        }
    }
}

// Commit and preedit travel in one event, as an input method may deliver them. With an empty
// commit and a "^" preedit it plays a circumflex still being composed, and with an empty preedit
// it plays a finished commit.
void sendCommit(Editor *editor, const QString &commit, const QString &preedit = QString())
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(editor, &event);
}

// The value of a line as the main window computes it, as text; the error
// text when it fails.
QString valueOf(Evaluator &evaluator, const QString &line)
{
    // The line is normalised before it is evaluated, so typed text with superscripts and pasted
    // text with carets take the same path. The error is read after the evaluation, because it is
    // the evaluation that decides between value and error text.
    evaluator.setExpression(evaluator.normalizeInput(line, settingsNow()));
    const Quantity result = evaluator.evaluateAndStoreAns(settingsNow());
    return evaluator.error().isEmpty() ? NumberFormatting::formatQuantity(result, settingsNow())
                                       : QStringLiteral("error: ") + evaluator.error();
}

// Takes away the plain files directly in the sessions folder and leaves subfolders alone, so that
// a window started next finds no earlier session to restore.
void removeSessionFiles()
{
    QDir folder(sessionsFolderPath());
    for (const QString &f : folder.entryList(QDir::Files))
        folder.remove(f);
}

// A restoring window as at start-up, waited for until restored.
MainWindow *startWindow()
{
    // The stored layout and the angle mode are set before the window is constructed, so that it
    // starts from the same state whatever ran earlier.
    Settings *s = Settings::instance();
    s->sessionLayoutJson.clear();
    s->angleMode = 'r';
    // Saves still under way are waited for before the folder is emptied. In the other order a late
    // save could write a file back after the removal, and the new window would restore it.
    waitForPendingSaves();
    removeSessionFiles();
    // The window belongs to the caller, which deletes it at the end of the test.
    auto *window = new MainWindow(true);
    window->showWhenReady();
    // qWaitFor keeps the event loop running while it polls, so the restoring can go on. After 5000
    // ms without success the window is deleted here and the caller gets null, which its QVERIFY
    // turns into a failure.
    if (!QTest::qWaitFor([window] { return !window->lifecycle()->isRestoring(); }, 5000)) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, and a slot ending in
// _data supplies the rows for the test of the same name. Moving a test therefore changes when it
// runs, which matters for the one that has to stay last.
class TestTyping : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the environment variable is in place before any main
    // window is made.
    void initTestCase()
    {
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
        Settings::instance()->numberFormatStyleStored = true;
    }

    // Runs before each test and again before each data row. It puts back the four settings that
    // tests here change without restoring them, such as autoAns in keyEvents() and
    // leaveLastExpression in pasteLines(). A test that changes some other setting must restore it
    // itself, as insertConstant() does with the radix character.
    void init()
    {
        Settings *s = Settings::instance();
        s->automaticInputAdjustments = true;
        s->autoAns = false;
        s->leaveLastExpression = false;
        s->keyBindingOverrides.clear();
    }

    // ---- keys ------------------------------------------------------------------------------

    void keys_data()
    {
        // The text in "before" is set verbatim, and the rules see just the characters in "keys".
        // For both cursor columns -1 stands for the end of the text. Each value streamed into a
        // row must have exactly the type of its column.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");

        // The operator key brings its own blanks: "2" becomes "2 + " at the plus, and the 3 is
        // added behind it.
        QTest::newRow("plus is spaced") << "" << -1 << "2+3" << "2 + 3" << -1;
        QTest::newRow("second plus refused") << "2 + " << -1 << "+" << "2 + " << -1;
        QTest::newRow("minus after spaced plus") << "2 + " << -1 << "-" << u"2 + \u2212"_qs << -1;
        QTest::newRow("minus after operand") << "" << -1 << "2-3" << u"2 \u2212 3"_qs << -1;
        // After a binary minus one more minus is let in as a sign, so "2 − " grows to "2 − −". The
        // next row shows that it ends there.
        QTest::newRow("minus after binary minus") << u"2 \u2212 "_qs << -1 << "-" << u"2 \u2212 \u2212"_qs << -1;
        QTest::newRow("third minus refused") << u"2 \u2212 \u2212"_qs << -1 << "-" << u"2 \u2212 \u2212"_qs << -1;
        // The first asterisk gives "2 × ". The second takes back the sign with both its blanks and
        // puts a caret there, which leaves "2^".
        QTest::newRow("two asterisks give a power") << "" << -1 << "2**" << "2^" << -1;
        QTest::newRow("times is spaced") << "" << -1 << "a*7" << u"a \u00D7 7"_qs << -1;
        // The caret stands in the text just until the digit comes: "x" becomes "x^", and the 2
        // then replaces the caret with a superscript.
        QTest::newRow("caret digit") << "" << -1 << "x^2" << u"x\u00B2"_qs << -1;
        QTest::newRow("caret minus digit") << "" << -1 << "x^-1" << u"x\u207B\u00B9"_qs << -1;
        QTest::newRow("exponent continues") << u"x\u00B2"_qs << -1 << "3" << u"x\u00B2\u00B3"_qs << -1;
        QTest::newRow("caret after caret refused") << "x^" << -1 << "^" << "x^" << -1;
        // A superscript cannot carry a further exponent, so it is first written back in caret
        // form: "x²" becomes "x^2" and the new caret follows. In the next row the blank behind the
        // exponent is dropped as well.
        QTest::newRow("caret after exponent raises it") << u"x\u00B2"_qs << -1 << "^" << "x^2^" << -1;
        QTest::newRow("caret after signed exponent") << u"x\u207B\u00B9 "_qs << -1 << "^" << "x^-1^" << -1;
        // This superscript has no base before it, so there is nothing to raise and the key is
        // refused.
        QTest::newRow("caret after bare superscript refused") << u"(\u00B2"_qs << -1 << "^" << u"(\u00B2"_qs << -1;
        // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
        // follows, so "\x013" would be a single character. The circumflex turns "x²" into "x^2^",
        // and the 3 then becomes the superscript of "x^2³".
        QTest::newRow("dead circumflex after exponent") << u"x\u00B2"_qs << -1 << "\x01" "3" << u"x^2\u00B3"_qs
                                                        << -1;
        QTest::newRow("dead circumflex") << "x" << -1 << "\x01" << "x^" << -1;
        QTest::newRow("dead circumflex at start refused") << "" << -1 << "\x01" << "" << -1;
        QTest::newRow("dead circumflex after plus") << "2 + " << -1 << "\x01" << "2 + " << -1;
        QTest::newRow("dead circumflex then digit") << "x" << -1 << "\x01" "2" << u"x\u00B2"_qs << -1;
        QTest::newRow("point in empty editor") << "" << -1 << "." << "0." << -1;
        QTest::newRow("point after parenthesis refused") << "(" << -1 << "." << "(" << -1;
        // A number cannot continue a name, so a multiplication sign and a leading zero are put in.
        // In the hexadecimal row below, the letter F is a digit of the number and the point joins
        // it directly.
        QTest::newRow("point after letter") << "x" << -1 << "." << u"x \u00D7 0."_qs << -1;
        QTest::newRow("point after hexadecimal") << "0x1F" << -1 << "." << "0x1F." << -1;
        QTest::newRow("point after digit") << "1" << -1 << ".5" << "1.5" << -1;
        QTest::newRow("point after operator") << "2 + " << -1 << "." << "2 + 0." << -1;
        // Superscripts have no decimal point, so the exponent is opened again in parentheses.
        // Cursor 5 lies between the point and the closing parenthesis, so the next digit lands
        // inside the exponent.
        QTest::newRow("point reopens exponent") << u"x\u00B2"_qs << -1 << "." << "x^(2.)" << 5;
        // At the end of the text the closing partner is put in too and the cursor stays between
        // the two. In the next row a digit follows the cursor, and the opening parenthesis comes
        // alone.
        QTest::newRow("parenthesis at end") << "" << -1 << "(" << "()" << 1;
        QTest::newRow("parenthesis in middle") << "23" << 1 << "(" << "2(3" << 2;
        // Number and unit are joined by a no-break space. Cursor 3 counts the digit, that space
        // and the opening bracket, and so lies between the brackets.
        QTest::newRow("unit bracket after number") << "5" << -1 << "[" << u"5\u00A0[]"_qs << 3;
        QTest::newRow("second bracket refused") << u"5\u00A0[]"_qs << 3 << "[" << u"5\u00A0[]"_qs << 3;
        // The ordinary blank is replaced by the no-break space, not added to it, so the result is
        // the same as without the blank.
        QTest::newRow("bracket after blank number") << "5 " << -1 << "[" << u"5\u00A0[]"_qs << 3;
        QTest::newRow("closing bracket makes superscripts") << "[m^2" << -1 << "]" << u"[m\u00B2]"_qs << -1;
        // A closing bracket typed over the one put in with its partner.
        QTest::newRow("call typed whole") << "" << -1 << "sqrt(2)" << "sqrt(2)" << -1;
        QTest::newRow("nested brackets typed whole") << "" << -1 << "2*(3+4)" << u"2 \u00D7 (3 + 4)"_qs << -1;
        QTest::newRow("unit typed whole") << "" << -1 << "5[m^2]" << u"5\u00A0[m\u00B2]"_qs << -1;
        // The cursor stands before the existing closing parenthesis, but two are open and one is
        // closed. The typed one is therefore inserted and not just stepped over: the text grows to
        // "((1))" and the cursor moves from 3 to 4.
        QTest::newRow("missing parenthesis still added") << "((1)" << 3 << ")" << "((1))" << 4;
        QTest::newRow("parenthesis at the end added") << "(1 + (2" << -1 << ")" << "(1 + (2)" << -1;
        QTest::newRow("blank inside unit") << u"5\u00A0[m]"_qs << 4 << " " << u"5\u00A0[m\u00B7]"_qs << 5;
        QTest::newRow("blank after bracket refused") << u"5\u00A0[]"_qs << 3 << " " << u"5\u00A0[]"_qs << 3;
        QTest::newRow("plus inside unit refused") << u"5\u00A0[m]"_qs << 4 << "+" << u"5\u00A0[m]"_qs << 4;
        // The caret, the minus and the digit end as two superscripts in front of the closing
        // bracket, which moves the cursor from 4 to 6.
        QTest::newRow("unit exponent") << u"5\u00A0[m]"_qs << 4 << "^-2" << u"5\u00A0[m\u207B\u00B2]"_qs << 6;
        QTest::newRow("comment marker") << "2 + 3" << -1 << "?" << "2 + 3 ? " << -1;
        QTest::newRow("comment verbatim") << "2 + 3 ? " << -1 << "a*b-c" << "2 + 3 ? a*b-c" << -1;
        QTest::newRow("at gives degree") << "90" << -1 << "@" << u"90\u00B0"_qs << -1;
        QTest::newRow("tilde at start") << "" << -1 << "~5" << "~5" << -1;
        QTest::newRow("tilde after digit refused") << "5" << -1 << "~" << "5" << -1;
        QTest::newRow("operator at start refused") << "" << -1 << "*/+" << "" << -1;
        QTest::newRow("imaginary unit apart") << "" << -1 << "2i" << "2 i" << -1;
        // Behind the mantissa and "e" the minus is the sign of a decimal exponent. Blanks around
        // it would split the number, so it goes in bare.
        QTest::newRow("exponent marker keeps minus") << "1.5e" << -1 << "-" << u"1.5e\u2212"_qs << -1;
        // The minus first gives "2 − ". The ">" then takes that minus back and puts in the arrow
        // with an empty unit bracket. Cursor 5 lies between the brackets, ready for the unit.
        QTest::newRow("conversion arrow") << "" << -1 << "2->" << u"2 \u2192 []"_qs << 5;
        // Two keys leave one operator. The "shift" row of spaceOperator_data() shows a single ">"
        // already giving the whole " >> ", so a second key of the same kind must not add another.
        QTest::newRow("shift operator") << "" << -1 << "3<<" << "3 << " << -1;
        QTest::newRow("equals spaced") << "" << -1 << "a=6" << "a = 6" << -1;
        QTest::newRow("blank after blank refused") << "2 " << -1 << " " << "2 " << -1;
        QTest::newRow("spaced times to power") << u"2 \u00D7 "_qs << -1 << "*" << "2^" << -1;
        // After an operator the parenthesis starts an operand, so no multiplication sign is put
        // before it. Cursor 5 lies inside the pair.
        QTest::newRow("parenthesis after minus") << "" << -1 << "2-(" << u"2 \u2212 ()"_qs << 5;
        QTest::newRow("fullwidth plus") << "2" << -1 << u"\uFF0B"_qs << "2 + " << -1;
        QTest::newRow("division sign") << "2" << -1 << u"\u00F7"_qs << "2 / " << -1;
        QTest::newRow("arrow character") << "2" << -1 << u"\u2192"_qs << u"2 \u2192 []"_qs << 5;
        // The unit stands here with its exponent still in caret form. The operator that ends the
        // exponent turns it into superscripts in the same step, and the two rows below do so with
        // a middle dot.
        QTest::newRow("unit division after exponent") << "[m^2" << -1 << "/" << u"[m\u00B2/"_qs << -1;
        QTest::newRow("unit times after exponent") << "[m^2" << -1 << "*" << u"[m\u00B2\u00B7"_qs << -1;
        QTest::newRow("unit blank after exponent") << "[m^2" << -1 << " " << u"[m\u00B2\u00B7"_qs << -1;
        // One Backspace takes back the operator with both blanks, three characters in all.
        // adjustmentsOff() shows the plain behaviour, where it removes one.
        QTest::newRow("backspace removes spaced plus") << "" << -1 << "2+\b" << "2" << -1;
        // Operators right after an opening unit bracket are refused.
        QTest::newRow("times after bracket refused") << u"5\u00A0[]"_qs << 3 << "*" << u"5\u00A0[]"_qs << 3;
        QTest::newRow("minus after bracket refused") << u"5\u00A0[]"_qs << 3 << "-" << u"5\u00A0[]"_qs << 3;
        // A tilde only where an operand may start, never inside unit brackets.
        QTest::newRow("tilde inside unit refused") << u"5\u00A0[m]"_qs << 4 << "~" << u"5\u00A0[m]"_qs << 4;
        QTest::newRow("tilde after parenthesis") << "(" << -1 << "~" << "(~" << -1;
        QTest::newRow("tilde after plus") << "2 + " << -1 << "~" << "2 + ~" << -1;
        // A fullwidth plus is refused where a plus is.
        QTest::newRow("fullwidth plus after plus refused") << "2 + " << -1 << u"\uFF0B"_qs << "2 + " << -1;
        QTest::newRow("fullwidth plus inside unit refused") << u"5\u00A0[m]"_qs << 4 << u"\uFF0B"_qs
                                                            << u"5\u00A0[m]"_qs << 4;
        // A caret only after an operand.
        QTest::newRow("caret after unit dot refused") << u"[m\u00B7"_qs << -1 << "^" << u"[m\u00B7"_qs << -1;
        QTest::newRow("caret after plus refused") << "2 + " << -1 << "^" << "2 + " << -1;
        // Division inside unit brackets; a division right after a caret is taken back.
        QTest::newRow("unit division") << "[m" << -1 << "/" << "[m/" << -1;
        QTest::newRow("unit division after caret removed") << "[m^/" << -1 << "/" << "[m^" << -1;
        // Decimal separators after a closer, a caret and a blank after a name.
        QTest::newRow("point after closing parenthesis") << "(1)" << -1 << "." << u"(1) \u00D7 0."_qs << -1;
        // After a caret the zero is added without a multiplication sign, since the number that
        // starts here is the exponent itself.
        QTest::newRow("point after caret") << "2^" << -1 << "." << "2^0." << -1;
        QTest::newRow("point after name and blank") << "x " << -1 << "." << u"x \u00D7 0."_qs << -1;
        // Operators that cannot follow the operator before them.
        QTest::newRow("slash after caret refused") << "2^" << -1 << "/" << "2^" << -1;
        QTest::newRow("times after plus refused") << "2 + " << -1 << "*" << "2 + " << -1;
        QTest::newRow("minus after division") << "2 / " << -1 << "-" << u"2 / \u2212"_qs << -1;
        QTest::newRow("slash after times refused") << u"2 \u00D7 "_qs << -1 << "/" << u"2 \u00D7 "_qs << -1;
        // Two asterisks would normally give a power, but here the operand before the sign already
        // ends in an exponent, so the second one is refused and the text stays.
        QTest::newRow("power of an exponent refused") << u"x\u00B2 \u00D7 "_qs << -1 << "*" << u"x\u00B2 \u00D7 "_qs
                                                      << -1;
        QTest::newRow("equals after equals refused") << "a = " << -1 << "=" << "a = " << -1;
        // Opening a unit bracket.
        QTest::newRow("bracket after closed unit refused") << u"5\u00A0[m]"_qs << -1 << "[" << u"5\u00A0[m]"_qs << -1;
        // Cursor 5 counts "(1)", the no-break space and the opening bracket, so the unit can be
        // typed at once.
        QTest::newRow("bracket after parenthesis") << "(1)" << -1 << "[" << u"(1)\u00A0[]"_qs << 5;
    }

    // Keys that the character keys of play() cannot give: dead keys, the
    // keypad and the AutoAns setting.
    void keyEvents_data()
    {
        // The key and modifier columns are int, so the rows cast the Qt enumerators. Without the
        // cast the streamed type would differ from the column's and Qt Test would stop at the row.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("eventText");
        QTest::addColumn<bool>("autoAns");
        QTest::addColumn<QString>("after");

        const int none = Qt::NoModifier;
        QTest::newRow("dead circumflex after unit bracket refused")
            << u"5\u00A0["_qs << int(Qt::Key_Dead_Circumflex) << none << "" << false << u"5\u00A0["_qs;
        QTest::newRow("dead circumflex after unit name") << "[m" << int(Qt::Key_Dead_Circumflex) << none << ""
                                                         << false << "[m^";
        // With AutoAns on, an operator may open the expression. With it off, the row "operator at
        // start refused" in keys_data() shows the same key being dropped. The sign goes in without
        // blanks, as no operand stands before it.
        QTest::newRow("plus at start with AutoAns") << "" << int(Qt::Key_Plus) << none << "+" << true << "+";
        QTest::newRow("dead circumflex at start with AutoAns") << "" << int(Qt::Key_Dead_Circumflex) << none << ""
                                                               << true << "^";
        QTest::newRow("dead grave at start refused") << "" << int(Qt::Key_Dead_Grave) << none << "" << false << "";
        QTest::newRow("keypad point after digit") << "1" << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "."
                                                  << false << "1.";
    }

    void keyEvents()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, eventText);
        QFETCH(bool, autoAns);
        QFETCH(QString, after);
        // init() sets this back to false before the next row, so the value does not carry over.
        Settings::instance()->autoAns = autoAns;
        ShownEditor shown;
        prepare(shown.editor, before, -1);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), eventText);
        QCoreApplication::sendEvent(shown.editor, &press);
        // Rows with a refused key are checked here too: the key has to count as handled even when
        // the text stays as it was.
        QVERIFY(press.isAccepted());
        QCOMPARE(shown.editor->text(), after);
    }

    void keys()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        ShownEditor shown;
        prepare(shown.editor, before, cursor);
        play(shown.editor, keys);
        QCOMPARE(shown.editor->text(), after);
        // For -1 the expected position is the length of the expected text, not of the text before
        // the keys.
        QCOMPARE(shown.editor->cursorPosition(), cursorAfter < 0 ? int(after.size()) : cursorAfter);
    }

    // A power tower typed key by key means what the same characters mean
    // pasted. Values worked out by hand; 10^(2^0.5) from mpmath at 40 digits
    // (25.954553519470080977981828...); 2^81 = 2417851639229258349412352.
    void typedPowersMeanThePastedText_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<QString>("value");

        // Powers group from the right: 3^2 is 9 and 2^9 is 512, while grouping from the left would
        // give 64. In the typed text the second caret turns "2³" back into "2^3^", and the last
        // digit becomes a superscript.
        QTest::newRow("2^3^2") << "2^3^2" << u"2^3\u00B2"_qs << "512";
        // The minus applies to the whole power behind it, so the exponent is -(1^2) = -1 and the
        // value 0.5. Read as (-1)^2 the exponent would be 1 and the value 2.
        QTest::newRow("2^-1^2") << "2^-1^2" << u"2^-1\u00B2"_qs << "0.5";
        QTest::newRow("x^2^3 with x = 2") << "x^2^3" << u"x^2\u00B3"_qs << "256";
        // The 0 first becomes a superscript, giving "10^2⁰". The point opens it again as
        // "10^2^(0.)" with the cursor before the parenthesis, so the 5 still lands inside. Hence
        // the parentheses that nobody typed.
        QTest::newRow("10^2^0.5") << "10^2^0.5" << "10^2^(0.5)" << "25.95455351947008097798";
        // The multiplication ends the exponent, so the value is 8 times 2. If the exponent took in
        // the product, it would be 2^6 = 64.
        QTest::newRow("2^3*2") << "2^3*2" << u"2\u00B3 \u00D7 2"_qs << "16";
        QTest::newRow("(2^3)^2") << "(2^3)^2" << u"(2\u00B3)\u00B2"_qs << "64";
        QTest::newRow("2^3^2^2") << "2^3^2^2" << u"2^3^2\u00B2"_qs << "2.41785163922925834941e24"; // 2^81
    }

    void typedPowersMeanThePastedText()
    {
        QFETCH(QString, keys);
        QFETCH(QString, typedText);
        QFETCH(QString, value);
        Evaluator evaluator;
        defineBuiltInVariables(evaluator, settingsNow());
        // The rows with x need a value for it, and 2 tells the groupings apart: 2^(2^3) is 256,
        // while (2^2)^3 would be 64.
        evaluator.definitions().setVariable(QStringLiteral("x"), Quantity(ComplexNumber(2)), settingsNow());

        ShownEditor typed;
        play(typed.editor, keys);
        QCOMPARE(typed.editor->text(), typedText);

        ShownEditor pasted;
        // The clipboard holds the raw keys, so the paste skips the rules that work key by key and
        // serves as the reference for what the characters mean.
        QGuiApplication::clipboard()->setText(keys);
        pasted.editor->paste();
        // Comparing the two texts with each other shows that typing kept the meaning. The
        // comparison with the fixed value below is still needed, since both could be wrong in the
        // same way.
        QCOMPARE(valueOf(evaluator, typed.editor->text()), valueOf(evaluator, pasted.editor->text()));
        QCOMPARE(valueOf(evaluator, typed.editor->text()), value);
    }

    void refusedKeyIsAccepted()
    {
        ShownEditor shown;
        prepare(shown.editor, QStringLiteral("2 + "), -1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(shown.editor, &press);
        // Qt hands a key event that a widget does not accept on to its parent. A refused key must
        // therefore be accepted, or something outside the editor could still act on it.
        QVERIFY(press.isAccepted());
        QCOMPARE(shown.editor->text(), QStringLiteral("2 + "));
    }

    void oneUndoStepPerKey()
    {
        ShownEditor shown;
        prepare(shown.editor, QStringLiteral("2"), -1);
        QTest::keyClick(shown.editor, '+');
        QCOMPARE(shown.editor->text(), QStringLiteral("2 + "));
        // The plus put in three characters, " + ". One undo has to remove them together; if the
        // blanks were separate edits, part of them would remain.
        shown.editor->undo();
        QCOMPARE(shown.editor->text(), QStringLiteral("2"));
    }

    void adjustmentsOff()
    {
        Settings::instance()->automaticInputAdjustments = false;
        ShownEditor shown;
        play(shown.editor, QStringLiteral("2+3*4"));
        QCOMPARE(shown.editor->text(), QStringLiteral("2+3*4"));
        // Cursor 4 is just before the 3. Backspace removes the single blank and leaves the cursor
        // at 3, directly behind the plus, and Left then moves it one place to 2. No step treats
        // the operator and its blanks as one.
        prepare(shown.editor, QStringLiteral("2 + 3"), 4);
        QTest::keyClick(shown.editor, Qt::Key_Backspace);
        QCOMPARE(shown.editor->text(), QStringLiteral("2 +3"));
        QTest::keyClick(shown.editor, Qt::Key_Left);
        QCOMPARE(shown.editor->cursorPosition(), 2);
    }

    void insertConstant_data()
    {
        QTest::addColumn<char>("radix");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("inserted");
        // A number written directly against its unit is given a no-break space, the same separator
        // that the bracket key puts in.
        QTest::newRow("unit joined") << '.' << "1.5[m]" << u"1.5\u00A0[m]"_qs;
        QTest::newRow("comma radix") << ',' << u"9.81\u00A0[m]"_qs << u"9,81\u00A0[m]"_qs;
        QTest::newRow("plain value") << '.' << "2.5" << "2.5";
    }

    void insertConstant()
    {
        QFETCH(char, radix);
        QFETCH(QString, constant);
        QFETCH(QString, inserted);
        // Both values are read before the radix character is changed, since setting one would
        // overwrite what has to be put back.
        const bool automatic = Settings::isRadixCharacterAutomatic();
        const char saved = Settings::radixCharacter();
        Settings::setRadixCharacter(radix);
        ShownEditor shown;
        QSignalSpy visibility(shown.editor, &Editor::constantSearchVisibilityChanged);
        shown.editor->insertConstant(constant);
        // The radix character is restored before the comparisons, because a failing QCOMPARE
        // leaves the function at once and later tests would then run with the changed one. Passing
        // 0 brings back the automatic choice.
        Settings::setRadixCharacter(automatic ? 0 : saved);
        QCOMPARE(shown.editor->text(), inserted);
        // Without an open constant search nothing is announced.
        QCOMPARE(visibility.count(), 0);
    }

    // ---- pure rules ------------------------------------------------------------------------

    void spaceOperator_data()
    {
        // The function returns the string to insert in place of the typed one, given the text
        // before the cursor. It changes nothing itself, so these rows need no editor.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("plus") << "2" << "+" << " + ";
        // The blank already there serves as the left one, so just the right one is added.
        QTest::newRow("plus after blank") << "2 " << "+" << "+ ";
        QTest::newRow("fullwidth plus") << "2" << u"\uFF0B"_qs << " + ";
        QTest::newRow("minus") << "2" << "-" << u" \u2212 "_qs;
        // The typed character comes back unchanged here, be it a hyphen or, in the next row, a
        // real minus sign. "xe" further down is a name and not a mantissa, so its minus is spaced
        // as an operator.
        QTest::newRow("exponent minus") << "1.5e" << "-" << "-";
        QTest::newRow("exponent after operator") << "3 + 2e" << u"\u2212"_qs << u"\u2212"_qs;
        QTest::newRow("not a mantissa") << "xe" << "-" << u" \u2212 "_qs;
        QTest::newRow("division") << ")" << u"\u00F7"_qs << " / ";
        QTest::newRow("times") << "]" << "*" << u" \u00D7 "_qs;
        QTest::newRow("shift") << "2" << ">" << " >> ";
        // The sign depends on what stands before the parenthesis: a cross after a digit and a
        // middle dot after a letter. For a power the base decides, so "2²" gets the cross and "x²"
        // the dot.
        QTest::newRow("parenthesis after digit") << "2" << "(" << u" \u00D7 ("_qs;
        QTest::newRow("parenthesis after letter") << "x " << "(" << u" \u00B7 ("_qs;
        QTest::newRow("parenthesis after digit power") << u"2\u00B2"_qs << "(" << u" \u00D7 ("_qs;
        QTest::newRow("parenthesis after letter power") << u"x\u00B2"_qs << "(" << u" \u00B7 ("_qs;
        // On its own this rule puts a middle dot before the bracket, whereas the same key in
        // keys_data() ends as a no-break space and a pair of brackets.
        QTest::newRow("bracket") << "5" << "[" << u" \u00B7 ["_qs;
        QTest::newRow("imaginary") << "2" << "i" << " i";
        QTest::newRow("imaginary after blank") << "2 " << "i" << "i";
        QTest::newRow("no operand") << "(" << "+" << "+";
        QTest::newRow("two characters") << "2" << "++" << "++";
    }

    void spaceOperator()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(spaceTypedOperator(text, int(text.size()), typed), result);
        // At position 0 nothing stands before the cursor, so there is no left operand and the
        // typed text must come back as it is, whatever the row.
        QCOMPARE(spaceTypedOperator(text, 0, typed), typed);
    }

    void unitInput_data()
    {
        // The result is what goes in for the typed text. An empty result means that the input is
        // dropped.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("blank after unit") << "[m" << " " << u"\u00B7"_qs;
        QTest::newRow("blank after bracket") << "[" << " " << "";
        QTest::newRow("blank after bracket behind number") << "5 [" << " " << "";
        // The minus is kept because a caret comes directly before it, and it is turned into the
        // real minus sign. In the next row no caret precedes it and it is dropped.
        QTest::newRow("signed exponent") << "[" << "m^-2" << u"m^\u22122"_qs;
        QTest::newRow("minus without caret") << "[m" << "-" << "";
        QTest::newRow("digit after slash") << "[m/" << "2" << "";
        QTest::newRow("unit after slash") << "[m/" << "s" << "s";
        QTest::newRow("e after caret") << "[m^" << "e" << "";
        // A decimal point has a place just inside an exponent opened with a parenthesis. A comma
        // there becomes a point, and outside such an exponent the point is dropped.
        QTest::newRow("point in exponent") << "[m^(1" << ".5" << ".5";
        QTest::newRow("comma in exponent") << "[m^(1" << "," << ".";
        QTest::newRow("point outside exponent") << "[m1" << "." << "";
        // One point too many drops the whole typed text, not just the second point.
        QTest::newRow("second point") << "[m^(" << "1.5.2" << "";
        QTest::newRow("fullwidth plus") << "[m" << u"\uFF0B"_qs << "";
        // Lookalikes are brought to one form: the Greek mu to the micro sign, the ohm sign to the
        // Greek omega, the division sign to a slash and the apostrophe to a prime.
        QTest::newRow("replacements") << "[" << u"\u03BC\u2126\u00F7s'"_qs << u"\u00B5\u03A9/s\u2032"_qs;
        QTest::newRow("slash after slash") << "[m/" << "/" << "";
        QTest::newRow("caret after bracket") << "[" << "^" << "";
        QTest::newRow("multiplication sign") << "[m" << u"\u2217s"_qs << u"\u00D7s"_qs;
        QTest::newRow("empty") << "[m" << "" << "";
        QTest::newRow("other character") << "[m" << "+" << "";
    }

    void unitInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(adjustUnitInput(text, int(text.size()), typed), result);
    }

    void caretSuperscripts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Plain and parenthesised exponents are both converted, and the parentheses go with the
        // caret: "^(-1)" becomes "⁻¹". An exponent whose parenthesis is still open stays in caret
        // form, as the row "open parenthesis" shows.
        QTest::newRow("product") << u"m^2\u00B7s^(-1)"_qs << u"m\u00B2\u00B7s\u207B\u00B9"_qs;
        QTest::newRow("letter exponent") << "x^y" << "x^y";
        QTest::newRow("signed unicode minus") << u"m^\u221212"_qs << u"m\u207B\u00B9\u00B2"_qs;
        QTest::newRow("parenthesised") << "m^(3)" << u"m\u00B3"_qs;
        QTest::newRow("open parenthesis") << "m^(3" << "m^(3";
        QTest::newRow("other digits stay") << u"x^\u0663"_qs << u"x\u0663"_qs;
    }

    void caretSuperscripts()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(caretExponentsToSuperscripts(text), result);
    }

    void operatorCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("eventText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed") << int(Qt::Key_A) << "a" << "a" << "a";
        QTest::newRow("special key") << int(Qt::Key_F1) << "a" << "a" << "";
        QTest::newRow("no text") << int(Qt::Key_A) << "" << "" << "";
        // With nothing in "typed", a single character in the event text is used and brought to the
        // editor's own form, here an ASCII plus.
        QTest::newRow("fullwidth") << int(Qt::Key_unknown) << u"\uFF0B"_qs << "" << "+";
        QTest::newRow("hyphen") << int(Qt::Key_unknown) << u"\u2010"_qs << "" << u"\u2212"_qs;
        QTest::newRow("star") << int(Qt::Key_unknown) << u"\u2217"_qs << "" << u"\u00D7"_qs;
        QTest::newRow("dot stays") << int(Qt::Key_unknown) << u"\u00B7"_qs << "" << u"\u00B7"_qs;
        // Two characters in the event text name no single operator, so the key code decides. The
        // next row has a key that stands for no operator, and nothing comes out.
        QTest::newRow("by key") << int(Qt::Key_Asterisk) << "**" << "" << u"\u00D7"_qs;
        QTest::newRow("other key") << int(Qt::Key_Q) << "qq" << "" << "";
    }

    void operatorCharacter()
    {
        QFETCH(int, key);
        QFETCH(QString, eventText);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const QChar ch = typedOperatorCharacter(key, eventText, typed);
        // A null QChar is mapped to an empty string first. Turned directly into a QString it would
        // be one character long and would not equal the empty result in the table.
        QCOMPARE(ch.isNull() ? QString() : QString(ch), result);
    }

    void exponentMarker_data()
    {
        // The flag says whether the text ends in a number followed by "e", which is what makes a
        // minus behind it a sign. Blanks behind the "e" and a capital E do not matter, but a
        // letter before the digits makes the whole a name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marker");
        QTest::newRow("mantissa") << "1.5e" << true;
        QTest::newRow("trailing blanks") << "1.5E  " << true;
        QTest::newRow("after operator") << "2 + 3e" << true;
        QTest::newRow("signed mantissa") << u"(\u22123e"_qs << true;
        QTest::newRow("signed at start") << "-3e" << true;
        QTest::newRow("letter before") << "x3e" << false;
        QTest::newRow("no digit") << ".e" << false;
        QTest::newRow("no e") << "3" << false;
    }

    void exponentMarker()
    {
        QFETCH(QString, text);
        QFETCH(bool, marker);
        QCOMPARE(endsWithExponentMarker(text, int(text.size())), marker);
    }

    void textEdits()
    {
        // convertCaretExponent
        std::optional<TextEdit> edit = caretExponentEdit(QStringLiteral("[m^-2"), 5, QStringLiteral(u"\u00B7"));
        // The check has to come before the members are read, since reading through an empty
        // optional is undefined. QVERIFY leaves the function when it fails.
        QVERIFY(edit);
        // The edit starts at the caret, position 2, and covers "^-2". Two superscripts and the dot
        // replace it, so the cursor ends at 2 + 3 = 5, counted from the start of the line.
        QCOMPARE(edit->start, 2);
        QCOMPARE(edit->text, QStringLiteral(u"\u207B\u00B2\u00B7"));
        QCOMPARE(edit->cursor, 5);
        // Without an exponent behind the caret there is nothing to convert, and without a caret,
        // as in the next check, there is nothing to replace.
        QVERIFY(!caretExponentEdit(QStringLiteral("[m^"), 3, QString()));
        QVERIFY(!caretExponentEdit(QStringLiteral("[m2"), 3, QString()));
        // reopen
        edit = reopenSuperscriptEdit(QStringLiteral(u"s\u207B\u00B9"), 3, QStringLiteral("."));
        QVERIFY(edit);
        // The superscript minus comes back as an ASCII hyphen, and the typed point goes inside the
        // parentheses.
        QCOMPARE(edit->text, QStringLiteral("^(-1.)"));
        QVERIFY(!reopenSuperscriptEdit(QStringLiteral(u"\u00B2"), 1, QStringLiteral(".")));
        // after a superscript
        edit = afterSuperscriptEdit(QStringLiteral(u"2\u00B2 "), 3, QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY(edit);
        // Position 2 is the blank behind the superscript, so the edit starts at the blank and
        // leaves the exponent alone. Of the two texts offered, the second is the one used here.
        QCOMPARE(edit->start, 2);
        QCOMPARE(edit->text, QStringLiteral("b"));
        // replacements
        edit = multiplicationToPowerEdit(QStringLiteral(u"2 \u00D7 "), 4);
        QVERIFY(edit);
        // The range from 1 to 4 covers the sign and the blanks on both sides, so that a caret put
        // there joins the base directly.
        QCOMPARE(edit->start, 1);
        QCOMPARE(edit->end, 4);
        QVERIFY(!minusToConversionEdit(QStringLiteral("2 + "), 4));
        // This one returns a plain edit and not an optional. The blank already in the text is why
        // the arrow comes without one before it, and the cursor, 5, counts from the start of the
        // line.
        const TextEdit arrow = conversionTemplateEdit(QStringLiteral("2 "), 2);
        QCOMPARE(arrow.text, QStringLiteral(u"\u2192 []"));
        QCOMPARE(arrow.cursor, 5);
    }

    // ---- input methods ---------------------------------------------------------------------

    void inputMethod_data()
    {
        // In "pending" a row says that the circumflex is remembered although the text does not
        // show it.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("pending");

        // At the start of the expression an operator is dropped.
        QTest::newRow("operator at start dropped") << "" << "*" << "" << "" << false;
        QTest::newRow("operand at start") << "" << "5" << "" << "5" << false;
        // A dead circumflex waits unseen.
        QTest::newRow("caret preedit after operand") << "x" << "" << "^" << "x" << true;
        QTest::newRow("caret preedit after caret") << "x^" << "" << "^" << "x^" << false;
        QTest::newRow("caret preedit in unit after bracket") << "[" << "" << "^" << "[" << false;
        // A committed caret needs an operand before it.
        QTest::newRow("caret after plus dropped") << "2 + " << "^" << "" << "2 + " << false;
        QTest::newRow("caret after operand") << "x" << "^" << "" << "x^" << false;
        // Digits and a minus after a caret become superscripts; a caret after
        // a superscript writes the exponent back in caret form.
        QTest::newRow("digit after caret") << "x^" << "2" << "" << u"x\u00B2"_qs << false;
        QTest::newRow("minus after caret") << "x^" << "-" << "" << u"x\u207B"_qs << false;
        QTest::newRow("digit after superscript") << u"x\u00B2"_qs << "3" << "" << u"x\u00B2\u00B3"_qs << false;
        QTest::newRow("minus after superscript dropped") << u"x\u00B2"_qs << "-" << "" << u"x\u00B2"_qs << false;
        // Caret and digit arrive in one event, and the caret counts as coming before the digit.
        // The digit therefore becomes the exponent at once and nothing stays pending.
        QTest::newRow("digit with caret preedit") << "x" << "2" << "^" << u"x\u00B2"_qs << false;
        QTest::newRow("caret after exponent") << u"x\u00B2"_qs << "^" << "" << "x^2^" << false;
        // Here the preedit does not wait. Writing the exponent back in caret form already puts the
        // new caret into the text, so the row is not pending.
        QTest::newRow("caret preedit after exponent") << u"x\u00B2"_qs << "" << "^" << "x^2^" << false;
        // A minus after a lone minus is dropped.
        QTest::newRow("minus after caret-less minus") << u"2 \u2212 \u2212"_qs << "-" << "" << u"2 \u2212 \u2212"_qs
                                                      << false;
        QTest::newRow("minus only text") << "-" << "-" << "" << "-" << false;
        // Inside a unit bracket a blank is a middle dot and a plus is dropped.
        QTest::newRow("unit blank") << "[m" << " " << "" << u"[m\u00B7"_qs << false;
        QTest::newRow("unit plus dropped") << "[m" << "+" << "" << "[m" << false;
        // A commit is normalised and handed on.
        QTest::newRow("normalised commit") << "2" << "*3" << "" << u"2\u00D73"_qs << false;
        // A comment is kept verbatim.
        QTest::newRow("comment verbatim") << "1 ? " << "*" << "" << "1 ? *" << false;
    }

    void inputMethod()
    {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        QFETCH(QString, preedit);
        QFETCH(QString, after);
        QFETCH(bool, pending);
        ShownEditor shown;
        prepare(shown.editor, before, -1);
        sendCommit(shown.editor, commit, preedit);
        QCOMPARE(shown.editor->text(), after);
        // A waiting circumflex cannot be seen in the text, so a second commit has to bring it out:
        // after "x" the 2 must appear as a superscript.
        if (pending) {
            // The pending circumflex makes the next digit an exponent.
            sendCommit(shown.editor, QStringLiteral("2"));
            QCOMPARE(shown.editor->text(), after + QStringLiteral(u"\u00B2"));
        }
    }

    void inputMethodOneUndoStep()
    {
        ShownEditor shown;
        prepare(shown.editor, QStringLiteral("x^"), -1);
        sendCommit(shown.editor, QStringLiteral("2"));
        QCOMPARE(shown.editor->text(), QStringLiteral(u"x\u00B2"));
        // The digit replaced the caret by a superscript. One undo has to bring the caret back,
        // without stopping at a text that has neither.
        shown.editor->undo();
        QCOMPARE(shown.editor->text(), QStringLiteral("x^"));
    }

    // ---- paste -----------------------------------------------------------------------------

    void pasteOneLine()
    {
        ShownEditor shown;
        QSignalSpy started(shown.editor, &Editor::bulkEvaluationStarted);
        // Blanks at the ends and empty lines are dropped, which leaves a single line. It is put
        // into the editor for further editing, so no bulk evaluation may start.
        QGuiApplication::clipboard()->setText(QStringLiteral("  2*3  \n\n"));
        shown.editor->paste();
        QCOMPARE(shown.editor->text(), QStringLiteral(u"2\u00D73"));
        QCOMPARE(started.count(), 0);
    }

    void typedUnitLineEvaluates()
    {
        MainWindow *window = startWindow();
        QVERIFY(window);
        Editor *editor = window->panes()->currentEditor();
        editor->setFocus();
        // The closing bracket is never typed: the opening one brought it along, and the cursor is
        // still before it when Return is pressed. The whole line must be evaluated all the same.
        QTest::keyClicks(editor, QStringLiteral("5[m"));
        QCOMPARE(editor->text(), QStringLiteral(u"5\u00A0[m]"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
        // The editor is emptied after the evaluation because init() has switched
        // leaveLastExpression off.
        QCOMPARE(editor->text(), QString());
        waitForPendingSaves();
        delete window;
    }

    void pasteLines_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<bool>("leaveLast");
        QTest::addColumn<QString>("editorAfter");
        // Both kinds of line end separate lines. The entries hold the normalised text, so "2*3" is
        // stored with a multiplication sign but without blanks. An empty state text means that the
        // label must be hidden.
        QTest::newRow("three lines") << "1+1\n2*3\r\n10/4" << QStringList{"1+1", u"2\u00D73"_qs, "10/4"} << ""
                                     << false << "";
        // The first line that failed waits in the editor with its error shown.
        QTest::newRow("failing line") << "1/0\n5" << QStringList{"5"} << "division by zero" << false << "1/0";
        // "nan" fails as well, but the editor and the label keep the first failure. The lines that
        // work are still evaluated, so 5 and 7 both reach the history.
        QTest::newRow("first error kept") << "1/0\n5\nnan\n7" << QStringList{"5", "7"} << "division by zero"
                                          << false << "1/0";
        // Even when the last expression is to be kept, the failing line takes the editor and not
        // the 6 that was evaluated last.
        QTest::newRow("failing line, last expression kept") << "5\n1/0\n6" << QStringList{"5", "6"}
                                                            << "division by zero" << true << "1/0";
        QTest::newRow("mistyped middle line") << "11+1\nfoo bar\n33" << QStringList{"11+1", "33"}
                                              << "<b>foo</b>: unknown function or variable" << false << "foo bar";
        // The line break at the end adds no empty third line, so the failure belongs to "4/0" and
        // the 2 is the one entry.
        QTest::newRow("failing last line") << "2\n4/0\n" << QStringList{"2"} << "division by zero" << false
                                           << "4/0";
    }

    void pasteLines()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, entries);
        QFETCH(QString, stateText);
        QFETCH(bool, leaveLast);
        QFETCH(QString, editorAfter);
        Settings *s = Settings::instance();
        s->leaveLastExpression = leaveLast;
        MainWindow *window = startWindow();
        QVERIFY(window);
        Editor *editor = window->panes()->currentEditor();
        // The spies have to be connected before the paste, because the signals are emitted while
        // it runs.
        QSignalSpy started(editor, &Editor::bulkEvaluationStarted);
        QSignalSpy finished(editor, &Editor::bulkEvaluationFinished);
        QGuiApplication::clipboard()->setText(pasted);
        editor->paste();
        // Each signal comes once for the whole paste, not once for each line. Nothing waits
        // between paste() and these checks, so the evaluation must be complete when paste()
        // returns.
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        Session *session = window->panes()->currentSession();
        QStringList got;
        for (int i = 0; i < session->historySize(); ++i)
            got.append(session->historyEntry(i).expression());
        QCOMPARE(got, entries);
        QCOMPARE(editor->text(), editorAfter);
        QCOMPARE(editor->cursorPosition(), int(editorAfter.size()));
        if (stateText.isEmpty()) {
            QVERIFY(!window->stateLabel()->isVisible());
        } else {
            QVERIFY(window->stateLabel()->isVisible());
            // A part of the text is enough, compared without regard to case, so the label may word
            // the message more fully. The label's real text is printed when the check fails.
            QVERIFY2(window->stateLabel()->text().contains(stateText, Qt::CaseInsensitive),
                     qPrintable(window->stateLabel()->text()));
        }
        waitForPendingSaves();
        delete window;
    }

    // Last: the platform's Undo chord leaves the application's modifier state set.
    void reboundUndoKeyIsDead()
    {
        const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
        if (undoKeys.isEmpty())
            QSKIP("the platform has no Undo key");
        // Undo is moved to F9 before the editor is made. The platform's own chord must then do
        // nothing, so the typed "12" has to survive it.
        Settings::instance()->keyBindingOverrides.insert(QStringLiteral("editUndo"), {QStringLiteral("F9")});
        ShownEditor shown;
        play(shown.editor, QStringLiteral("12"));
        QCOMPARE(shown.editor->text(), QStringLiteral("12"));
        const QKeyCombination chord = undoKeys.constFirst()[0];
        QTest::keyClick(shown.editor, chord.key(), chord.keyboardModifiers());
        QCOMPARE(shown.editor->text(), QStringLiteral("12"));
        // Without the override the same key undoes.
        Settings::instance()->keyBindingOverrides.clear();
        handRecord(shown.editor);
        QTest::keyClick(shown.editor, chord.key(), chord.keyboardModifiers());
        // Any change of the text will do, since how many of the typed characters one undo takes
        // back is not what is tested here.
        QVERIFY(shown.editor->text() != QStringLiteral("12"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code that
// moc generates for it has to be included here, after the class.
QUARK_TEST_MAIN(TestTyping)
#include "tst_typing.moc"
