/*
 * Checks RealMath::encodeIeee754 and decodeIeee754 in two ways. The reference test reads
 * ieee754.txt row by row and runs each row in the one direction it names, comparing patterns
 * exactly and decoded values within a relative tolerance. The round-trip test needs no reference
 * results: it encodes a value, decodes the pattern and expects the value back. Each pair of slots
 * shares its columns by name, so a column renamed in a _data slot must be renamed in the matching
 * QFETCH too.
 */
#include "testhelper.h"

#include "realmath.h"
#include "realmath_ieee754.h"
#include "realnumber.h"
#include "referencedata.h"

// IEEE-754 patterns of any width against tools/gen_ieee754.py (Python's
// struct for binary16/32/64, an exact rational encoder and hand-checked
// patterns for the other widths).
class TestIeee754 : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void roundTrip_data();
    void roundTrip();
};

using RealTest::number;

namespace {

// Text for failure messages only. The error code is appended so that one kind of NaN can be told
// from another.
QString full(const RealNumber &x)
{
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(79);
    f.trim = true;
    return RealMath::format(x, f, EngineContext()) + QStringLiteral(" (code %1)").arg(x.error());
}

} // namespace

void TestIeee754::reference_data()
{
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("exponentBits");
    QTest::addColumn<QString>("significandBits");
    QTest::addColumn<QString>("bias");
    QTest::addColumn<QString>("expected");

    const ReferenceData::File file(QStringLiteral("ieee754.txt"), '|');
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QStringList f = row.texts();
        // A row needs all six fields, since f[0] to f[5] are read below without further checks.
        QCOMPARE(f.size(), 6);
        // The input is cut to 40 characters in the row's name only; the column gets it whole. A
        // first field other than "enc" means decoding.
        QTest::addRow("%s %s E=%s S=%s b=%s", qPrintable(f[0]), qPrintable(f[1].left(40)),
                      qPrintable(f[2]), qPrintable(f[3]), qPrintable(f[4]))
            << (f[0] == "enc") << f[1] << f[2] << f[3] << f[4] << f[5];
    }
}

void TestIeee754::reference()
{
    QFETCH(bool, encode);
    QFETCH(QString, input);
    QFETCH(QString, exponentBits);
    QFETCH(QString, significandBits);
    QFETCH(QString, bias);
    QFETCH(QString, expected);

    const RealNumber x = number(input), e = number(exponentBits), s = number(significandBits);
    // A bias field of "-" selects the call without a bias argument, so the default bias is tested
    // too.
    RealNumber got;
    if (encode)
        got = bias == "-" ? RealMath::encodeIeee754(x, e, s)
                          : RealMath::encodeIeee754(x, e, s, number(bias));
    else
        got = bias == "-" ? RealMath::decodeIeee754(x, e, s)
                          : RealMath::decodeIeee754(x, e, s, number(bias));

    // The digits after "NaN:" are the expected error code: "NaN:5" would require code 5. This
    // returns before the expected text is read as a number.
    if (expected.startsWith(QLatin1String("NaN:"))) {
        QVERIFY2(got.isNan(), qPrintable(full(got)));
        QCOMPARE(int(got.error()), expected.mid(4).toInt());
        return;
    }
    const RealNumber want = number(expected);
    if (encode) {
        // Patterns are integers and must match exactly.
        QVERIFY2(got.isInteger() && RealMath::compare(got, want) == 0,
                 qPrintable(full(got) + " expected " + expected));
        return;
    }
    // Decoded values: 78 significant digits of the exact binary value.
    const RealNumber diff = RealMath::abs(got - want);
    // The tolerance is relative, 8e-77 for an expected 8, so it would shrink to nothing at zero,
    // which is tested separately.
    const bool ok = want.isZero() ? got.isZero()
                                  : diff <= RealNumber("1e-77") * RealMath::abs(want);
    QVERIFY2(!got.isNan() && ok, qPrintable(full(got) + " expected " + expected));
}

// Encoding and decoding again gives the value rounded to the format: values
// that the format holds exactly come back unchanged.
void TestIeee754::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("exponentBits");
    QTest::addColumn<int>("significandBits");

    QTest::newRow("half 0.75") << "0.75" << 5 << 10;
    QTest::newRow("half -1024") << "-1024" << 5 << 10;
    QTest::newRow("single 2^-149") << "1.40129846432481707092372958328991613128026194187651577175706828388979108268586e-45"
                                   << 8 << 23;
    QTest::newRow("single 1.5") << "1.5" << 8 << 23;
    // Doubles are 2 apart from 2^53 on, so this is the next one after 2^53.
    QTest::newRow("double 2^53+2") << "9007199254740994" << 11 << 52;
    QTest::newRow("double -0.375") << "-0.375" << 11 << 52;
    QTest::newRow("quad 1/1024") << "0.0009765625" << 15 << 112;
    QTest::newRow("quad 2^100+1") << "1267650600228229401496703205377" << 15 << 112;
    QTest::newRow("wide 12345.5") << "12345.5" << 19 << 200;
    // With bias 3 the smallest normal value is 0.25 and subnormals step by 0.0625, so 0.125 is a
    // subnormal with significand 2.
    QTest::newRow("minifloat 0.125") << "0.125" << 3 << 2;
}

void TestIeee754::roundTrip()
{
    QFETCH(QString, value);
    QFETCH(int, exponentBits);
    QFETCH(int, significandBits);
    const RealNumber x = number(value);
    const RealNumber pattern = RealMath::encodeIeee754(x, exponentBits, significandBits);
    QVERIFY2(pattern.isInteger(), qPrintable(full(pattern)));
    const RealNumber back = RealMath::decodeIeee754(pattern, exponentBits, significandBits);
    // The smallest single subnormal is given to 78 digits only.
    QVERIFY2(RealMath::abs(back - x) <= RealNumber("1e-76") * RealMath::abs(x),
             qPrintable(full(back)));
}

QUARK_TEST_GUILESS_MAIN(TestIeee754)
#include "tst_ieee754.moc"
