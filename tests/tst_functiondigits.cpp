// Correct digits of the real functions on random arguments.
//
// tests/data/function_digits.txt (tools/gen_function_digits.py) holds a few
// hundred random arguments per function with the function's value from
// mpmath at 120 significant digits. For each one the result of the real
// library (81 digits, as a user gets it) is compared with that value, and
// the number of correct digits (the decimal distance between the value's
// leading digit and the first digit of the difference) must not fall below
// the count recorded in the table, which is what the library reached when
// the table was made: a faster algorithm may bring a result closer to the
// truth, never move it away.
//
// With the environment variable QUARK_FUNCTION_DIGITS_WRITE set, the test
// fills the last column with the counts reached now instead of checking
// them (only ever when the table is made anew).
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>

#include "dfloattestsupport.h"
#include "realmath.h"
#include "realnumber.h"
#include "testhelper.h"

namespace {

const char *const kTableFile = "function_digits.txt";
const char *const kWriteVariable = "QUARK_FUNCTION_DIGITS_WRITE";

using Function = std::function<RealNumber(const RealNumber &, const RealNumber &)>;

const QHash<QByteArray, Function> &functions()
{
    static const QHash<QByteArray, Function> table = {
        {"exp", [](const RealNumber &x, const RealNumber &) { return RealMath::exp(x); }},
        {"ln", [](const RealNumber &x, const RealNumber &) { return RealMath::ln(x); }},
        {"sin", [](const RealNumber &x, const RealNumber &) { return RealMath::sin(x); }},
        {"cos", [](const RealNumber &x, const RealNumber &) { return RealMath::cos(x); }},
        {"tan", [](const RealNumber &x, const RealNumber &) { return RealMath::tan(x); }},
        {"sinh", [](const RealNumber &x, const RealNumber &) { return RealMath::sinh(x); }},
        {"arctan", [](const RealNumber &x, const RealNumber &) { return RealMath::arctan(x); }},
        {"raise", [](const RealNumber &x, const RealNumber &y) { return RealMath::raise(x, y); }},
        {"gamma", [](const RealNumber &x, const RealNumber &) { return RealMath::gamma(x); }},
        {"erf", [](const RealNumber &x, const RealNumber &) { return RealMath::erf(x); }},
        {"factorial", [](const RealNumber &x, const RealNumber &) { return RealMath::factorial(x); }},
    };
    return table;
}

// Correct digits of the library's result for one table line (-1 when the
// result is NaN or the line names no known function).
int correctDigits(const QList<QByteArray> &fields)
{
    const auto f = functions().constFind(fields[0]);
    if (f == functions().constEnd())
        return -1;
    const RealNumber x(fields[1].constData());
    const RealNumber y(fields[2] == "-" ? "0" : fields[2].constData());
    const RealNumber result = (*f)(x, y);
    const DfloatTest::Value truth(fields[3]);
    return DfloatTest::agreeingDigits(result.number(), &truth);
}

} // namespace

class FunctionDigitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString path = TestHelper::dataPath(QString::fromLatin1(kTableFile));
        if (qEnvironmentVariableIsSet(kWriteVariable))
            writeCounts(path);
        const ReferenceData::File file(QString::fromLatin1(kTableFile), ' ');
        QVERIFY2(file.isOpen(), qPrintable(path));
        m_rows = file.rows();
        QVERIFY(m_rows.size() >= 1000);
    }

    // Every line: the result has at least as many correct digits as the
    // table records.
    void correctDigits_data()
    {
        QTest::addColumn<QList<QByteArray>>("fields");
        QTest::addColumn<int>("line");
        for (const ReferenceData::Row &row : std::as_const(m_rows))
            QTest::addRow("%s line %d", row.fields.value(0).constData(), row.line)
                << row.fields << row.line;
    }
    void correctDigits()
    {
        QFETCH(QList<QByteArray>, fields);
        QVERIFY2(fields.size() == 5, "five fields");
        QVERIFY2(fields[4] != "-", "the table's counts are not written yet");
        const int recorded = fields[4].toInt();
        const int got = ::correctDigits(fields);
        QVERIFY2(got >= recorded,
                 qPrintable(QStringLiteral("%1(%2%3): %4 correct digits, recorded %5")
                                .arg(QString::fromLatin1(fields[0]), QString::fromLatin1(fields[1]),
                                     fields[2] == "-" ? QString()
                                                      : QStringLiteral(", ")
                                                            + QString::fromLatin1(fields[2]))
                                .arg(got)
                                .arg(recorded)));
    }

private:
    // Rewrites the last column of the table with the counts reached now.
    static void writeCounts(const QString &path)
    {
        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
        QByteArray out;
        while (!in.atEnd()) {
            QByteArray line = in.readLine();
            const QByteArray text = line.trimmed();
            if (!text.isEmpty() && !text.startsWith('#')) {
                QList<QByteArray> fields = text.split(' ');
                if (fields.size() == 5) {
                    fields[4] = QByteArray::number(::correctDigits(fields));
                    line = fields.join(' ') + '\n';
                }
            }
            out += line;
        }
        in.close();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(out);
    }

    QList<ReferenceData::Row> m_rows;
};

QUARK_TEST_GUILESS_MAIN(FunctionDigitsTest)
#include "tst_functiondigits.moc"
