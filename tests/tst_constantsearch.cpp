// The editor's constant search as a user meets it: Ctrl+K opens a search
// field over the catalogue's constants sorted by name; typing filters by
// name or unit text in any letter case, "No match found" covers an empty
// list; Up, Down and the list's own keys behave as in the docks; Return
// delivers the current constant once and the editor inserts it with its
// unit. Also the themed style sheets as the popup and field get them, the
// drawn clear icon and the elided row texts.
//
// Truth: the catalogue read directly (its 394 rows, its names sorted, its
// units compared exactly), the style-sheet templates filled in by hand, and
// the inserted texts of π and e.
#include "editortestsupport.h"
#include "testhelper.h"

#include "constants.h"
#include "editor/constantcompletion.h"
#include "editor/editor.h"
#include "editor/editorcompletion.h"
#include "editor/themedlineedit.h"
#include "settings.h"
#include "text/constanttext.h"
#include "text/scriptedlayout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

namespace {

const QColor Background(0x10, 0x20, 0x30);
const QColor Text(0xe0, 0xe1, 0xe2);
const QColor Hover(0x20, 0x30, 0x40);
const QColor HoverText(0xf0, 0xf1, 0xf2);
const QColor Selection(0x30, 0x40, 0x50);
const QColor SelectionText(0xff, 0xfe, 0xfd);
const QColor Border(0x40, 0x50, 0x60);
const QColor FocusFill(0xaa, 0x11, 0x22);
const QColor FocusCross(0x11, 0xaa, 0x22);

// The editor of a shown window with its constant search opened by Ctrl+K.
struct SearchFixture : ShownEditor
{
    ConstantCompletion *controller() const { return editor->findChild<ConstantCompletion *>(); }
    QWidget *popup() const { return editor->findChild<QWidget *>(QStringLiteral("constantCompletionPopup")); }
    QTreeWidget *list() const
    {
        return editor->findChild<QTreeWidget *>(QStringLiteral("constantCompletionConstantsPopup"));
    }
    QLineEdit *search() const { return editor->findChild<QLineEdit *>(QStringLiteral("constantCompletionSearch")); }
    QLabel *noMatch() const
    {
        for (QLabel *label : popup()->findChildren<QLabel *>()) {
            if (label->text() == u"No match found")
                return label;
        }
        return nullptr;
    }
    bool open()
    {
        QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return controller() && popup() && popup()->isVisible();
    }
    QStringList names() const
    {
        QStringList texts;
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            texts.append(list()->topLevelItem(row)->text(0));
        return texts;
    }
    int currentRow() const { return list()->indexOfTopLevelItem(list()->currentItem()); }
};

const Constants::Constant &catalogueConstant(const QString &name)
{
    const QList<Constants::Constant> &list = Constants::instance()->list();
    const auto found = std::find_if(list.cbegin(), list.cend(),
                                    [&](const Constants::Constant &c) { return c.name == name; });
    Q_ASSERT(found != list.cend());
    return *found;
}

} // namespace

class TestConstantSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
        Settings *s = Settings::instance();
        s->numberFormatStyleStored = true;
        s->automaticInputAdjustments = true;
        s->keyBindingOverrides.clear();
    }

    // An empty search lists every constant, sorted by name, the first current.
    void allConstantsByName()
    {
        SearchFixture f;
        QVERIFY(f.open());
        QVERIFY(f.search()->hasFocus());
        QCOMPARE(f.search()->placeholderText(), QStringLiteral("Search constants"));
        QCOMPARE(f.list()->topLevelItemCount(), 394);
        QStringList expected;
        for (const Constants::Constant &c : Constants::instance()->list())
            expected.append(c.name);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.names(), expected);
        QCOMPARE(f.currentRow(), 0);
        // The popup opens beside the editor, at least 480 pixels wide.
        QVERIFY(f.popup()->width() >= 480);
        QCOMPARE(f.popup()->width(), std::max(480, 48 * f.search()->fontMetrics().horizontalAdvance(u'M')));
        QVERIFY(f.editor->hasVisibleCompletionPopup());
    }

    // The unit text of the speed of light, in any letter case, finds every
    // constant with that unit, and only rows whose name or unit holds it.
    void searchByUnit_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::newRow("as stored") << false;
        QTest::newRow("upper case") << true;
    }

    void searchByUnit()
    {
        QFETCH(bool, upper);
        SearchFixture f;
        QVERIFY(f.open());
        const QString unit = constantUnitText(catalogueConstant(QStringLiteral("speed of light in vacuum (c)")));
        QCOMPARE(unit, QStringLiteral(u"m\u00B7s\u207B\u00B9"));
        f.search()->setText(upper ? unit.toUpper() : unit);
        QStringList withUnit;
        for (const Constants::Constant &c : Constants::instance()->list()) {
            if (c.unit == unit)
                withUnit.append(c.name);
        }
        QVERIFY(withUnit.size() > 1);
        const QStringList shown = f.names();
        for (const QString &name : withUnit)
            QVERIFY2(shown.contains(name), qPrintable(name));
        for (int row = 0; row < f.list()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = f.list()->topLevelItem(row);
            const QString rowUnit = item->data(0, Qt::UserRole + 1).toString();
            QVERIFY(item->text(0).contains(unit, Qt::CaseInsensitive) || rowUnit.contains(unit, Qt::CaseInsensitive));
        }
        QVERIFY(!f.noMatch()->isVisible());
    }

    // A search matching nothing shows "No match found" over the empty list.
    void noMatch()
    {
        SearchFixture f;
        QVERIFY(f.open());
        f.search()->setText(QStringLiteral("qqqzzzxxx"));
        QCOMPARE(f.list()->topLevelItemCount(), 0);
        QLabel *label = f.noMatch();
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->parentWidget(), f.list()->viewport());
        QCOMPARE(label->geometry(), f.list()->viewport()->rect());
        // Nothing to deliver.
        QSignalSpy delivered(f.controller(), &ConstantCompletion::selectedCompletion);
        QTest::keyClick(f.search(), Qt::Key_Return);
        QCOMPARE(delivered.count(), 0);
        f.search()->clear();
        QVERIFY(!label->isVisible());
        QCOMPARE(f.list()->topLevelItemCount(), 394);
    }

    // Up and Down in the search field: with no current row Up selects the
    // last and Down the first; moves stop at either end.
    void upDownInField()
    {
        SearchFixture f;
        QVERIFY(f.open());
        const int last = f.list()->topLevelItemCount() - 1;
        f.list()->setCurrentItem(nullptr);
        QTest::keyClick(f.search(), Qt::Key_Up);
        QCOMPARE(f.currentRow(), last);
        QTest::keyClick(f.search(), Qt::Key_Down);
        QCOMPARE(f.currentRow(), last);
        QTest::keyClick(f.search(), Qt::Key_Up);
        QCOMPARE(f.currentRow(), last - 1);
        f.list()->setCurrentItem(nullptr);
        QTest::keyClick(f.search(), Qt::Key_Down);
        QCOMPARE(f.currentRow(), 0);
        QTest::keyClick(f.search(), Qt::Key_Up);
        QCOMPARE(f.currentRow(), 0);
        QVERIFY(f.search()->hasFocus());
    }

    // A letter typed while the list has the focus goes to the search
    // field; Ctrl with a letter does not.
    void keysInList()
    {
        SearchFixture f;
        QVERIFY(f.open());
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(f.search()->text().isEmpty());
        QVERIFY(f.list()->hasFocus());
        QTest::keyClicks(f.list(), QStringLiteral("b"));
        QCOMPARE(f.search()->text(), QStringLiteral("b"));
        QVERIFY(f.search()->hasFocus());
    }

    // Return delivers the current constant once, however often it is
    // pressed; the editor inserts it and the search closes.
    void deliverOnce_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("e") << QStringLiteral("Euler's number") << QStringLiteral("e");
        QTest::newRow("pi") << QStringLiteral(u"pi (\u03C0)") << QStringLiteral(u"\u03C0");
        QTest::newRow("with unit") << QStringLiteral("speed of light in vacuum")
                                   << QStringLiteral(u"299792458\u00A0[m\u00B7s\u207B\u00B9]");
    }

    void deliverOnce()
    {
        QFETCH(QString, searchText);
        QFETCH(QString, inserted);
        SearchFixture f;
        QVERIFY(f.open());
        f.search()->setText(searchText);
        QVERIFY(f.list()->currentItem());
        QSignalSpy delivered(f.controller(), &ConstantCompletion::selectedCompletion);
        QSignalSpy focusRequested(f.editor, &Editor::constantSearchFocusRequested);
        QTest::keyClick(f.search(), Qt::Key_Return);
        QTest::keyClick(f.search(), Qt::Key_Enter);
        QCOMPARE(delivered.count(), 1);
        QCOMPARE(focusRequested.count(), 1);
        QCOMPARE(f.editor->text(), inserted);
        QCOMPARE(recentCompletionTarget(), static_cast<QObject *>(f.editor));
        QVERIFY(!f.editor->hasVisibleCompletionPopup());
        QTRY_VERIFY(!f.controller());
    }

    // Ctrl+K while the search is open changes nothing; Escape cancels.
    void reopenAndEscape()
    {
        SearchFixture f;
        QVERIFY(f.open());
        ConstantCompletion *first = f.controller();
        QMetaObject::invokeMethod(f.editor, "showConstantCompletion", Qt::DirectConnection);
        QCOMPARE(f.editor->findChildren<ConstantCompletion *>().size(), 1);
        QCOMPARE(f.controller(), first);
        QSignalSpy visibility(f.editor, &Editor::constantSearchVisibilityChanged);
        QSignalSpy canceled(first, &ConstantCompletion::canceledCompletion);
        QTest::keyClick(f.search(), Qt::Key_Escape);
        QCOMPARE(canceled.count(), 1);
        QVERIFY(visibility.count() >= 1);
        QVERIFY(f.editor->text().isEmpty());
        QTRY_VERIFY(!f.controller());
        // The search opens again afterwards.
        QVERIFY(f.open());
    }

    // The themed look: the popup's and the field's sheets filled from the
    // colours, the list's sheet extended; the native look empties them.
    void themedSheets()
    {
        SearchFixture f;
        f.editor->setCompletionColors(Background, Text, Hover, HoverText, Selection, SelectionText, Border, 7,
                                      FocusFill, FocusCross);
        QVERIFY(f.open());
        QCOMPARE(f.popup()->styleSheet(),
                 QStringLiteral("QFrame#constantCompletionPopup { background: #102030; border: 1px solid #405060; "
                                "border-radius: 7px; }"));
        QCOMPARE(f.search()->styleSheet(),
                 QStringLiteral("QLineEdit { background: #102030; color: #e0e1e2; border: 1px solid #405060; "
                                "border-radius: 8px; padding: 4px 6px; selection-background-color: #304050; "
                                "selection-color: #fffefd; }QLineEdit:focus { border: 2px solid #aa1122; "
                                "padding: 3px 5px; }"));
        QVERIFY(f.list()->styleSheet().endsWith(
            QStringLiteral("QTreeWidget { border: 0; border-radius: 0; }"
                           "QTreeWidget::item { padding: 5px 6px; border-radius: 3px; }")));
        QCOMPARE(static_cast<ThemedLineEdit *>(f.search())->caretColor(), FocusFill);

        f.editor->setCompletionColors(QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), QColor(), 0,
                                      QColor(), QColor());
        QVERIFY(f.popup()->styleSheet().isEmpty());
        QVERIFY(f.search()->styleSheet().isEmpty());
        QVERIFY(!static_cast<ThemedLineEdit *>(f.search())->caretColor().isValid());
    }

    // The drawn clear icon: a disc of the first colour crossed by the second.
    void themedClearIcon()
    {
        QLineEdit edit;
        edit.setClearButtonEnabled(true);
        applyThemedClearIcon(&edit, FocusFill, FocusCross);
        QAction *clear = edit.findChild<QAction *>();
        QVERIFY(clear);
        const QImage image = clear->icon().pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(QColor(image.pixel(8, 3)), FocusFill);  // on the disc, off the cross
        QCOMPARE(QColor(image.pixel(3, 8)), FocusFill);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);          // outside the disc
        const QColor centre(image.pixel(8, 8));          // where the strokes cross
        QVERIFY2(qAbs(centre.green() - FocusCross.green()) < 40, qPrintable(centre.name()));
    }

    // A row's texts: a unit wider than half the row ends in "…" and the
    // name gets what remains; four blanks separate them.
    void rowTexts()
    {
        const QFont font(QStringLiteral("Sans"), 10);
        const QFont unitFont = constantUnitFont(font);
        QCOMPARE(unitFont.pointSizeF(), 9.3);
        const QString longUnit = QStringLiteral(u"kg\u00B7m\u00B2\u00B7s\u207B\u00B3\u00B7A\u207B\u00B9\u00B7"
                                                u"mol\u207B\u00B9\u00B7cd\u207B\u00B9\u00B7K\u207B\u00B9\u00B7sr");
        const int width = 120;
        const ConstantRowTexts elided = constantRowTexts(QStringLiteral("a name"), longUnit, font, unitFont, width);
        QVERIFY2(elided.unit.endsWith(u'\u2026'), qPrintable(elided.unit));
        QVERIFY(textWidth(elided.unit, unitFont) <= width / 2.0);
        QCOMPARE(elided.gap, QStringLiteral("    "));
        const double rest = width - textWidth(elided.unit, unitFont) - QFontMetricsF(font).horizontalAdvance(elided.gap);
        QVERIFY(textWidth(elided.name, font) <= rest);

        const ConstantRowTexts plain = constantRowTexts(QStringLiteral("g"), QString(), font, unitFont, width);
        QCOMPARE(plain.unit, QString());
        QCOMPARE(plain.gap, QString());
        QCOMPARE(plain.name, QStringLiteral("g"));

        QFont pixelFont;
        pixelFont.setPixelSize(20);
        QCOMPARE(constantUnitFont(pixelFont).pixelSize(), 19); // round(18.6)
    }
};

QUARK_TEST_MAIN(TestConstantSearch)
#include "tst_constantsearch.moc"
