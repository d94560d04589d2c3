// The theme dialog: its layout, the state it starts in from the settings,
// the two lists split by the lightness of each scheme's background, colour
// picks (a derived primary follows a new background, a picked one stays),
// the preview (its colours, and its results worked out under the angle unit
// and number format), the lists' scroll positions, and OK and Cancel through
// the window's theme action.
// Expected colours come from the theme files read here as plain JSON; which
// list a built-in scheme belongs to comes from tools/gen_theme_list_split.py
// (OKLab lightness worked out from its definition), checked in as
// tests/data/theme-list-split.txt.
#include "appearance/colorscheme.h"
#include "appearance/colorutils.h"
#include "dialogs/themedialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "modaltestsupport.h"
#include "resultsettingstestsupport.h"
#include "settings.h"
#include "units.h"
#include "testhelper.h"
#include "themeprompttestsupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest/QtTest>

namespace {

// The eleven role colours of a built-in theme file, read as plain JSON.
QStringList fileColours(const QString &fileName)
{
    QFile f(QStringLiteral(":/color-schemes/%1.json").arg(fileName));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject object = QJsonDocument::fromJson(f.readAll()).object();
    QStringList colours;
    for (const char *key : {"number", "parens", "list", "unit", "result", "comment", "function",
                            "operator", "variable", "separator", "background"})
        colours.append(object.value(QLatin1String(key)).toString().toLower());
    return colours;
}

// The colours a theme object states, role by role, lower-case; an absent
// role gives an empty text.
QStringList objectColours(const QJsonObject &object)
{
    QStringList colours;
    for (int role = 0; role < ColorScheme::RoleCount; ++role)
        colours.append(object.value(colorRoleName(role)).toString().toLower());
    return colours;
}

// A custom theme text with the given colours for number and background,
// and a primary when given.
QString customJson(const QString &number, const QString &background,
                   const QString &primary = QString())
{
    QJsonObject object{{QStringLiteral("$schema"), jsonSchemaDialect},
                       {QStringLiteral("$id"), themeSchemaId},
                       {QStringLiteral("number"), number},
                       {QStringLiteral("background"), background}};
    if (!primary.isEmpty())
        object.insert(QStringLiteral("primary"), primary);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString buttonText(const ThemeDialog &dialog, int role)
{
    return dialog.colorButton(ColorScheme::Role(role))->text();
}

QStringList buttonTexts(const ThemeDialog &dialog)
{
    QStringList texts;
    for (int role = 0; role < ColorScheme::RoleCount; ++role)
        texts.append(buttonText(dialog, role));
    return texts;
}

// The listed names of a list's selected items.
QStringList selectedNames(const QListWidget *list)
{
    QStringList names;
    for (const QListWidgetItem *item : list->selectedItems())
        names.append(item->data(Qt::UserRole).toString());
    return names;
}

QStringList listedNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->data(Qt::UserRole).toString());
    return names;
}

// The text of each line of an edit, no-break spaces kept.
QStringList blockTexts(const QPlainTextEdit *edit)
{
    QStringList texts;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

// The accent the dialog derives from a background while no primary is set.
QString derivedPrimary(const QString &background)
{
    return ColorUtils::accentColor(QColor(background)).name();
}

} // namespace

class TestThemeDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    ScriptedThemePrompts prompts;
    QWidget owner; // stands for the window that opens the dialog
    MainWindow *window = nullptr;
    FurtherWindows further;

    void store(const QString &name, const QString &json = QString())
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = name;
        s->customColorSchemeJson = json;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        prompts = ScriptedThemePrompts();
        store(QStringLiteral("One Dark"));
    }

    void cleanup()
    {
        further.closeAll();
        if (window)
            closeWindow(window);
        QDir(Settings::dataFolder() + QStringLiteral("/color-schemes")).removeRecursively();
        ColorScheme::clearCache();
        store(QStringLiteral("One Dark"));
    }

    // The widgets by their names, the untranslated samples, the grid of
    // three column pairs and the fixed size.
    void layout()
    {
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QCOMPARE(dialog.objectName(), QStringLiteral("ThemeDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Theme"));
        QVERIFY(dialog.findChild<QListWidget *>(QStringLiteral("LightThemeList")));
        QVERIFY(dialog.findChild<QListWidget *>(QStringLiteral("DarkThemeList")));
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("ThemePreview")));

        // The sample's lines are the calculator's (previewResults checks them).
        QCOMPARE(blockTexts(dialog.resultSample()).join(QLatin1Char('\n')),
                 ThemeDialog::sampleResults(EvalContext::fromSettings(*Settings::instance())));
        QVERIFY(dialog.resultSample()->isReadOnly());
        // The editor spells the root as the input adjustments do.
        QVERIFY2(dialog.previewEditor()->text().endsWith(QStringLiteral("(144) + sin(\u03c0 / 2)")),
                 qPrintable(dialog.previewEditor()->text()));
        QVERIFY(dialog.previewEditor()->isReadOnly());
        // Without a window to copy from: the style's scroll-bar width.
        QCOMPARE(dialog.scrollBarColumn()->minimumWidth(),
                 dialog.scrollBarColumn()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        QCOMPARE(dialog.scrollBarColumn()->maximumWidth(),
                 dialog.scrollBarColumn()->minimumWidth());
        QCOMPARE(dialog.scrollBarHandle()->maximumHeight(), 28);

        auto *grid = qobject_cast<QGridLayout *>(
            dialog.colorButton(ColorScheme::Number)->parentWidget()->layout());
        QVERIFY(grid);
        const char *keys[] = {"number",   "parens",    "list",       "unit",
                              "result",   "comment",   "function",   "operator",
                              "variable", "separator", "background", "primary"};
        for (int i = 0; i < 12; ++i) {
            auto *button =
                dialog.findChild<QPushButton *>(QStringLiteral("ThemeColorButton_%1").arg(keys[i]));
            QVERIFY2(button, keys[i]);
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, i % 4);
            QCOMPARE(column, 2 * (i / 4));
            auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, column + 1)->widget());
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromLatin1(keys[i]));
        }

        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QStringList actionTexts;
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::ActionRole)
                actionTexts.append(b->text());
        QCOMPARE(actionTexts,
                 (QStringList{QStringLiteral("Import..."), QStringLiteral("Export...")}));
        QVERIFY(dialog.minimumSize() == dialog.maximumSize());
        QVERIFY(dialog.width() >= 720 && dialog.height() >= 560);
    }

    // The preview's results are worked out under the settings' angle unit
    // and number format, as the window would show them. cos(2π + 3/2 π) =
    // cos(7/2 π) is 0 in radians; the other values are the cosine of 7/2 π
    // read in degrees, gradians and turns, cos(7π²/360), cos(7π²/400) and
    // cos(7π²), worked out with Python's decimal module to 60 digits (π by
    // Machin's formula, the cosine by its series) and rounded to 20 digits.
    void previewResults_data()
    {
        QTest::addColumn<char>("angle");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("cosine");
        QTest::addColumn<QString>("distance");
        QTest::newRow("radians") << 'r' << 1 << "0" << "42.195";
        QTest::newRow("degrees") << 'd' << 1 << "0.98164191922684768627" << "42.195";
        QTest::newRow("gradians") << 'g' << 1 << "0.98512127610111389784" << "42.195";
        QTest::newRow("turns") << 't' << 1 << "0.9996133944010256438" << "42.195";
        QTest::newRow("gradians, decimal comma") << 'g' << 2 << "0,98512127610111389784" << "42,195";
    }

    void previewResults()
    {
        QFETCH(char, angle);
        QFETCH(int, style);
        QFETCH(QString, cosine);
        QFETCH(QString, distance);
        Settings *s = Settings::instance();
        const Settings saved = *s;
        setPlainResultSettings(s);
        s->angleMode = angle;
        s->numberFormatStyle = style;
        s->applyNumberFormatStyle();
        const QStringList lines = [&] {
            ThemeDialog dialog(s, prompts, &owner, {});
            return blockTexts(dialog.resultSample());
        }();
        *s = saved;
        s->applyNumberFormatStyle();
        const QString nb(QChar(0x00A0));
        QCOMPARE(lines, (QStringList{QStringLiteral("cos(2 \u00b7 \u03c0 + 3 / 2 \u00b7 \u03c0)"),
                                     QStringLiteral("= ") + cosine, QString(),
                                     QStringLiteral("average({1; 2; 3; 4; 5}) ? Calculate the average of the list"),
                                     QStringLiteral("= 3"), QString(),
                                     QStringLiteral("distance = 42") + nb + QStringLiteral("[km] + 195") + nb
                                         + QStringLiteral("[m] \u2192 [km] ? Marathon distance"),
                                     QStringLiteral("= ") + distance + nb + QStringLiteral("km")}));
    }

    // Every built-in scheme in the list its background's lightness gives,
    // each list at most seven rows high.
    void listsSplitByLightness()
    {
        QFile split(TestHelper::dataPath(QStringLiteral("theme-list-split.txt")));
        QVERIFY(split.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList light, dark;
        for (const QString &line :
             QString::fromUtf8(split.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            (fields.value(1) == QLatin1String("dark") ? dark : light).append(fields.value(0));
        }
        QCOMPARE(light.size() + dark.size(), 42);

        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QCOMPARE(listedNames(dialog.lightThemeList()), light);
        QCOMPARE(listedNames(dialog.darkThemeList()), dark);
        // The display name is the scheme's own.
        const int moon = dark.indexOf(QStringLiteral("Ros\u00e9 Pine Moon"));
        QCOMPARE(dialog.darkThemeList()->item(moon)->text(), QStringLiteral("Ros\u00e9 Pine Moon"));
        for (QListWidget *list : {dialog.lightThemeList(), dialog.darkThemeList()}) {
            QVERIFY(list->count() > 7);
            const int row = list->sizeHintForRow(0);
            QVERIFY(row > 0);
            QCOMPARE(list->maximumHeight(), 7 * row + 2 * list->frameWidth());
        }
    }

    // The state the dialog starts in, from "ColorSchemeName" and
    // "CustomColorSchemeJson".
    void startingState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("lightSelected");
        QTest::addColumn<QString>("darkSelected");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("primaryExplicit");
        QTest::addColumn<QStringList>("colours"); // twelve, the primary last

        const QStringList oneDark = fileColours(QStringLiteral("One Dark"));
        QTest::newRow("One Dark") << QStringLiteral("One Dark") << QString() << QString()
                                  << QStringLiteral("One Dark") << false << false
                                  << (oneDark +
                                      QStringList{derivedPrimary(QStringLiteral("#282c34"))});
        const QStringList latte = fileColours(QStringLiteral("Catppuccin Latte"));
        QTest::newRow("a light scheme")
            << QStringLiteral("Catppuccin Latte") << QString() << QStringLiteral("Catppuccin Latte")
            << QString() << false << false << (latte + QStringList{derivedPrimary(latte.at(10))});

        // Custom colours: the stored ones, the rest from the palette.
        const QPalette palette = QGuiApplication::palette();
        const QString text = palette.color(QPalette::Text).name();
        QStringList stored(12, text);
        stored[0] = QStringLiteral("#010203");
        stored[10] = QStringLiteral("#fafafa");
        QStringList withPrimary = stored;
        withPrimary[11] = QStringLiteral("#aa0011");
        stored[11] = derivedPrimary(QStringLiteral("#fafafa"));
        QTest::newRow("custom with primary")
            << QStringLiteral("Custom")
            << customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa"),
                          QStringLiteral("#aa0011"))
            << QString() << QString() << true << true << withPrimary;
        QTest::newRow("custom without primary")
            << QStringLiteral("Custom")
            << customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa")) << QString()
            << QString() << true << false << stored;

        // A broken custom text falls back to the "Terminal" scheme.
        const QStringList terminal = fileColours(QStringLiteral("Terminal"));
        QTest::newRow("custom text broken")
            << QStringLiteral("Custom") << QStringLiteral("{ broken") << QString() << QString()
            << true << false << (terminal + QStringList{derivedPrimary(terminal.at(10))});
    }

    void startingState()
    {
        QFETCH(QString, name);
        QFETCH(QString, json);
        QFETCH(QString, lightSelected);
        QFETCH(QString, darkSelected);
        QFETCH(bool, custom);
        QFETCH(bool, primaryExplicit);
        QFETCH(QStringList, colours);
        store(name, json);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QCOMPARE(selectedNames(dialog.lightThemeList()).value(0), lightSelected);
        QCOMPARE(selectedNames(dialog.darkThemeList()).value(0), darkSelected);
        QCOMPARE(dialog.lightThemeList()->selectedItems().size(), lightSelected.isEmpty() ? 0 : 1);
        QCOMPARE(dialog.darkThemeList()->selectedItems().size(), darkSelected.isEmpty() ? 0 : 1);
        QCOMPARE(dialog.isCustomTheme(), custom);
        QCOMPARE(dialog.themeName(), custom ? QString() : name);
        QCOMPARE(dialog.isPrimaryExplicit(), primaryExplicit);
        QCOMPARE(buttonTexts(dialog), colours);
    }

    // A scheme file under the reserved name does not stand in for the
    // stored custom colours.
    void customFileDoesNotHideStoredColours()
    {
        const QString folder = Settings::dataFolder() + QStringLiteral("/color-schemes");
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/Custom.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(customJson(QStringLiteral("#00ff00"), QStringLiteral("#000000")).toUtf8());
        file.close();
        store(QStringLiteral("Custom"),
              customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa")));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QCOMPARE(buttonText(dialog, ColorScheme::Number), QStringLiteral("#010203"));
        QVERIFY(!listedNames(dialog.lightThemeList()).contains(QStringLiteral("Custom")));
        QVERIFY(!listedNames(dialog.darkThemeList()).contains(QStringLiteral("Custom")));
        storeChosenTheme(dialog);
        QCOMPARE(objectColours(
                     QJsonDocument::fromJson(Settings::instance()->customColorSchemeJson.toUtf8())
                         .object())
                     .at(0),
                 QStringLiteral("#010203"));
    }

    // OK on unchanged custom colours writes the buttons' colours back,
    // "primary" only when it was stored.
    void okWritesCustomColoursBack_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::newRow("with primary") << QStringLiteral("#aa0011");
        QTest::newRow("without primary") << QString();
    }

    void okWritesCustomColoursBack()
    {
        QFETCH(QString, primary);
        store(QStringLiteral("Custom"),
              customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa"), primary));
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        storeChosenTheme(dialog);
        const Settings *s = Settings::instance();
        QCOMPARE(s->colorSchemeName, QStringLiteral("Custom"));
        const QJsonObject object =
            QJsonDocument::fromJson(s->customColorSchemeJson.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("$schema")).toString(), jsonSchemaDialect);
        QCOMPARE(object.value(QStringLiteral("$id")).toString(), themeSchemaId);
        QVERIFY(!object.contains(QStringLiteral("name")));
        QCOMPARE(object.contains(QStringLiteral("primary")), !primary.isEmpty());
        QStringList expected = buttonTexts(dialog);
        if (primary.isEmpty())
            expected[11].clear();
        QCOMPARE(objectColours(object), expected);
        QCOMPARE(object.size(), primary.isEmpty() ? 13 : 14);
    }

    // A new background moves a derived primary, not a picked or stored one.
    void backgroundMovesDerivedPrimary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("pickedPrimary");
        QTest::addColumn<QString>("expectedPrimary");
        QTest::newRow("derived") << QStringLiteral("One Dark") << QString() << QString()
                                 << derivedPrimary(QStringLiteral("#f0e0d0"));
        QTest::newRow("picked first") << QStringLiteral("One Dark") << QString()
                                      << QStringLiteral("#123456") << QStringLiteral("#123456");
        QTest::newRow("from the theme")
            << QStringLiteral("Custom")
            << customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa"),
                          QStringLiteral("#aa0011"))
            << QString() << QStringLiteral("#aa0011");
    }

    void backgroundMovesDerivedPrimary()
    {
        QFETCH(QString, name);
        QFETCH(QString, json);
        QFETCH(QString, pickedPrimary);
        QFETCH(QString, expectedPrimary);
        store(name, json);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        if (!pickedPrimary.isEmpty()) {
            prompts.colors = {QColor(pickedPrimary)};
            dialog.colorButton(ColorScheme::Primary)->click();
        }
        prompts.colors = {QColor(QStringLiteral("#f0e0d0"))};
        dialog.colorButton(ColorScheme::Background)->click();
        QCOMPARE(buttonText(dialog, ColorScheme::Background), QStringLiteral("#f0e0d0"));
        QCOMPARE(buttonText(dialog, ColorScheme::Primary), expectedPrimary);
        QCOMPARE(dialog.roleColor(ColorScheme::Primary).name(), expectedPrimary);
    }

    // Any pick clears both lists' selections; OK then stores "Custom" with
    // the colours, "primary" only when explicit.
    void pickMakesCustom_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("primaryStored");
        QTest::newRow("number") << int(ColorScheme::Number) << QStringLiteral("#010203") << false;
        QTest::newRow("background")
            << int(ColorScheme::Background) << QStringLiteral("#fefefe") << false;
        QTest::newRow("primary") << int(ColorScheme::Primary) << QStringLiteral("#ff8800") << true;
    }

    void pickMakesCustom()
    {
        QFETCH(int, role);
        QFETCH(QString, colour);
        QFETCH(bool, primaryStored);
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QCOMPARE(dialog.darkThemeList()->selectedItems().size(), 1);
        const QString initial = buttonText(dialog, role);
        prompts.colors = {QColor(colour)};
        dialog.colorButton(ColorScheme::Role(role))->click();

        QCOMPARE(prompts.kinds(), QStringList{QStringLiteral("color")});
        QCOMPARE(prompts.asked.first().title,
                 QStringLiteral("Select color for %1").arg(colorRoleName(role)));
        QCOMPARE(prompts.asked.first().text, initial);
        QCOMPARE(prompts.asked.first().parent.data(), &dialog);
        QVERIFY(dialog.lightThemeList()->selectedItems().isEmpty());
        QVERIFY(dialog.darkThemeList()->selectedItems().isEmpty());
        QVERIFY(dialog.isCustomTheme());
        QVERIFY(dialog.themeName().isEmpty());
        QCOMPARE(buttonText(dialog, role), colour);

        storeChosenTheme(dialog);
        const Settings *s = Settings::instance();
        QCOMPARE(s->colorSchemeName, QStringLiteral("Custom"));
        const QJsonObject object =
            QJsonDocument::fromJson(s->customColorSchemeJson.toUtf8()).object();
        QCOMPARE(object.value(colorRoleName(role)).toString(), colour);
        QCOMPARE(object.contains(QStringLiteral("primary")), primaryStored);
        QCOMPARE(object.value(QStringLiteral("function")).toString(),
                 fileColours(QStringLiteral("One Dark")).at(ColorScheme::Function));
    }

    // A cancelled colour dialog changes nothing.
    void cancelledPickChangesNothing()
    {
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        const QStringList before = buttonTexts(dialog);
        dialog.colorButton(ColorScheme::Number)->click();
        QCOMPARE(prompts.kinds(), QStringList{QStringLiteral("color")});
        QCOMPARE(buttonTexts(dialog), before);
        QCOMPARE(dialog.themeName(), QStringLiteral("One Dark"));
        QVERIFY(!dialog.isCustomTheme());
        QCOMPARE(selectedNames(dialog.darkThemeList()), QStringList{QStringLiteral("One Dark")});
    }

    // A scheme chosen in a list: its colours, the listed state, the other
    // list cleared; a scheme that no longer loads changes only that.
    void choosingInAList()
    {
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        QListWidget *light = dialog.lightThemeList();
        const int row = listedNames(light).indexOf(QStringLiteral("Catppuccin Latte"));
        light->setCurrentRow(row);
        QCOMPARE(dialog.themeName(), QStringLiteral("Catppuccin Latte"));
        QVERIFY(dialog.darkThemeList()->selectedItems().isEmpty());
        QCOMPARE(buttonTexts(dialog).mid(0, 11), fileColours(QStringLiteral("Catppuccin Latte")));
        storeChosenTheme(dialog);
        QCOMPARE(Settings::instance()->colorSchemeName, QStringLiteral("Catppuccin Latte"));
        QVERIFY(Settings::instance()->customColorSchemeJson.isEmpty());

        // An item whose scheme is gone: nothing but the other list changes.
        auto *ghost = new QListWidgetItem(QStringLiteral("Gone"), dialog.darkThemeList());
        ghost->setData(Qt::UserRole, QStringLiteral("Gone"));
        const QStringList before = buttonTexts(dialog);
        dialog.darkThemeList()->setCurrentItem(ghost);
        QVERIFY(light->selectedItems().isEmpty());
        QCOMPARE(dialog.themeName(), QStringLiteral("Catppuccin Latte"));
        QCOMPARE(buttonTexts(dialog), before);
    }

    // The preview takes the colours: level 1 of the theme behind the
    // results, the sample's palette, the editor's frame in the primary.
    void previewFollowsColours()
    {
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        const auto tone1 = [](const QString &background) {
            return surfaceTones(QColor(background)).at(1).name();
        };
        QWidget *preview = dialog.findChild<QWidget *>(QStringLiteral("ThemePreview"));
        QCOMPARE(preview->styleSheet(),
                 QStringLiteral("QWidget#ThemePreview { background-color: %1; }")
                     .arg(tone1(QStringLiteral("#282c34"))));
        QVERIFY(preview->testAttribute(Qt::WA_StyledBackground));
        prompts.colors = {QColor(QStringLiteral("#f0e0d0"))};
        dialog.colorButton(ColorScheme::Background)->click();
        const QString surface = tone1(QStringLiteral("#f0e0d0"));
        QCOMPARE(preview->styleSheet(),
                 QStringLiteral("QWidget#ThemePreview { background-color: %1; }").arg(surface));
        QCOMPARE(dialog.resultSample()->palette().color(QPalette::Base).name(), surface);
        QCOMPARE(dialog.resultSample()->viewport()->palette().color(QPalette::Base).name(),
                 surface);
        QVERIFY(dialog.resultSample()->styleSheet().startsWith(
            QStringLiteral("QPlainTextEdit { background-color: %1; color: ").arg(surface)));
        const QList<QColor> tones = surfaceTones(QColor(QStringLiteral("#f0e0d0")));
        QCOMPARE(dialog.scrollBarColumn()->styleSheet(),
                 QStringLiteral("background-color: %1;").arg(tones.at(1).name()));
        QCOMPARE(
            dialog.scrollBarHandle()->styleSheet(),
            QStringLiteral("background-color: %1; border-radius: 4px;").arg(tones.at(2).name()));
    }

    // A colour on a button: its name as text, the face in the colour, text
    // and border in a colour that reads on it.
    void colourButtonStyle_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::newRow("dark") << QStringLiteral("#102030");
        QTest::newRow("light") << QStringLiteral("#fafafa");
    }

    void colourButtonStyle()
    {
        QFETCH(QString, colour);
        QPushButton button;
        ThemeDialog::styleColorButton(&button, QColor(colour));
        QCOMPARE(button.text(), colour);
        const QString sheet = button.styleSheet();
        const qsizetype face = sheet.indexOf(QStringLiteral("background-color: %1;").arg(colour));
        QVERIFY(face > 0);
        const QRegularExpression text(QStringLiteral("\\n\\s*color: (#[0-9a-f]{6});"));
        const QRegularExpressionMatch match = text.match(sheet);
        QVERIFY(match.hasMatch());
        QVERIFY(match.capturedStart() > face);
        QVERIFY(wcagContrast(QColor(match.captured(1)), QColor(colour)) >= 10.0);
        QVERIFY(sheet.indexOf(QStringLiteral("border: 1px solid %1;").arg(match.captured(1))) >
                match.capturedStart());
        QVERIFY(sheet.indexOf(QStringLiteral("border-radius: 3px;")) > 0);
        QVERIFY(sheet.indexOf(QStringLiteral("padding: 2px 8px;")) >
                sheet.indexOf(QStringLiteral("border-radius")));
        QCOMPARE(button.minimumWidth(),
                 button.fontMetrics().horizontalAdvance(QStringLiteral("#000000")) + 22);
        // An invalid colour leaves the button as it is.
        ThemeDialog::styleColorButton(&button, QColor());
        QCOMPARE(button.text(), colour);
        ThemeDialog::styleColorButton(nullptr, QColor(colour));
    }

    // Choosing in the light list keeps the dark list where it was scrolled.
    void lightChoiceKeepsDarkScroll()
    {
        ThemeDialog dialog(Settings::instance(), prompts, &owner, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QScrollBar *darkBar = dialog.darkThemeList()->verticalScrollBar();
        QVERIFY(darkBar->maximum() > 0);
        const int held = darkBar->maximum() / 2;
        darkBar->setValue(held);
        QListWidget *light = dialog.lightThemeList();
        const QRect rect = light->visualItemRect(light->item(2));
        QTest::mouseClick(light->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(selectedNames(light), QStringList{listedNames(light).at(2)});
        QVERIFY(dialog.darkThemeList()->selectedItems().isEmpty());
        QTest::qWait(20);
        QCOMPARE(darkBar->value(), held);
        QCOMPARE(dialog.themeName(), listedNames(light).at(2));
    }

    // OK through the window's theme action: the choice stored, every
    // window told and its actions checked; the preview's scroll bar and
    // editor as large as the window's.
    void okThroughWindowTellsEveryWindow()
    {
        window = startRestoredWindow();
        MainWindow *second = further.open(window);
        QSignalSpy firstChanged(window->windowSettings(), &WindowSettings::colorSchemeChanged);
        QSignalSpy secondChanged(second->windowSettings(), &WindowSettings::colorSchemeChanged);
        int scrollWidth = -1, editorHeight = -1;
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<ThemeDialog *>(top);
            if (!dialog)
                return;
            scrollWidth = dialog->scrollBarColumn()->maximumWidth();
            editorHeight = dialog->previewEditor()->maximumHeight();
            QListWidget *light = dialog->lightThemeList();
            light->setCurrentRow(listedNames(light).indexOf(QStringLiteral("Tokyo Day")));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        window->action(QStringLiteral("settingsDisplayColorSchemeCustom"))->trigger();
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Theme")});
        QCOMPARE(Settings::instance()->colorSchemeName, QStringLiteral("Tokyo Day"));
        QCOMPARE(firstChanged.size(), 1);
        QCOMPARE(secondChanged.size(), 1);
        QCOMPARE(scrollWidth, window->panes()->currentDisplay()->verticalScrollBar()->sizeHint().width());
        QCOMPARE(editorHeight, window->panes()->currentEditor()->height());
        for (MainWindow *w : {window, second}) {
            QVERIFY(!w->action(QStringLiteral("settingsDisplayColorSchemeCustom"))->isChecked());
            for (QAction *a : w->colorSchemeActions())
                QCOMPARE(a->isChecked(), a->data().toString() == QStringLiteral("Tokyo Day"));
        }
    }

    // Cancel after edits stores nothing and sets the theme action from
    // "ColorSchemeName".
    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("json");
        QTest::newRow("One Dark") << QStringLiteral("One Dark") << QString();
        QTest::newRow("Custom") << QStringLiteral("Custom")
                                << customJson(QStringLiteral("#010203"), QStringLiteral("#fafafa"));
    }

    void cancelStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, json);
        store(name, json);
        window = startRestoredWindow();
        // Checkable here, so that the state the slot sets can be seen.
        QAction *themeAction = window->action(QStringLiteral("settingsDisplayColorSchemeCustom"));
        themeAction->setCheckable(true);
        themeAction->setChecked(name != QLatin1String("Custom"));
        QSignalSpy changed(window->windowSettings(), &WindowSettings::colorSchemeChanged);
        ModalResponder responder([](QWidget *top) {
            auto *dialog = qobject_cast<ThemeDialog *>(top);
            if (!dialog)
                return;
            QListWidget *light = dialog->lightThemeList();
            light->setCurrentRow(0);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        themeAction->trigger();
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Theme")});
        QCOMPARE(Settings::instance()->colorSchemeName, name);
        QCOMPARE(Settings::instance()->customColorSchemeJson, json);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(themeAction->isChecked(), name == QLatin1String("Custom"));
    }
};

QUARK_TEST_MAIN(TestThemeDialog)

#include "tst_themedialog.moc"
