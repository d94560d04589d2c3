// Tokens of an expression line and the character classes that every text
// rewrite of the evaluator shares.
//
// A Token is a typed slice of the scanner's working text: its position and
// size index TokenList::scannedText (the line after the scanner's
// pre-rewrites), never the text the user typed. Consumers that splice text by
// position must therefore splice scannedText. Number tokens carry their
// literal in normalised form (upper-case digits, "." as the radix character,
// no digit-group separators).
//
// Error discipline: nothing here fails loudly. The scanner reports failure
// only through TokenList::valid; the tokens read before the failure stay in
// the list. normalizeNumberLiteral answers a null string for a literal whose
// separators do not form valid digit groups.
//
// Any thread may scan (the shared tables are built once, on first use, under
// the usual thread-safe static initialisation; the last scans are kept per
// thread).
#pragma once

#include <QList>
#include <QString>

#include <climits>

#include "evalcontext.h"

class Token
{
public:
    enum Type {
        None = 0,
        Number = 1,
        Identifier = 2,
        UnitName = 3,
        Expression = 4,
        Operator = 5,
        OpeningBracket = 6,
        ClosingBracket = 7,
        ArgumentSeparator = 8,
    };

    enum OperatorType {
        NoOperator = 0,
        Plus = 1,
        Minus = 2,
        Multiply = 3,
        Divide = 4,
        IntegerDivide = 5,
        Power = 6,
        LeftBracket = 17,
        RightBracket = 18,
        Semicolon = 19,
        Factorial = 20,
        Equals = 21,
        Modulo = 22,
        Percent = 23,
        ShiftLeft = 24,
        ShiftRight = 25,
        BitwiseNot = 26,
        BitwiseAnd = 27,
        BitwiseOr = 28,
        Polar = 29,
        Conversion = 30,
    };

    Token() = default;
    // The operator type is read from the text here, once: type and text are
    // never changed after construction.
    Token(int type, const QString &text, int position, int size);

    // NoOperator for tokens below Operator, else the operator type of the text.
    OperatorType operatorType() const { return op; }

    // The absent token: position and size -1, type None.
    static const Token null;

    int position = -1;
    int size = -1;
    int lowestPrecedence = INT_MAX;
    QString text;
    int type = None;
    bool flag = false;

private:
    OperatorType op = NoOperator;
};

// The scanner's result: tokens in text order, whether the scan succeeded and
// the working text that the token positions index.
class TokenList : public QList<Token>
{
public:
    bool valid = true;
    QString scannedText;
};

// The conversion keyword ("in"); compared without regard to letter case.
const QString &conversionKeyword();

// The operator type of a text: one character by table, two characters as
// "**", "<<", ">>", "->", U+2212 ">" or the conversion keyword; else NoOperator.
Token::OperatorType operatorTypeOfText(const QString &text);
// The type of a one-character operator; NoOperator for any other character.
Token::OperatorType operatorTypeOfCharacter(QChar ch);
// The type of a two-character operator ("**", "<<", ">>", "->", U+2212 ">",
// the conversion keyword in any case); NoOperator for any other pair.
Token::OperatorType operatorTypeOfPair(QChar first, QChar second);
// The text of a one-character operator; the ASCII ones share one string
// each, so that a token's text costs no allocation.
QString operatorText(QChar ch);

// "_", "$", letters, the summation and root signs, subscript letters.
bool isIdentifierCharacter(QChar ch);
// U+2080 to U+2089.
bool isSubscriptDigit(QChar ch);
// "." and ","; otherwise the engine context's radix character of the moment
// (the locale's decimal point when it is automatic) unless it means both.
bool isRadixPointCharacter(QChar ch, const EngineContext &engine);
// A character that can never belong to an expression (space, "_", "$", ...)
// and is no radix point character of the engine context.
bool isInvalidExpressionCharacter(QChar ch, const EngineContext &engine);
// Of those, the ones the scanner passes over in and before a number: what
// separates digit groups as typed or as number formats write them (white
// space of every width, the underscore, the right single quotation mark of
// "5’000" and the Arabic thousands separator), and the list braces, which
// the evaluation turns into calls before it scans and which the display and
// the editor scan as they stand. Any other invalid character ends a scan as
// failed.
bool isSkippedInNumber(QChar ch);

// The literal with its digit-group separators removed and its radix character
// made "."; a null string when the separators do not form valid groups.
// The separators are read the way the context's number-format style and radix
// character say.
QString normalizeNumberLiteral(const QString &literal, const EvalContext &context);

// The scanner: one line of expression text to tokens under a context (its
// number-format style and radix character). Reads no evaluator state.
// The last lines scanned on a thread are kept with their tokens, so that the
// many scans of one line (normalising, evaluating, each result line) read it
// once; a line scanned again under the same context and radix character is
// answered from there.
TokenList tokenizeExpression(const QString &text, const EvalContext &context);
// Drops the kept scans of this thread (a benchmark that repeats one line
// calls it so that no round is answered from the round before).
void forgetRecentScans();
