// The texts of a catalogue constant: what the constant lists insert into the
// editor (the symbol for the catalogue's π and e, else the value as stored
// and its unit in brackets after a no-break space) and the unit text.
#include "testhelper.h"

#include "constants.h"
#include "text/constanttext.h"

#include <QApplication>

namespace {

Constants::Constant constant(int domain, const QString &unit, const QString &value)
{
    Constants::Constant c;
    c.domain = domain;
    c.name = QStringLiteral("test");
    c.unit = unit;
    c.value = value;
    return c;
}

// The catalogue's 50-digit π and e, as the catalogue table stores them.
const QString Pi = QStringLiteral("3.14159265358979323846264338327950288419716939937511");
const QString E = QStringLiteral("2.71828182845904523536028747135266249775724709369996");

} // namespace

class TestConstantText : public QObject
{
    Q_OBJECT

private slots:
    void insertText_data()
    {
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("pi by symbol") << 1 << QString() << Pi << QStringLiteral(u"\u03C0");
        QTest::newRow("e by symbol") << 1 << QString() << E << QStringLiteral("e");
        // The symbol needs the mathematical domain, no unit and the whole value.
        QTest::newRow("pi digits outside mathematics") << 2 << QString() << Pi << Pi;
        QTest::newRow("pi digits with a unit") << 1 << QStringLiteral("rad") << Pi
                                               << Pi + QStringLiteral(u"\u00A0[rad]");
        QTest::newRow("short pi") << 1 << QString() << QStringLiteral("3.14159") << QStringLiteral("3.14159");
        QTest::newRow("dimensionless value") << 2 << QString() << QStringLiteral("137.035999177")
                                             << QStringLiteral("137.035999177");
        QTest::newRow("value and unit") << 2 << QStringLiteral("m") << QStringLiteral("1.5")
                                        << QStringLiteral(u"1.5\u00A0[m]");
        QTest::newRow("scripted unit, exponent kept") << 2 << QStringLiteral(u"mol\u207B\u00B9")
                                                      << QStringLiteral("6.02214076e23")
                                                      << QStringLiteral(u"6.02214076e23\u00A0[mol\u207B\u00B9]");
        QTest::newRow("negative value") << 2 << QStringLiteral(u"J\u00B7T\u207B\u00B9")
                                        << QStringLiteral("-9.2847646917e-24")
                                        << QStringLiteral(u"-9.2847646917e-24\u00A0[J\u00B7T\u207B\u00B9]");
    }

    void insertText()
    {
        QFETCH(int, domain);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const Constants::Constant c = constant(domain, unit, value);
        QCOMPARE(constantInsertText(c), expected);
        QCOMPARE(constantUnitText(c), unit);
    }

    // The catalogue's own rows: π and e by symbol, the speed of light with
    // its unit, and the radix character '.' whatever the display uses.
    void catalogueRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pi") << QStringLiteral(u"pi (\u03C0)") << QStringLiteral(u"\u03C0");
        QTest::newRow("e") << QStringLiteral("Euler's number (e)") << QStringLiteral("e");
        QTest::newRow("speed of light") << QStringLiteral("speed of light in vacuum (c)")
                                        << QStringLiteral(u"299792458\u00A0[m\u00B7s\u207B\u00B9]");
    }

    void catalogueRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QList<Constants::Constant> &list = Constants::instance()->list();
        const auto row = std::find_if(list.cbegin(), list.cend(),
                                      [&](const Constants::Constant &c) { return c.name == name; });
        QVERIFY2(row != list.cend(), qPrintable(name));
        QCOMPARE(constantInsertText(*row), expected);
    }
};

QUARK_TEST_MAIN(TestConstantText)
#include "tst_constanttext.moc"
