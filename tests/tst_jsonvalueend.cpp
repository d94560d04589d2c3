// Where a JSON array or object ends, as the session reader finds it
// (JsonValueEnd): against a byte-by-byte reading written here, over texts
// whose quotes, backslashes and brackets fall on every place of the 64-byte
// steps, fed whole and in pieces of several sizes. Run once more with the
// vector steps held to SSE2 (jsonvalueend_baseline).
#include "testhelper.h"

#include "jsonvalueend.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int Limit = 512;

// One past the end of the value at text[0], -1 when it does not end, -2
// when it is nested deeper than Limit: a backslash inside a string takes
// the next byte into the string, brackets outside strings are counted.
qsizetype referenceEnd(const QByteArray &text)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (inString) {
            if (c == '\\')
                ++k;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Limit)
                return -2;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return k + 1;
        }
    }
    return -1;
}

// The answer of the scan fed text in pieces of piece bytes (0: whole).
qsizetype scannedEnd(const QByteArray &text, qsizetype piece)
{
    JsonValueEnd scan(Limit);
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(text.size(), 1);
    for (qsizetype from = 0; from < text.size(); from += step) {
        const qsizetype size = std::min(step, text.size() - from);
        const qsizetype answer = scan.feed(text.constData() + from, size);
        if (answer >= 0)
            return from + answer;
        if (answer == JsonValueEnd::TooDeep)
            return -2;
    }
    return -1;
}

// A value of about length bytes drawn from the bytes that matter to the scan
// and a few that do not, opened by '[' and closed when its brackets come out
// even; with closed false it may stop anywhere.
QByteArray randomValue(QRandomGenerator &random, int length, bool closed)
{
    static const char alphabet[] = "[]{}\"\\\"\"::,,ab 1";
    QByteArray text("[");
    int depth = 1;
    bool inString = false;
    while (text.size() < length || (closed && (depth > 0 || inString))) {
        char c = alphabet[random.bounded(int(sizeof alphabet - 1))];
        if (closed && text.size() >= length) {
            // Towards the end: close what is open.
            c = inString ? '"' : ']';
        }
        if (inString) {
            if (c == '\\') {
                text += c;
                c = alphabet[random.bounded(int(sizeof alphabet - 1))];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 1 && text.size() < length)
                c = 'a';
            else
                --depth;
        }
        text += c;
        if (depth == 0)
            break;
    }
    return text;
}

} // namespace

class TestJsonValueEnd : public QObject
{
    Q_OBJECT

private slots:
    void ends_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("empty object, text after") << QByteArray("{} ,1");
        QTest::newRow("brackets in a string") << QByteArray("[\"]}{[\",1] x");
        QTest::newRow("escaped quote") << QByteArray("[\"a\\\"]\",2]]");
        QTest::newRow("escaped backslash before a quote") << QByteArray("[\"a\\\\\"]]");
        QTest::newRow("backslash outside strings") << QByteArray("[\\\"x\"]]");
        QTest::newRow("crossed brackets count") << QByteArray("[}x]");
        QTest::newRow("unterminated string") << QByteArray("[\"abc]");
        QTest::newRow("not closed") << QByteArray("[[1],[2]");
        QTest::newRow("512 deep") << QByteArray(512, '[') + QByteArray(512, ']');
        QTest::newRow("513 deep") << QByteArray(513, '[') + QByteArray(513, ']');
        QTest::newRow("513 deep after a long flat run")
            << QByteArray("[") + QByteArray(5000, '1') + QByteArray(512, '[') + QByteArray(513, ']');
        // Quotes, backslashes and the closing bracket at each place of a
        // 64-byte step, after a long run that the vector steps take.
        for (int at = 0; at < 130; ++at) {
            const QByteArray run = "[" + QByteArray(200 + at, 'a');
            QTest::addRow("close at %d", at) << run + "]";
            QTest::addRow("string over the close at %d", at) << run + "\"]\"]]";
            QTest::addRow("escape at %d", at) << run + "\"\\\"]\\\\\"]";
            QTest::addRow("deep close at %d", at) << "[[[" + run.mid(1) + "]]]";
        }
        // Strings that start in one step and end in a later one.
        QTest::newRow("long string with brackets")
            << QByteArray("[\"") + QByteArray(300, ']') + QByteArray("\",{\"a\":[\"") + QByteArray(130, '[')
                   + QByteArray("\"]}]");
        QRandomGenerator random(20261225);
        for (int i = 0; i < 300; ++i) {
            const int length = 1 + random.bounded(2000);
            QTest::addRow("random %d", i) << randomValue(random, length, i % 3 != 0);
        }
    }

    void ends()
    {
        QFETCH(QByteArray, text);
        const qsizetype expected = referenceEnd(text);
        for (qsizetype piece : {0, 1, 7, 63, 64, 65, 200, 1000})
            QCOMPARE(scannedEnd(text, piece), expected);
    }
};

QUARK_TEST_GUILESS_MAIN(TestJsonValueEnd)
#include "tst_jsonvalueend.moc"
