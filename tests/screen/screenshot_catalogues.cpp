// Every complete translation catalogue as a person sees it under a real X
// server (Xvfb): the window switched to the language shows the Session menu
// open with the catalogue's texts, and a language written right to left
// mirrors the menu bar. The catalogues are the program's own, compiled into
// this test as the calculator compiles them; the list of complete ones is
// read from the source tree. A shot of the open menu is kept per language in
// the folder named on the command line, for a person to look at. In Hindi,
// Bengali, Arabic and Persian each title of the menu bar is drawn with its
// mnemonic's underline as it is drawn without it. In Arabic,
// the keypad's bracket keys are drawn as their labels read and insert the
// bracket drawn on them (which way a drawn bracket opens is read from its
// ink); the menu bar and the keypad are kept as shots. In Swedish, which Qt
// has no catalogue of, the box that asks before a session is deleted shows
// Qt's buttons in Swedish (from the program's catalogue of Qt's texts,
// linked in as the calculator has it), their words drawn whole, and the font
// dialog shows Qt's labels in Swedish. In Arabic, the same box draws each
// button's icon and word together in the middle of the button, the word
// whole.
#include <QtTest/QtTest>

#include "../modaltestsupport.h"
#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "keys/actionregistry.h"
#include "session.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMultiHash>
#include <QPointer>
#include <QPushButton>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>

namespace {

const QString CatalogueFolder = QStringLiteral(QUARK_CATALOGUE_DIR);

// The codes named in the list of complete catalogues.
QStringList completeCodes()
{
    QFile list(CatalogueFolder + QStringLiteral("/complete.txt"));
    QStringList codes;
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        const QString code = line.trimmed();
        if (!code.isEmpty() && !code.startsWith(u'#'))
            codes << code;
    }
    return codes;
}

// Every finished translation of the catalogue, by source text (any context).
QMultiHash<QString, QString> finishedTranslations(const QString &code)
{
    QMultiHash<QString, QString> translations;
    QFile file(CatalogueFolder + u'/' + code + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (!unfinished && !text.isEmpty())
                translations.insert(source, text);
        }
    }
    return translations;
}

// Which way a bracket drawn in the area opens: the mean x of its ink in the
// middle third of its rows less the mean x in the outer thirds. A "(" bulges
// to the left in its middle (negative), a ")" to the right (positive). Ink is
// every pixel far from the area's most frequent colour.
double bracketBulge(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, n] : counts)
        if (n > most) {
            most = n;
            background = colour;
        }
    const auto isInk = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background))
                   + std::abs(qBlue(p) - qBlue(background))
               > 150;
    };
    int top = -1;
    int bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    if (top < 0 || bottom - top < 6)
        return 0;
    const int third = (bottom - top + 1) / 3;
    double middleSum = 0, outerSum = 0;
    int middleCount = 0, outerCount = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!isInk(x, y))
                continue;
            const bool middle = y >= top + third && y <= bottom - third;
            (middle ? middleSum : outerSum) += x;
            ++(middle ? middleCount : outerCount);
        }
    if (middleCount == 0 || outerCount == 0)
        return 0;
    return middleSum / middleCount - outerSum / outerCount;
}


// A main window in English, shown at (10, 10) in the size given; null when
// it never appeared.
std::unique_ptr<MainWindow> showEnglishWindow(const QSize &size)
{
    Settings::instance()->language = QStringLiteral("C");
    auto window = std::make_unique<MainWindow>(false);
    window->resize(size);
    window->move(10, 10);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 60000))
        return nullptr;
    return window;
}

// Switches the program to the language of the code ("C" for English) and
// tells the window of the change.
void switchLanguage(MainWindow &window, const QString &code)
{
    Settings::instance()->language = code;
    emit window.windowSettings()->languageChanged();
}

// The columns of an area that hold ink, as the first and the last; (-1, -1)
// for none. Ink is a pixel far from the colour its row has at the area's
// right end, so that a face shaded from top to bottom counts as background.
std::pair<int, int> inkColumns(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return {-1, -1};
    int first = -1;
    int last = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            const QRgb background = image.pixel(r.right(), y);
            if (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background))
                    + std::abs(qBlue(p) - qBlue(background))
                > 150) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return {first, last};
}
// What answering the box that asks before a session is deleted found: whether
// a box came, and each fault seen in it.
struct DeleteSessionAnswer {
    bool answered = false;
    QStringList failures;
};

// Asks the window to delete its current session and answers the box with No
// once it is shown: the screen is kept as shotName, and checkBox adds to the
// failures what it finds wrong with the box in that shot. Anything but a
// message box is closed and counted as a failure.
DeleteSessionAnswer answerDeleteSessionWithNo(
    MainWindow &window, const QString &shotName,
    const std::function<void(QMessageBox *box, const QImage &shot, QStringList &failures)> &checkBox)
{
    DeleteSessionAnswer result;
    ModalResponder responder([&](QWidget *top) {
        auto *box = qobject_cast<QMessageBox *>(top);
        if (!box) {
            result.failures << QStringLiteral("not a message box: %1").arg(top->windowTitle());
            top->close();
            return;
        }
        result.answered = true;
        if (!QTest::qWaitForWindowExposed(box, 30000))
            result.failures << QStringLiteral("the box was never shown");
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, shotName);
        checkBox(box, shot, result.failures);
        box->button(QMessageBox::No)->click();
    });
    window.tabCommands()->deleteCurrentSession();
    return result;
}
// A title as Qt draws it without its mnemonic: a single '&' dropped, "&&"
// kept, for it still draws one '&'.
QString withoutMnemonic(const QString &title)
{
    QString plain;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == u'&' && i + 1 < title.size())
            plain += title.at(i + 1) == u'&' ? QStringLiteral("&&") : QString(title.at(i + 1));
        else
            plain += title.at(i);
        if (title.at(i) == u'&')
            ++i;
    }
    return plain;
}

// The rows of the area in which the two images differ.
QList<int> differingRows(const QImage &a, const QImage &b, const QRect &area)
{
    QList<int> rows;
    const QRect r = area.intersected(a.rect()).intersected(b.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows << y;
                break;
            }
    return rows;
}
} // namespace

class ScreenshotCatalogues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QStringList englishSessionTexts;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(useOwnHomeWithSettings(home));
        QVERIFY2(!completeCodes().isEmpty(), "no complete catalogue is listed");
    }

    void sessionMenuInLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : completeCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    // The window in the language: the Session menu's title and entries carry
    // the catalogue's translations of the English texts, the open menu is
    // drawn, and the menu bar runs right to left where the language does.
    void sessionMenuInLanguage()
    {
        QFETCH(QString, code);
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(720, 480));
        QVERIFY(shown);
        MainWindow &window = *shown;

        QMenu *session = window.actionRegistry()->menu(QStringLiteral("sessionMenu"));
        QVERIFY(session);
        const QString englishTitle = session->title();
        QStringList englishEntries;
        for (const QAction *action : session->actions())
            englishEntries << action->text();

        switchLanguage(window, code);
        QTest::qWait(200);

        const QMultiHash<QString, QString> translations = finishedTranslations(code);
        QVERIFY2(translations.values(englishTitle).contains(session->title()),
                 qPrintable(QStringLiteral("title %1 for %2").arg(session->title(), englishTitle)));
        const QList<QAction *> entries = session->actions();
        QCOMPARE(entries.size(), englishEntries.size());
        int checked = 0;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i]->isSeparator() || !translations.contains(englishEntries[i]))
                continue;
            QVERIFY2(translations.values(englishEntries[i]).contains(entries[i]->text()),
                     qPrintable(QStringLiteral("%1 for %2").arg(entries[i]->text(), englishEntries[i])));
            ++checked;
        }
        QVERIFY2(checked >= 5, "too few Session menu entries come from the catalogue");

        const bool rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QMenuBar *bar = window.menuBar();
        const QRect first = bar->actionGeometry(bar->actions().first());
        QCOMPARE(first.center().x() > bar->width() / 2, rightToLeft);

        // Opened under its title as the menu bar opens it: ending at the
        // title's right edge in a right-to-left window.
        const QPoint below = rightToLeft ? first.bottomRight() - QPoint(session->sizeHint().width() - 1, 0)
                                         : first.bottomLeft();
        session->popup(bar->mapToGlobal(below));
        QVERIFY(QTest::qWaitForWindowExposed(session, 30000));
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("catalogue-%1-session-menu.png").arg(code));
        const QRect menuArea = QRect(session->mapToGlobal(QPoint(0, 0)), session->size());
        QVERIFY2(inkPixels(shot, menuArea.adjusted(4, 4, -4, -4)) > 200, "the open menu shows no text");
        session->hide();

        switchLanguage(window, QStringLiteral("C"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // The menu bar in a language whose script joins its letters or builds
    // syllables of them: each title is drawn with its mnemonic's underline,
    // and then again without a mnemonic. The two drawings of a title differ
    // by the underline alone, a band of rows no thicker than an underline:
    // the underline leaves every letter drawn as the plain word has it, not
    // cut from its word or from its vowel sign.
    void menuBarWordsWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Hindi") << "hi";
        QTest::newRow("Bengali") << "bn";
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Persian") << "fa";
    }

    void menuBarWordsWhole()
    {
        QFETCH(QString, code);
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(900, 300));
        QVERIFY(shown);
        MainWindow &window = *shown;
        switchLanguage(window, code);
        QMenuBar *bar = window.menuBar();
        QTest::qWait(300);
        const QImage marked = grabScreen();
        saveShot(marked.copy(screenRect(bar)), QStringLiteral("catalogue-%1-menu-titles.png").arg(code));

        QList<QRect> markedRects;
        QStringList titles;
        for (QAction *entry : bar->actions()) {
            markedRects << QRect(bar->mapToGlobal(bar->actionGeometry(entry).topLeft()),
                                 bar->actionGeometry(entry).size());
            titles << entry->text();
            entry->setText(withoutMnemonic(entry->text()));
        }
        QTest::qWait(300);
        const QImage plain = grabScreen();
        saveShot(plain.copy(screenRect(bar)), QStringLiteral("catalogue-%1-menu-titles-plain.png").arg(code));

        // An underline is a line or two of pixels.
        const int underlineRows = bar->fontMetrics().lineWidth() + 1;
        QStringList failures;
        const QList<QAction *> entries = bar->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QRect plainRect(bar->mapToGlobal(bar->actionGeometry(entries[i]).topLeft()),
                                  bar->actionGeometry(entries[i]).size());
            if (plainRect != markedRects[i]) {
                failures << QStringLiteral("%1: %2 wide with its mark, %3 without")
                                .arg(titles[i]).arg(markedRects[i].width()).arg(plainRect.width());
                continue;
            }
            const QList<int> rows = differingRows(marked, plain, plainRect.adjusted(1, 1, -1, -1));
            if (rows.isEmpty())
                failures << QStringLiteral("%1: no underline drawn").arg(titles[i]);
            else if (rows.size() > underlineRows || rows.last() - rows.first() >= underlineRows)
                failures << QStringLiteral("%1: drawn otherwise than without its mark, in rows %2..%3")
                                .arg(titles[i]).arg(rows.first()).arg(rows.last());
            entries[i]->setText(titles[i]);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

        switchLanguage(window, QStringLiteral("C"));
    }

    // The window in Arabic with the basic keypad: the bracket keys stay in
    // left-to-right order, each is drawn as its label reads and inserts the
    // bracket drawn on it.
    void arabicKeypadBrackets()
    {
        if (!completeCodes().contains(QStringLiteral("ar")))
            QSKIP("the Arabic catalogue is not listed as complete");
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(720, 560));
        QVERIFY(shown);
        MainWindow &window = *shown;
        // The basic keypad at twice the size, for brackets of a clear shape.
        window.action(QStringLiteral("viewKeypadBasicWide"))->trigger();
        window.action(QStringLiteral("viewKeypadZoom200"))->trigger();
        switchLanguage(window, QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The keypad of the new mode; the one it replaced goes later.
        QPointer<Keypad> keypad;
        QTRY_VERIFY([&] {
            for (Keypad *candidate : window.findChildren<Keypad *>())
                if (candidate->isVisible() && candidate->standardLayout() == 1)
                    keypad = candidate;
            return !keypad.isNull();
        }());
        QTest::qWait(300);
        QVERIFY(keypad);

        QHash<QString, QPushButton *> brackets;
        for (QPushButton *button : keypad->findChildren<QPushButton *>())
            if (button->isVisible() && (button->text() == u"(" || button->text() == u")"))
                brackets.insert(button->text(), button);
        QCOMPARE(brackets.size(), 2);
        QVERIFY(brackets.value(QStringLiteral("("))->geometry().top()
                < brackets.value(QStringLiteral(")"))->geometry().top());

        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("catalogue-ar-menu-bar.png"));
        saveShot(shot.copy(screenRect(keypad)), QStringLiteral("catalogue-ar-keypad.png"));
        QMenuBar *bar = window.menuBar();
        QVERIFY2(inkPixels(shot, screenRect(bar).adjusted(2, 2, -2, -2)) > 100, "the menu bar shows no titles");

        // Typed brackets as they are, without the closing bracket that the
        // input adjustments add.
        QAction *adjustments = window.action(QStringLiteral("settingsEditingAutomaticInputAdjustments"));
        if (adjustments->isChecked())
            adjustments->trigger();
        QVERIFY(!adjustments->isChecked());
        Editor *editor = window.panes()->currentEditor();
        QVERIFY(editor);
        for (const QString &label : {QStringLiteral("("), QStringLiteral(")")}) {
            QPushButton *button = brackets.value(label);
            const QRect face = screenRect(button);
            const QRect middle(face.center() - QPoint(face.width() / 4, face.height() / 3),
                               QSize(face.width() / 2, face.height() * 2 / 3));
            const double bulge = bracketBulge(shot, middle);
            QVERIFY2(label == u"(" ? bulge < -1 : bulge > 1,
                     qPrintable(QStringLiteral("key %1 drawn bulging %2").arg(label).arg(bulge)));
            editor->clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_COMPARE(editor->toPlainText().trimmed(), label);
        }
        editor->clear();
        adjustments->trigger();

        switchLanguage(window, QStringLiteral("C"));
    }

    // The Swedish window asks before deleting a session: the box's buttons
    // read "Ja" and "Nej", each word drawn whole inside its button, and the
    // answer No keeps the session.
    void swedishDeleteSessionBox()
    {
        if (!completeCodes().contains(QStringLiteral("sv")))
            QSKIP("the Swedish catalogue is not listed as complete");
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(720, 480));
        QVERIFY(shown);
        MainWindow &window = *shown;
        switchLanguage(window, QStringLiteral("sv"));
        QVERIFY(window.panes()->currentSession());
        const QString sessionName = window.panes()->currentSession()->name;

        const DeleteSessionAnswer answer = answerDeleteSessionWithNo(
            window, QStringLiteral("catalogue-sv-delete-session.png"),
            [](QMessageBox *box, const QImage &shot, QStringList &failures) {
                const std::pair<QMessageBox::StandardButton, QString> expected[] = {
                    {QMessageBox::Yes, QStringLiteral("&Ja")}, {QMessageBox::No, QStringLiteral("&Nej")}};
                for (const auto &[which, text] : expected) {
                    QAbstractButton *button = box->button(which);
                    if (!button || button->text() != text) {
                        failures << QStringLiteral("button %1 reads %2")
                                        .arg(text, button ? button->text() : QString());
                        continue;
                    }
                    // The word's ink stays clear of the button's frame.
                    const QRect face = screenRect(button).adjusted(4, 4, -4, -4);
                    const auto [first, last] = inkColumns(shot, face);
                    if (first <= face.left() || last >= face.right() || last - first < 8)
                        failures << QStringLiteral("the word of %1 spans %2..%3 in %4..%5")
                                        .arg(text).arg(first).arg(last).arg(face.left()).arg(face.right());
                }
                if (box->windowTitle() == u"Delete Session")
                    failures << QStringLiteral("the title is English");
            });
        QVERIFY(answer.answered);
        QVERIFY2(answer.failures.isEmpty(), qPrintable(answer.failures.join(u'\n')));
        QVERIFY(window.panes()->currentSession());
        QCOMPARE(window.panes()->currentSession()->name, sessionName);

        switchLanguage(window, QStringLiteral("C"));
    }
    // The Arabic window asks before deleting a session: right to left, each
    // button of the box draws its icon (where the desktop's theme gives
    // buttons one) and its word together in the middle of its face, the
    // word whole and clear of the frame.
    void arabicDeleteSessionBox()
    {
        if (!completeCodes().contains(QStringLiteral("ar")))
            QSKIP("the Arabic catalogue is not listed as complete");
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(720, 480));
        QVERIFY(shown);
        MainWindow &window = *shown;
        switchLanguage(window, QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        const DeleteSessionAnswer answer = answerDeleteSessionWithNo(
            window, QStringLiteral("catalogue-ar-delete-session.png"),
            [](QMessageBox *box, const QImage &shot, QStringList &failures) {
                for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
                    QAbstractButton *button = box->button(which);
                    if (!button) {
                        failures << QStringLiteral("no button %1").arg(int(which));
                        continue;
                    }
                    const QString text = button->text();
                    const QRect face = screenRect(button).adjusted(4, 4, -4, -4);
                    const auto [first, last] = inkColumns(shot, face);
                    const int left = first - face.left();
                    const int right = face.right() - last;
                    if (first < 0 || left < 2 || right < 2 || std::abs(left - right) > 8 || last - first < 6)
                        failures << QStringLiteral("the label of %1 spans %2..%3 in %4..%5")
                                        .arg(text).arg(first).arg(last).arg(face.left()).arg(face.right());
                }
            });
        QVERIFY(answer.answered);
        QVERIFY2(answer.failures.isEmpty(), qPrintable(answer.failures.join(u'\n')));

        switchLanguage(window, QStringLiteral("C"));
    }

    // The Swedish window's font dialog (Settings, Font...) shows Qt's labels
    // in Swedish: none reads as its English text.
    void swedishFontDialog()
    {
        if (!completeCodes().contains(QStringLiteral("sv")))
            QSKIP("the Swedish catalogue is not listed as complete");
        const std::unique_ptr<MainWindow> shown = showEnglishWindow(QSize(720, 480));
        QVERIFY(shown);
        MainWindow &window = *shown;
        switchLanguage(window, QStringLiteral("sv"));

        const QStringList english = {QStringLiteral("Font"),      QStringLiteral("Font style"),
                                     QStringLiteral("Size"),      QStringLiteral("Effects"),
                                     QStringLiteral("Strikeout"), QStringLiteral("Underline"),
                                     QStringLiteral("Sample"),    QStringLiteral("Writing System")};
        QStringList shownTexts;
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<QFontDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            if (QTest::qWaitForWindowExposed(dialog, 30000)) {
                QTest::qWait(300);
                saveShot(grabScreen(), QStringLiteral("catalogue-sv-font-dialog.png"));
            }
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                shownTexts << label->text().remove(u'&');
            for (const QGroupBox *group : dialog->findChildren<QGroupBox *>())
                shownTexts << group->title().remove(u'&');
            for (const QCheckBox *check : dialog->findChildren<QCheckBox *>())
                shownTexts << check->text().remove(u'&');
            dialog->reject();
        });
        window.action(QStringLiteral("settingsDisplayFont"))->trigger();
        shownTexts.removeAll(QString());
        QVERIFY2(shownTexts.size() >= english.size(), qPrintable(shownTexts.join(u", ")));
        for (const QString &text : std::as_const(shownTexts))
            QVERIFY2(!english.contains(text), qPrintable(shownTexts.join(u", ")));

        switchLanguage(window, QStringLiteral("C"));
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotCatalogues)
#include "screenshot_catalogues.moc"
