// Text forms of real numbers: RealNumber::Format, RealMath::format,
// RealMath::padDigits, and reading texts back.
#include "testhelper.h"

#include "dfconv.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// Table values: number text, or a quotient "a/b" of two number texts
// (RealTest::number).
using RealTest::number;

namespace {

using Format = RealNumber::Format;

// Assigns the fields directly instead of merging named formats, so a table row can hold any
// number, the unset markers included: base 0, mode 0, precision -1000, forced exponent INT32_MIN.
// The option field is not a parameter and keeps its default of 0.
Format makeFormat(int base, int mode, int precision, bool trim, int padded, int forced)
{
    Format f;
    f.base = base;
    f.mode = mode;
    f.precision = precision;
    f.trim = trim;
    f.paddedBits = padded;
    f.forcedExponent = forced;
    return f;
}

// Compares the stored numbers with the core's dfloat_compare, so the verdict does not depend on
// the comparison operators of RealNumber.
bool sameValue(const RealNumber &a, const RealNumber &b)
{
    // NaN equals nothing here, not even another NaN. A text that cannot be read back therefore
    // fails the test instead of matching by accident.
    if (a.isNan() || b.isNan())
        return false;
    return dfloat_compare(a.number(), b.number()) == 0;
}

} // namespace

// Lets a Format travel through QTest::addColumn and QFETCH, which store values as QVariant. The
// macro specializes a Qt template, so it must stand outside the anonymous namespace and before the
// first use of the type in a column.
Q_DECLARE_METATYPE(RealNumber::Format)

class RealFormatTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot before all the others and skips them if it fails. A changed default
    // rounding thus shows up as one clear failure and not as hundreds of wrong digits.
    void initTestCase()
    {
        // The reference texts assume the default output rounding, half away
        // from zero, which the default engine context rounds by.
        QCOMPARE(EngineContext().outputRoundingMode(), int32_t(DFCONV_ROUND_HALF_AWAY));
    }

    // These defaults are the markers by which a merge recognizes a field as unset, so changing one
    // of them changes what operator+ lets through from the right operand.
    void defaultFormatIsUnset()
    {
        const Format f;
        QCOMPARE(f.base, 0);
        QCOMPARE(f.option, 0);
        QCOMPARE(f.mode, 0);
        // Zero cannot mean "unset" here, because a precision of 0 is a real request: 2.5 in fixed
        // notation then prints as 3. The marker also differs from -999, which counts as a set
        // value.
        QCOMPARE(f.precision, -1000);
        QCOMPARE(f.trim, false);
        QCOMPARE(f.paddedBits, 0);
        // The cast gives both sides the same type, which QCOMPARE needs. INT32_MIN marks "no
        // forced exponent", since 0 is a valid one.
        QCOMPARE(f.forcedExponent, int32_t(INT32_MIN));
    }

    // The numbers for base are codes and not radices: hexadecimal is 4, not 16. The reference
    // table uses the same codes in its base and mode columns, so renumbering them would break that
    // file too.
    void namedFormats()
    {
        QCOMPARE(Format::Binary().base, 1);
        QCOMPARE(Format::Decimal().base, 2);
        QCOMPARE(Format::Octal().base, 3);
        QCOMPARE(Format::Hexadecimal().base, 4);
        QCOMPARE(Format::General().mode, 1);
        QCOMPARE(Format::Fixed().mode, 2);
        QCOMPARE(Format::Scientific().mode, 3);
        QCOMPARE(Format::Engineering().mode, 4);
        QCOMPARE(Format::Sexagesimal().mode, 5);
        QCOMPARE(Format::Precision(7).precision, 7);
        QCOMPARE(Format::PaddedBits(32).paddedBits, 32);
        // Padding to whole bytes shares the field paddedBits with a fixed width and is told apart
        // by the value -1. The two therefore exclude each other, and in a merge the left one wins.
        QCOMPARE(Format::PaddedToBytes().paddedBits, -1);
        QCOMPARE(Format::ForcedExponent(0).forcedExponent, 0);
        QCOMPARE(Format::Option().option, 1);
        // Each named format sets exactly one field.
        const Format hex = Format::Hexadecimal();
        // The unset fields matter as much as the set one: if Hexadecimal() also filled in a mode
        // or precision, it would block those of any format merged in from the right.
        QCOMPARE(hex.mode, 0);
        QCOMPARE(hex.precision, -1000);
        QCOMPARE(hex.forcedExponent, int32_t(INT32_MIN));
    }

    void merge()
    {
        // The left operand wins; the right one supplies what it leaves unset.
        const Format m = Format::Fixed() + (Format::Scientific() + Format::Precision(5));
        // Fixed on the left beats Scientific on the right, while the precision 5 passes through
        // two merges because neither Fixed nor Scientific sets one.
        QCOMPARE(m.mode, 2);
        QCOMPARE(m.precision, 5);
        Format trimmed;
        trimmed.trim = true;
        // A bool has no third value for "unset", so trim is on in the sum when either operand has
        // it on. A false on the left does not hold back a true on the right.
        QCOMPARE((trimmed + Format()).trim, true);
        QCOMPARE((Format() + trimmed).trim, true);
        // Zero is a set value for the forced exponent and must win over the 6. A merge that tested
        // for non-zero would give 6 here.
        QCOMPARE((Format::ForcedExponent(0) + Format::ForcedExponent(6)).forcedExponent, 0);
        QCOMPARE((Format() + Format::ForcedExponent(6)).forcedExponent, 6);
        QCOMPARE((Format::Precision(0) + Format::Precision(9)).precision, 0);
        // The marker -999 behaves like any chosen precision in a merge and keeps the 9 out; only
        // -1000 would let it in.
        QCOMPARE((Format::Precision(-999) + Format::Precision(9)).precision, -999);
        QCOMPARE((Format::PaddedToBytes() + Format::PaddedBits(16)).paddedBits, -1);
        QCOMPARE((Format() + Format::Option()).option, 1);
        QCOMPARE((Format::Octal() + Format::Hexadecimal()).base, 3);
    }

    // Cases written out by hand from the rules of the notations.
    void handChecked_data()
    {
        // QFETCH looks these columns up by name and type, so the strings and types here must match
        // those in handChecked().
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("expected");

        const Format general = Format::General();
        // In general notation without a precision, the number prints as plainly as it can: no
        // zeros are added after 1234.5.
        QTest::newRow("general 1234.5") << QByteArray("1234.5") << general << "1234.5";
        QTest::newRow("general 1/3") << QByteArray("1/3") << general
                                     << "0.33333333333333333333";
        // This row and the next mark the two sides of the switch to an exponent: 999999999999999
        // has 15 digits and is written out, 1e15 would need 16 and is not.
        QTest::newRow("general 1e15") << QByteArray("1e15") << general << "1e15";
        QTest::newRow("general 15 digits") << QByteArray("999999999999999") << general
                                           << "999999999999999";
        QTest::newRow("general 1e-10") << QByteArray("1e-10") << general << "1e-10";
        QTest::newRow("general 0.000123") << QByteArray("0.000123") << general << "0.000123";
        // The precision counts the digits after the point of the scientific form, so 2 turns
        // 0.001234 into 1.23e-3. The smaller 0.000123 above stays in plain notation, so the switch
        // at the small end depends on the precision too.
        QTest::newRow("general p2 0.001234") << QByteArray("0.001234")
                                             << general + Format::Precision(2) << "1.23e-3";
        QTest::newRow("unset format is general") << QByteArray("2.5") << Format() << "2.5";
        QTest::newRow("rational marker is automatic")
            << QByteArray("1/3") << Format::Precision(-999) << "0.33333333333333333333";
        QTest::newRow("fixed p3") << QByteArray("1.5") << Format::Fixed() + Format::Precision(3)
                                  << "1.500";
        // The trim flag is set on the field itself. It removes the zeros that the precision would
        // add, turning 1.500 into 1.5.
        Format trimmed = Format::Fixed() + Format::Precision(3);
        trimmed.trim = true;
        QTest::newRow("fixed p3 trim") << QByteArray("1.5") << trimmed << "1.5";
        // A tie on purpose: half away from zero gives 3, where half to even would give 2.
        QTest::newRow("fixed p0") << QByteArray("2.5") << Format::Fixed() + Format::Precision(0)
                                  << "3";
        // Fixed notation does not write out a number this large and falls back to a scientific
        // form. That fallback has a plus sign in the exponent, unlike the 1e15 of general
        // notation.
        QTest::newRow("fixed 10^100") << QByteArray("1e100") << Format::Fixed() << "1e+100";
        // The exponent is kept to a multiple of three, which leaves one to three digits before the
        // point: 12345 becomes 12.345e3 and not 1.2345e4.
        QTest::newRow("engineering 12345") << QByteArray("12345") << Format::Engineering()
                                           << "12.345e3";
        // The precision counts the digits after the first one, wherever the point lands. With 5
        // there are 1 + 5 = 6 digits in total, two before the point and four after it.
        QTest::newRow("engineering p5") << QByteArray("12345")
                                        << Format::Engineering() + Format::Precision(5)
                                        << "12.3450e3";
        QTest::newRow("forced exponent 3") << QByteArray("12345")
                                           << Format::Engineering() + Format::ForcedExponent(3)
                                           << "12.345e3";
        // With a forced exponent of 0 the exponent part is left out altogether, so no "e0"
        // appears.
        QTest::newRow("forced exponent 0") << QByteArray("12345")
                                           << Format::Engineering() + Format::ForcedExponent(0)
                                           << "12345";
        // The forced exponent wins over the usual range of the mantissa, which here drops below 1:
        // 12345 / 10^6 = 0.012345.
        QTest::newRow("forced exponent 6") << QByteArray("12345")
                                           << Format::Engineering() + Format::ForcedExponent(6)
                                           << "0.012345e6";
        const Format hexFixed = Format::Hexadecimal() + Format::Fixed();
        QTest::newRow("hex 255") << QByteArray("255") << hexFixed << "0xFF";
        QTest::newRow("hex -255") << QByteArray("-255") << hexFixed << "-0xFF";
        // 16 bits make 16 / 4 = 4 hexadecimal digits, so two zeros go between the prefix and FF.
        QTest::newRow("hex 255 pad 16") << QByteArray("255") << hexFixed + Format::PaddedBits(16)
                                        << "0x00FF";
        QTest::newRow("hex 255 bytes") << QByteArray("255") << hexFixed + Format::PaddedToBytes()
                                       << "0xFF";
        // 511 is 0x1FF, three digits or 12 bits. The next whole byte is at 16 bits, hence four
        // digits. The row before has exactly 8 bits and gets no zeros.
        QTest::newRow("hex 511 bytes") << QByteArray("511") << hexFixed + Format::PaddedToBytes()
                                       << "0x01FF";
        QTest::newRow("hex 0.5") << QByteArray("0.5") << hexFixed << "0x0.8";
        // An octal digit holds 3 bits, and 16 / 3 is rounded up to 6 digits, so 777 gets three
        // zeros in front.
        QTest::newRow("octal 511 pad 16") << QByteArray("511")
                                          << Format::Octal() + Format::Fixed()
                                                 + Format::PaddedBits(16)
                                          << "0o000777";
        QTest::newRow("binary 5 bytes") << QByteArray("5")
                                        << Format::Binary() + Format::Fixed()
                                               + Format::PaddedToBytes()
                                        << "0b00000101";
        QTest::newRow("decimal ignores padding") << QByteArray("5")
                                                 << Format::Fixed() + Format::PaddedBits(16)
                                                 << "5";
        // Engineering notation has no hexadecimal form. The answer is an empty text, and the
        // pending error code must still be clear afterwards.
        QTest::newRow("hex engineering is empty") << QByteArray("255")
                                                  << Format::Hexadecimal()
                                                         + Format::Engineering()
                                                  << "";
        // 255 is F.F times 16^1. The precision 2 pads the digits to F.F0, and the exponent follows
        // after "h", itself written in hexadecimal with a prefix.
        QTest::newRow("hex scientific") << QByteArray("255")
                                        << Format::Hexadecimal() + Format::Scientific()
                                               + Format::Precision(2)
                                        << "0xF.F0h0x1";
        // No digit count that large can be produced: fixed notation falls back
        // to 20 scientific digits, the other notations give no text.
        const Format huge = Format::Precision(2147483647);
        QTest::newRow("fixed huge precision") << QByteArray("1.5") << Format::Fixed() + huge
                                              << "1.50000000000000000000";
        // General notation gives the same fallback text as fixed notation, whereas scientific and
        // engineering give an empty one.
        QTest::newRow("general huge precision") << QByteArray("1.5") << Format::General() + huge
                                                << "1.50000000000000000000";
        QTest::newRow("scientific huge precision") << QByteArray("1.5")
                                                   << Format::Scientific() + huge << "";
        QTest::newRow("engineering huge precision") << QByteArray("1.5")
                                                    << Format::Engineering() + huge << "";
        // Zero is printed as "0" whatever the precision, so the limit that empties the engineering
        // text of 1.5 does not apply to it.
        QTest::newRow("zero huge precision") << QByteArray("0") << Format::Engineering() + huge
                                             << "0";
        QTest::newRow("NaN") << QByteArray("nan") << Format() << "NaN";
        // Zero has no leading digit to scale by, so even scientific notation writes it without an
        // exponent.
        QTest::newRow("zero") << QByteArray("0") << Format::Scientific() << "0";
        QTest::newRow("sexagesimal prints fixed") << QByteArray("1.25")
                                                  << Format::Sexagesimal() << "1.25";
    }
    void handChecked()
    {
        QFETCH(QByteArray, value);
        QFETCH(Format, format);
        QFETCH(QString, expected);
        // The text "nan" is turned into a default-constructed RealNumber here, which is NaN
        // without a code. Other texts go through number(), so quotients such as 1/3 work.
        const RealNumber x = value == "nan" ? RealNumber() : number(value);
        QCOMPARE(RealMath::format(x, format, EngineContext()), expected);
        // Formatting must not leave an error code pending, not even where it gives up on a
        // precision or prints NaN, or the next computation would seem to have failed.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // A few hundred values in every notation and base, against texts
    // computed independently (tools/gen_real_format_reference.py).
    void reference_data()
    {
        // Each line of the file has eight fields: value, base, mode, precision, trim, padded bits,
        // forced exponent and expected text. The order matters, since the fields are picked by
        // index below.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("expected");

        // The expected text is the last field: its blanks are kept.
        const ReferenceData::File file(QStringLiteral("real_format_reference.txt"), '\t',
                                       ReferenceData::Blanks::Kept);
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        int rows = 0;
        for (const ReferenceData::Row &row : file.rows()) {
            const QList<QByteArray> &f = row.fields;
            // The count must be exact, as an expected text may well be empty. A lost last field
            // would otherwise be read past the end of the list.
            QVERIFY2(f.size() == 8, f.join('\t').constData());
            // A dash stands for "not forced". Passing it to toInt() would give 0, which is a valid
            // forced exponent and would change the text.
            const int forced = f[6] == "-" ? int(INT32_MIN) : f[6].toInt();
            const Format format = makeFormat(f[1].toInt(), f[2].toInt(), f[3].toInt(),
                                             f[4] == "1", f[5].toInt(), forced);
            // The line number makes the row name unique and leads from a failure straight to its
            // line in the reference file; the other parts show the format at a glance.
            const QByteArray name = "line " + QByteArray::number(row.line) + ": " + f[0]
                + " base " + f[1] + " mode " + f[2] + " p " + f[3] + " trim " + f[4] + " pad "
                + f[5] + " exp " + f[6];
            QTest::newRow(name.constData()) << f[0] << format << QString::fromUtf8(f[7]);
            ++rows;
        }
        // A truncated or empty file would otherwise pass with few rows or none. Lower the bound
        // only if the table is meant to shrink.
        QVERIFY(rows > 1000);
    }
    void reference()
    {
        QFETCH(QByteArray, value);
        QFETCH(Format, format);
        QFETCH(QString, expected);
        QCOMPARE(RealMath::format(number(value), format, EngineContext()), expected);
    }

    // Texts written in any notation and base read back as the same value.
    void readBack_data()
    {
        // The values are picked so that their digits end in the base they are written in, as no
        // rounding may occur on the way. For instance, 48879.75 is BEEF.C in hexadecimal and 0.375
        // is 0.011 in binary; 1/3 would not do.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Format>("format");
        QTest::newRow("general decimal") << QByteArray("1234.5") << Format();
        QTest::newRow("scientific decimal") << QByteArray("-6.02214076e23")
                                            << Format::Scientific();
        QTest::newRow("engineering decimal") << QByteArray("0.00012345")
                                             << Format::Engineering();
        QTest::newRow("tiny scientific") << QByteArray("1.5e-300") << Format();
        QTest::newRow("hex fixed") << QByteArray("-48879.75")
                                   << Format::Hexadecimal() + Format::Fixed();
        QTest::newRow("hex scientific") << QByteArray("1e20")
                                        << Format::Hexadecimal() + Format::Scientific();
        QTest::newRow("octal fixed") << QByteArray("511.125")
                                     << Format::Octal() + Format::Fixed();
        QTest::newRow("binary scientific") << QByteArray("0.375")
                                           << Format::Binary() + Format::Scientific();
        QTest::newRow("binary padded") << QByteArray("5")
                                       << Format::Binary() + Format::PaddedToBytes();
    }
    // Formats the value, parses the text again and compares the two numbers. The text itself is
    // not checked, but it is shown when the values differ.
    void readBack()
    {
        QFETCH(QByteArray, value);
        QFETCH(Format, format);
        const RealNumber x(value.constData());
        const QString text = RealMath::format(x, format, EngineContext());
        // The temporary made by toUtf8() lives until the end of this statement, so its data stays
        // valid while the constructor parses it. Storing the pointer in a variable first would
        // leave it dangling.
        const RealNumber back(text.toUtf8().constData());
        QVERIFY2(sameValue(back, x), qPrintable(text));
    }

    // The width in bits becomes a digit count by dividing by the bits per digit and rounding up.
    // Zeros go after sign and prefix, and only the digits before the point count. A width of -1
    // means the next whole byte.
    void padDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no padding") << "0xFF" << 16 << 0 << "0xFF";
        QTest::newRow("decimal") << "255" << 10 << 16 << "255";
        QTest::newRow("hex to 16") << "0xFF" << 16 << 16 << "0x00FF";
        QTest::newRow("hex to 12") << "0xFF" << 16 << 12 << "0x0FF";
        // Padding never cuts: 8 bits ask for two digits, but the three that are there stay.
        QTest::newRow("hex already wide") << "0x1FF" << 16 << 8 << "0x1FF";
        QTest::newRow("negative hex") << "-0xF" << 16 << 8 << "-0x0F";
        QTest::newRow("plus sign") << "+0b1" << 2 << 4 << "+0b0001";
        // Two digits are wanted before the point, so 1 becomes 01. The digit after the point does
        // not count towards the width.
        QTest::newRow("fraction left alone") << "0x1.8" << 16 << 8 << "0x01.8";
        QTest::newRow("upper-case prefix") << "0XF" << 16 << 8 << "0X0F";
        QTest::newRow("no prefix") << "FF" << 16 << 16 << "FF";
        // The prefix must belong to the given base. An octal prefix with base 16, or no prefix as
        // in the row above, leaves the text unchanged.
        QTest::newRow("wrong prefix") << "0o17" << 16 << 16 << "0o17";
        // There is no digit before the point to extend, so nothing is inserted, although 16 bits
        // are asked for.
        QTest::newRow("empty run") << "0x.8" << 16 << 16 << "0x.8";
        // Three octal digits are 9 bits, which round up to 16 bits, and these need 6 octal digits.
        QTest::newRow("octal bytes") << "0o777" << 8 << -1 << "0o000777";
        QTest::newRow("binary bytes") << "0b1" << 2 << -1 << "0b00000001";
        QTest::newRow("binary 9 bits to bytes") << "0b100000000" << 2 << -1
                                                << "0b0000000100000000";
        QTest::newRow("octal to 16 rounds digits up") << "0o7" << 8 << 16 << "0o000007";
        // Widths are capped at 65536 bits, so that a padding argument of up to
        // 2^31 - 1 cannot build a text of gigabytes.
        QTest::newRow("hex width capped") << "0x1" << 16 << 2147483647
                                          << QStringLiteral("0x") + QString(16383, u'0') + u'1';
        // In binary each bit is one digit, so a request for 65537 gives 65536 digits: 65535 zeros
        // and the 1, with the sign kept in front.
        QTest::newRow("binary just above the cap")
            << "-0b1" << 2 << 65537 << QStringLiteral("-0b") + QString(65535, u'0') + u'1';
        QTest::newRow("empty text") << "" << 16 << 16 << "";
    }
    void padDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, base);
        QFETCH(int, bits);
        QFETCH(QString, expected);
        QCOMPARE(RealMath::padDigits(text, base, bits), expected);
    }

    // The digits follow the process-wide output rounding mode.
    void outputRoundingModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        // 2.5 and 3.5 lie halfway between integers. Half to even takes the even neighbour, so one
        // goes down to 2 and the other up to 4.
        QTest::newRow("half even 2.5") << int(DFCONV_ROUND_HALF_EVEN) << QByteArray("2.5") << 0
                                       << "2";
        QTest::newRow("half even 3.5") << int(DFCONV_ROUND_HALF_EVEN) << QByteArray("3.5") << 0
                                       << "4";
        QTest::newRow("half away 2.5") << int(DFCONV_ROUND_HALF_AWAY) << QByteArray("2.5") << 0
                                       << "3";
        QTest::newRow("half away -2.5") << int(DFCONV_ROUND_HALF_AWAY) << QByteArray("-2.5")
                                        << 0 << "-3";
        QTest::newRow("half away 0.015") << int(DFCONV_ROUND_HALF_AWAY) << QByteArray("0.015")
                                         << 2 << "0.02";
        // Here both tie rules agree, because 0.02 is the even neighbour as well as the one away
        // from zero. The next row separates them: 0.025 goes down to 0.02, where half away would
        // give 0.03.
        QTest::newRow("half even 0.015") << int(DFCONV_ROUND_HALF_EVEN) << QByteArray("0.015")
                                         << 2 << "0.02";
        QTest::newRow("half even 0.025") << int(DFCONV_ROUND_HALF_EVEN) << QByteArray("0.025")
                                         << 2 << "0.02";
        QTest::newRow("toward zero 2.99") << int(DFCONV_ROUND_TOWARD_ZERO) << QByteArray("2.99")
                                          << 1 << "2.9";
        QTest::newRow("toward zero -2.99") << int(DFCONV_ROUND_TOWARD_ZERO)
                                           << QByteArray("-2.99") << 1 << "-2.9";
        QTest::newRow("up 2.01") << int(DFCONV_ROUND_TOWARD_PLUS_INF) << QByteArray("2.01") << 1
                                 << "2.1";
        // Rounding up means towards plus infinity, so a negative number moves closer to zero:
        // -2.09 becomes -2.0. The zero stays because fixed notation keeps the requested digits.
        QTest::newRow("up -2.09") << int(DFCONV_ROUND_TOWARD_PLUS_INF) << QByteArray("-2.09")
                                  << 1 << "-2.0";
        QTest::newRow("down 2.09") << int(DFCONV_ROUND_TOWARD_MINUS_INF) << QByteArray("2.09")
                                   << 1 << "2.0";
        QTest::newRow("down -2.01") << int(DFCONV_ROUND_TOWARD_MINUS_INF) << QByteArray("-2.01")
                                    << 1 << "-2.1";
    }
    void outputRoundingModes()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, value);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        // The engine context whose rounding letter gives the mode.
        const char letters[] = {'e', 'a', 'z', 'p', 'm'};
        EngineContext engine;
        // The mode serves as an index into letters, so the order of that array must follow the
        // values of the DFCONV_ROUND constants, which have to lie between 0 and 4.
        QVERIFY(engine.setRounding(letters[mode]));
        // Confirms that letter and constant belong together. Without this check, a wrong order in
        // letters would look like a rounding error in the text.
        QCOMPARE(engine.outputRoundingMode(), mode);
        const QString text = RealMath::format(RealNumber(value.constData()),
                                              Format::Fixed() + Format::Precision(precision), engine);
        QCOMPARE(text, expected);
    }

    // Formats each number with and without the flag and compares the two texts, so no expected
    // text has to be written down.
    void optionFlagDoesNotChangeText()
    {
        const RealNumber x("1234.5678");
        for (const Format &f : {Format(), Format::Scientific(), Format::Hexadecimal(),
                                Format::Engineering() + Format::Precision(4)})
            QCOMPARE(RealMath::format(x, f + Format::Option(), EngineContext()), RealMath::format(x, f, EngineContext()));
    }

    void formatDigitsIsCText()
    {
        const RealNumber x(255);
        char *text = RealMath::formatDigits(x.number(), 16, 1, 0, 0x121 | 0x600, DFCONV_ROUND_HALF_AWAY);
        // A null pointer is how formatDigits refuses a request, as the two calls further down
        // expect.
        QVERIFY(text != nullptr);
        QCOMPARE(QByteArray(text), QByteArray("0xFF"));
        // The text is a plain C string owned by the caller and is released with free(), not with
        // delete.
        free(text);
        // Engineering notation exists for decimal digits only.
        QVERIFY(RealMath::formatDigits(x.number(), 16, 2, 20, 0x041, DFCONV_ROUND_HALF_AWAY) == nullptr);
        // A bad notation is refused.
        QVERIFY(RealMath::formatDigits(x.number(), 10, 7, 20, 0, DFCONV_ROUND_HALF_AWAY) == nullptr);
        // A refusal is reported by the null pointer alone; no error code may stay pending for the
        // next computation.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // The exponents are 2^29 - 1 and -2^29, the ends of the range. Working out digit positions
    // there must not overflow or lose the number.
    void extremeValuesStillPrint_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("largest exponent") << QByteArray("9.5e536870911") << Format()
                                          << "9.5e536870911";
        QTest::newRow("smallest exponent") << QByteArray("-1e-536870912") << Format()
                                           << "-1e-536870912";
        // Written out, this number would have more than 500 million digits. Fixed notation must
        // fall back to the scientific form without trying to build them.
        QTest::newRow("largest fixed") << QByteArray("1e536870911") << Format::Fixed()
                                       << "1e+536870911";
    }
    void extremeValuesStillPrint()
    {
        QFETCH(QByteArray, value);
        QFETCH(Format, format);
        QFETCH(QString, expected);
        QCOMPARE(RealMath::format(RealNumber(value.constData()), format, EngineContext()), expected);
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }
};

QUARK_TEST_GUILESS_MAIN(RealFormatTest)
#include "tst_realformat.moc"
