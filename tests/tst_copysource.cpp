// The source Copy copies from, without a window (offscreen, own data
// folders): a table of report sequences from a pane's editor and display,
// a second pane's display and a widget that goes away, each checked by what
// Copy puts on the clipboard, and the reports told to the window.
#include "testhelper.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "mainwindow/copysource.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// One step of a sequence, as the panes and the pane wiring take it.
enum class Step {
    EditorIsSource,         // the window points the source at the editor
    DisplayOffers,          // the display reports a selection
    DisplayWithdraws,       // the display reports that it has none any more
    OtherDisplayOffers,     // the display of a second pane reports a selection
    NothingOffers,          // a report without a widget
    PaneBecomesActive,      // the pane of the editor and display becomes active
    SourceCleared,          // a layout restore takes every pane away
    TemporaryOffers,        // a widget that is destroyed next reports a selection
    TemporaryDestroyed,
};

// Each widget holds one text, wholly selected, so that the clipboard names
// the widget Copy took it from.
void holdSelectedText(QPlainTextEdit *edit, const QString &text)
{
    edit->setPlainText(text);
    edit->selectAll();
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestCopySource : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    void copiesFromTheLastOffer_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<int>("reports");
        const QString none = QStringLiteral("(clipboard unchanged)");

        QTest::newRow("the editor at first") << QList<Step>{Step::EditorIsSource} << "editor text" << 0;
        QTest::newRow("the display offers") << QList<Step>{Step::EditorIsSource, Step::DisplayOffers}
                                            << "display text" << 1;
        QTest::newRow("a withdrawn offer keeps the source")
            << QList<Step>{Step::EditorIsSource, Step::DisplayOffers, Step::DisplayWithdraws} << "display text"
            << 2;
        QTest::newRow("a withdrawal alone changes nothing")
            << QList<Step>{Step::EditorIsSource, Step::DisplayWithdraws} << "editor text" << 1;
        QTest::newRow("a report without a widget changes nothing")
            << QList<Step>{Step::EditorIsSource, Step::NothingOffers} << "editor text" << 1;
        QTest::newRow("the pane's own display stays the source on activation")
            << QList<Step>{Step::EditorIsSource, Step::DisplayOffers, Step::PaneBecomesActive} << "display text"
            << 1;
        QTest::newRow("another pane's display gives way to the active editor")
            << QList<Step>{Step::EditorIsSource, Step::OtherDisplayOffers, Step::PaneBecomesActive}
            << "editor text" << 1;
        QTest::newRow("an activation without a source takes the editor")
            << QList<Step>{Step::PaneBecomesActive} << "editor text" << 0;
        QTest::newRow("no source copies nothing") << QList<Step>{Step::EditorIsSource, Step::SourceCleared}
                                                  << none << 0;
        QTest::newRow("a destroyed source copies nothing")
            << QList<Step>{Step::EditorIsSource, Step::TemporaryOffers, Step::TemporaryDestroyed} << none << 1;
        QTest::newRow("after a destroyed source the activation takes the editor")
            << QList<Step>{Step::TemporaryOffers, Step::TemporaryDestroyed, Step::PaneBecomesActive}
            << "editor text" << 1;
    }

    void copiesFromTheLastOffer()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, copied);
        QFETCH(int, reports);

        QWidget window;
        Editor editor(&window);
        ResultDisplay display(&window);
        ResultDisplay otherDisplay(&window);
        holdSelectedText(&editor, QStringLiteral("editor text"));
        holdSelectedText(&display, QStringLiteral("display text"));
        holdSelectedText(&otherDisplay, QStringLiteral("other display text"));
        auto temporary = std::make_unique<QPlainTextEdit>(&window);
        holdSelectedText(temporary.get(), QStringLiteral("temporary text"));

        CopySource source(&window);
        QSignalSpy told(&source, &CopySource::availabilityChanged);
        for (const Step step : steps) {
            switch (step) {
            case Step::EditorIsSource:
                source.setWidget(&editor);
                break;
            case Step::DisplayOffers:
                source.handleCopyAvailable(&display, true);
                break;
            case Step::DisplayWithdraws:
                source.handleCopyAvailable(&display, false);
                break;
            case Step::OtherDisplayOffers:
                source.handleCopyAvailable(&otherDisplay, true);
                break;
            case Step::NothingOffers:
                source.handleCopyAvailable(nullptr, true);
                break;
            case Step::PaneBecomesActive:
                source.followActivePane(&display, &editor);
                break;
            case Step::SourceCleared:
                source.setWidget(nullptr);
                break;
            case Step::TemporaryOffers:
                source.handleCopyAvailable(temporary.get(), true);
                break;
            case Step::TemporaryDestroyed:
                temporary.reset();
                break;
            }
        }

        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("(clipboard unchanged)"));
        source.copy();
        QCOMPARE(clipboard->text(), copied);
        QCOMPARE(told.size(), reports);
    }
};

QUARK_TEST_MAIN(TestCopySource)
#include "tst_copysource.moc"
