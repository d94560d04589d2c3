// The font dialog's synthesised styles (offscreen): which styles a family's
// faces call for (faces written out by hand; the style names are those Qt
// documents for QFontDatabase::styleString), and Qt's widget-based font
// dialog on the installed fonts: "DejaVu Math TeX Gyre" has a regular face
// only (fonts-dejavu-extra, installed by tools/deps.sh) and gets bold,
// italic and bold italic; "DejaVu Serif" has all four faces and gets none.
// Then the window's font dialog, which hands the chosen synthesised style to
// the editors and result displays.
#include "appearance/fontdialogstyles.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "modaltestsupport.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>

using namespace FontDialogStyles;

// Test table columns and QFETCH pass the faces around by meta-type, so the list type is declared
// to it here. The macro belongs outside any namespace, hence the full name of Face.
Q_DECLARE_METATYPE(QList<FontDialogStyles::Face>)

namespace {

// The tests that need one of these families ask QFontDatabase for it first and skip when it is
// absent, so a machine without the font reports a skip and not a failure.
const QString RegularOnly = QStringLiteral("DejaVu Math TeX Gyre");
const QString FourFaces = QStringLiteral("DejaVu Serif");

// The braces fill Face by position: style name, slant, weight.
Face face(const char *style, bool italic, int weight)
{
    return {QString::fromLatin1(style), italic, weight};
}

// The dialog's family, style and size lists, and its size field.
struct DialogParts {
    QListView *families = nullptr;
    QListView *styles = nullptr;
    QListView *sizes = nullptr;
    QLineEdit *sizeEdit = nullptr;
};

// QFontDialog gives no access to its inner widgets, so they are found by structure: the direct
// child list views in creation order, and the direct line edit that has a validator. With a number
// of lists other than three the list pointers stay null, so callers check them before use.
DialogParts partsOf(QFontDialog *dialog)
{
    DialogParts parts;
    const QList<QListView *> lists = dialog->findChildren<QListView *>(Qt::FindDirectChildrenOnly);
    if (lists.size() == 3) {
        parts.families = lists[0];
        parts.styles = lists[1];
        parts.sizes = lists[2];
    }
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        if (edit->validator())
            parts.sizeEdit = edit;
    return parts;
}

// Reads the texts through the string list model. A view with another kind of model gives an empty
// list, so a comparison fails instead of crashing; the view itself must not be null.
QStringList rows(const QListView *view)
{
    const auto *model = qobject_cast<const QStringListModel *>(view->model());
    return model ? model->stringList() : QStringList();
}

// Makes the row of the view with the text current, as a click does.
bool choose(QListView *view, const QString &text)
{
    // A missing text gives -1 and the answer false, with the view left as it was. Callers have to
    // check the answer, or the test would go on with the previous row.
    const int row = int(rows(view).indexOf(text));
    if (row < 0)
        return false;
    view->setCurrentIndex(view->model()->index(row, 0));
    return true;
}

// Weight and slant stay at QFont's defaults, normal and upright, so a dialog given this font
// starts from the regular face.
QFont fontOf(const QString &family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

// The tests go from the bare rules to the running program: first the style functions on
// written-out faces, which need no installed font, then install() on a QFontDialog built by the
// test, last the window's own menu action. The dialog tests share no dialog, so they can run alone
// or in any order.
class TestFontDialog : public QObject
{
    Q_OBJECT

private:
    // The folder is deleted together with this object, so it outlasts the tests that use it.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // A row holds the faces, the style expected as the normal one, and the names to add. The names
    // keep the order Bold, Italic, Bold Italic, with those the family already covers left out.
    void synthesisedStyles_data()
    {
        QTest::addColumn<QList<Face>>("faces");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("regular only") << QList<Face>{face("Regular", false, 400)} << "Regular"
                                      << QStringList{"Bold", "Italic", "Bold Italic"};
        // "Oblique" counts as the italic face through its flag, not its name. Bold Italic is still
        // added, because no face is both.
        QTest::newRow("regular and italic")
            << QList<Face>{face("Book", false, 400), face("Oblique", true, 400)} << "Book"
            << QStringList{"Bold", "Bold Italic"};
        // Weight 800 makes "Heavy" the bold face although its name does not say so, which leaves
        // the two slanted styles to add.
        QTest::newRow("regular and bold")
            << QList<Face>{face("Regular", false, 400), face("Heavy", false, 800)} << "Regular"
            << QStringList{"Italic", "Bold Italic"};
        QTest::newRow("all four faces")
            << QList<Face>{face("Book", false, 400), face("Bold", false, 700), face("Oblique", true, 400),
                           face("Bold Oblique", true, 700)}
            << "Book" << QStringList{};
        QTest::newRow("bold only") << QList<Face>{face("Bold", false, 700)} << "" << QStringList{};
        // An upright face of 600 is already too heavy to be the normal one, while the tie row
        // below accepts 500. Without a normal face there is nothing to derive styles from.
        QTest::newRow("semibold upright only") << QList<Face>{face("Semibold", false, 600)} << "" << QStringList{};
        QTest::newRow("italic only") << QList<Face>{face("Italic", true, 400)} << "" << QStringList{};
        // At 500 this face is not bold by weight, but its name is taken. Adding another "Bold"
        // would put two rows with the same text in the style list.
        QTest::newRow("a listed name is not added twice")
            << QList<Face>{face("Regular", false, 400), face("Bold", false, 500)} << "Regular"
            << QStringList{"Italic", "Bold Italic"};
        // The distances from 400 are 100, 100 and 0, so "Book" wins although it comes last.
        QTest::newRow("the weight closest to 400")
            << QList<Face>{face("Light", false, 300), face("Medium", false, 500), face("Book", false, 400)}
            << "Book" << QStringList{"Bold", "Italic", "Bold Italic"};
        // Both faces are 100 away from 400; a comparison that let an equal distance replace the
        // earlier face would answer "Light".
        QTest::newRow("a tie keeps the earlier face")
            << QList<Face>{face("Medium", false, 500), face("Light", false, 300)} << "Medium"
            << QStringList{"Bold", "Italic", "Bold Italic"};
    }

    void synthesisedStyles()
    {
        QFETCH(QList<Face>, faces);
        QFETCH(QString, normal);
        QFETCH(QStringList, names);
        QCOMPARE(normalStyleOf(faces), normal);
        QStringList got;
        // The flags must agree with the name: "Bold Italic" needs both set, "Italic" the slant
        // alone. For rows that expect no names the loop checks nothing, and the list comparison
        // after it decides.
        for (const auto &[name, flags] : syntheticStylesFor(faces)) {
            got.append(name);
            QCOMPARE(flags.bold, name.contains(u"Bold"));
            QCOMPARE(flags.italic, name.contains(u"Italic"));
        }
        QCOMPARE(got, names);
    }

    // The dialog shows the synthesised styles after the family's own, and
    // choosing one gives the regular face with the weight and slant asked
    // for, at the remembered size, underline and strike-out kept.
    void regularOnlyFamily_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::newRow("bold") << "Bold" << 700 << false;
        QTest::newRow("italic") << "Italic" << 400 << true;
        QTest::newRow("bold italic") << "Bold Italic" << 700 << true;
    }

    void regularOnlyFamily()
    {
        QFETCH(QString, style);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        // The expected rows below assume a single style of the family's own; a font build with
        // more styles stops here with a clear message.
        const QStringList own = QFontDatabase::styles(RegularOnly);
        QCOMPARE(own.size(), 1);

        QFontDialog dialog;
        install(&dialog, fontOf(RegularOnly, 14));
        const DialogParts parts = partsOf(&dialog);
        QVERIFY(parts.styles && parts.sizeEdit);
        const QStringList offered = own + QStringList{"Bold", "Italic", "Bold Italic"};
        QCOMPARE(rows(parts.styles), offered);

        QCheckBox *strikeOut = nullptr;
        // The label carries a mnemonic mark that is removed before comparing. text() returns a
        // copy, so the box keeps its label.
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            if (box->text().remove(u'&') == u"Strikeout")
                strikeOut = box;
        QVERIFY(strikeOut);
        // Clicked before the style is chosen, so that the later check proves the change of style
        // carries the effect over.
        strikeOut->click();
        QVERIFY(dialog.currentFont().strikeOut());
        QVERIFY(choose(parts.styles, style));
        const QFont chosen = dialog.currentFont();
        QCOMPARE(chosen.family(), RegularOnly);
        QCOMPARE(chosen.weight(), QFont::Weight(weight));
        QCOMPARE(chosen.italic(), italic);
        QCOMPARE(chosen.pointSize(), 14);
        QVERIFY(chosen.strikeOut());
        // Font, size field and size list each hold the size, so all three are compared with 14.
        QCOMPARE(parts.sizeEdit->text(), QStringLiteral("14"));
        QCOMPARE(parts.sizes->currentIndex().data().toString(), QStringLiteral("14"));

        // Back to the family's own style: the plain regular face.
        QVERIFY(choose(parts.styles, own.first()));
        // Weight and slant must both be reset; after the "bold italic" row, a leftover would show
        // as 700 or as italic.
        QCOMPARE(dialog.currentFont().weight(), QFont::Normal);
        QVERIFY(!dialog.currentFont().italic());
    }

    // A remembered size the face does not list leaves no size selected.
    void sizeNotListed()
    {
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        QFontDialog dialog;
        install(&dialog, fontOf(RegularOnly, 13));
        const DialogParts parts = partsOf(&dialog);
        // The dialog opened at 13, so a result of 37 can only come from this field.
        parts.sizeEdit->setText(QStringLiteral("37"));
        QVERIFY(choose(parts.styles, QStringLiteral("Bold")));
        QCOMPARE(dialog.currentFont().pointSize(), 37);
        // Makes sure 37 really is unlisted, as the empty selection checked next would otherwise
        // prove nothing.
        QVERIFY(!rows(parts.sizes).contains(QStringLiteral("37")));
        QVERIFY(parts.sizes->selectionModel()->selectedIndexes().isEmpty());
    }

    // A size field holding no positive number keeps the remembered size.
    void sizeFieldWithoutNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-4";
        QTest::newRow("text") << "big";
    }

    void sizeFieldWithoutNumber()
    {
        QFETCH(QString, typed);
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        QFontDialog dialog;
        install(&dialog, fontOf(RegularOnly, 13));
        const DialogParts parts = partsOf(&dialog);
        // Without the blocker the dialog would react to the text at once. Blocked, the text is
        // first read when the style is chosen, and setText() accepts "-4" or "big" despite the
        // validator.
        QSignalBlocker blocker(parts.sizeEdit);
        parts.sizeEdit->setText(typed);
        QVERIFY(choose(parts.styles, QStringLiteral("Italic")));
        QCOMPARE(dialog.currentFont().pointSize(), 13);
        QCOMPARE(parts.sizeEdit->text(), QStringLiteral("13"));
    }

    void fourFacesFamily()
    {
        if (!QFontDatabase::hasFamily(FourFaces))
            QSKIP("DejaVu Serif is not installed (fonts-dejavu-core)");
        QFontDialog dialog;
        install(&dialog, fontOf(FourFaces, 11));
        const DialogParts parts = partsOf(&dialog);
        QVERIFY(parts.styles);
        QCOMPARE(rows(parts.styles), QFontDatabase::styles(FourFaces));
    }

    // A dialog whose inner widgets are not the expected ones only gets its
    // initial font.
    void unexpectedDialog()
    {
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        QFontDialog dialog;
        // A fourth direct list view, owned by the dialog, breaks the expected count of three.
        new QListView(&dialog);
        install(&dialog, fontOf(RegularOnly, 13));
        QCOMPARE(dialog.currentFont().family(), RegularOnly);
        // partsOf() would leave the lists null here. The extra view was added last, so index 1 is
        // still the style list.
        const QList<QListView *> lists = dialog.findChildren<QListView *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(rows(lists[1]), QFontDatabase::styles(RegularOnly));
    }

    // Settings → Font: the chosen synthesised style reaches every pane and
    // the settings; Cancel changes nothing.
    void windowFontDialog()
    {
        if (!QFontDatabase::hasFamily(RegularOnly))
            QSKIP("DejaVu Math TeX Gyre is not installed (fonts-dejavu-extra)");
        MainWindow *window = startRestoredWindow();
        QVERIFY(window);
        const QString before = Settings::instance()->displayFont;
        {
            // trigger() returns only after the modal dialog has closed, so the responder must
            // exist before it. The inner block ends this responder before the next one is made.
            ModalResponder cancel([](QWidget *top) { top->close(); });
            window->action(QStringLiteral("settingsDisplayFont"))->trigger();
            // Proves that the dialog did open; otherwise an action that does nothing would pass
            // the check that Cancel changes nothing.
            QCOMPARE(cancel.titles, QStringList{QStringLiteral("Editor and Results Font")});
        }
        QCOMPARE(Settings::instance()->displayFont, before);

        ModalResponder responder([](QWidget *top) {
            // A window of another kind is closed, so that the test does not hang in its modal
            // loop.
            auto *dialog = qobject_cast<QFontDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            const DialogParts parts = partsOf(dialog);
            // The family comes first because the styles and sizes offered depend on it, and "Bold
            // Italic" is added for this family. A missing row ends in reject(), and the checks on
            // the stored font then fail.
            if (!choose(parts.families, RegularOnly) || !choose(parts.sizes, QStringLiteral("14"))
                || !choose(parts.styles, QStringLiteral("Bold Italic")))
                dialog->reject();
            else
                dialog->accept();
        });
        window->action(QStringLiteral("settingsDisplayFont"))->trigger();
        QFont stored;
        QVERIFY(stored.fromString(Settings::instance()->displayFont));
        QCOMPARE(stored.family(), RegularOnly);
        QCOMPARE(stored.weight(), QFont::Bold);
        QVERIFY(stored.italic());
        QCOMPARE(stored.pointSize(), 14);
        // The setting could be right with the display left unchanged, so the display is asked for
        // its own font.
        QCOMPARE(window->panes()->currentDisplay()->font().weight(), QFont::Bold);
        QVERIFY(window->panes()->currentDisplay()->font().italic());
        closeWindow(window);
    }
};

QUARK_TEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
