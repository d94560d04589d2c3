// What a person sees of the User Definitions dialog under a real X server
// (Xvfb), with a dark colour scheme: three definitions with three line
// numbers beside them, and the examples shown while the editor is empty.
// Each state is grabbed from the server into a PNG kept with the test output.
//
// The definitions themselves are drawn in the scheme's syntax colours; the
// dialog's own text colour is what the empty editor shows its examples in,
// so the contrast is read from that shot. Contrast is worked out from the
// WCAG definition in the test, not through the colour arithmetic under test.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "dialogs/userdefinitionsdialog.h"
#include "settings.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// Among the pixels of area that are not background, the one that stands out
// most from it: the core of the glyphs, drawn in the full text colour.
QColor strongestInk(const QImage &image, const QRect &area, const QColor &background)
{
    QColor best;
    double bestContrast = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const double contrast = wcagContrast(c, background);
            if (c.rgb() != background.rgb() && contrast > bestContrast) {
                best = c;
                bestContrast = contrast;
            }
        }
    return best;
}

} // namespace

class ScreenshotUserDefinitions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString failure = startOnXServer(home);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
    }

    void threeLinesAndTheirNumbers()
    {
        UserDefinitionsDialog dialog(QStringLiteral("my_rate=1.25 ? per year\nf(x)=x^2+1\n[cm_s]=[centimetre/second]"),
                                     nullptr, HighlightOptions::fromRecord(*Settings::instance()));
        const QImage shot = showAndGrab(&dialog, QStringLiteral("user-definitions.png"));
        QVERIFY(!shot.isNull());
        const QColor background = schemeFileBackground(QStringLiteral("One Dark"));
        QPlainTextEdit *editor = dialog.definitionsEditor();
        const QRect editorArea = screenRect(editor->viewport()).adjusted(4, 4, -4, -4);
        QCOMPARE(QColor(shot.pixel(editorArea.bottomRight())).rgb(), background.rgb());
        QCOMPARE(textBands(shot, editorArea, background), 3);

        // The gutter: three numbers on its own background, one per line.
        QPlainTextEdit *gutter = dialog.lineNumbers();
        const QRect gutterArea = screenRect(gutter->viewport()).adjusted(1, 1, -1, -1);
        const QColor gutterBackground(shot.pixel(gutterArea.bottomLeft()));
        QCOMPARE(textBands(shot, gutterArea, gutterBackground), 3);
        QCOMPARE(gutter->toPlainText(), QStringLiteral("1\n2\n3"));
    }

    void examplesReadOnTheBackground()
    {
        UserDefinitionsDialog dialog(QString(), nullptr, HighlightOptions::fromRecord(*Settings::instance()));
        const QImage shot = showAndGrab(&dialog, QStringLiteral("user-definitions-examples.png"));
        QVERIFY(!shot.isNull());
        const QColor background = schemeFileBackground(QStringLiteral("One Dark"));
        const QRect area = screenRect(dialog.definitionsEditor()->viewport()).adjusted(4, 4, -4, -4);
        QCOMPARE(QColor(shot.pixel(area.bottomRight())).rgb(), background.rgb());
        // The four example lines, in a colour that reads at contrast 10.
        QCOMPARE(textBands(shot, area, background), 4);
        const QColor ink = strongestInk(shot, area, background);
        QVERIFY(ink.isValid());
        QVERIFY2(wcagContrast(ink, background) >= 10.0,
                 qPrintable(ink.name() + QStringLiteral(" on ") + background.name()));
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotUserDefinitions)

#include "screenshot_userdefinitions.moc"
