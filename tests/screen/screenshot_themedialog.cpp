// What a person sees of the theme dialog under a real X server (Xvfb): the
// preview filled with the selected scheme's first surface tone, its still
// scroll-bar handle on the next tone, each colour button in its colour; and,
// after a new background is picked, the preview on that background's tone.
// Each state is grabbed from the server into a PNG kept with the test
// output. The tones are worked out from the background through the colour
// arithmetic (themetestsupport.h); the button colours are their own texts.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../themeprompttestsupport.h"
#include "../themetestsupport.h"
#include "appearance/colorscheme.h"
#include "dialogs/themedialog.h"
#include "screenshotsupport.h"
#include "settings.h"

#include <QPlainTextEdit>
#include <QPushButton>

class ScreenshotThemeDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    // The preview's results on the tone, the handle on the next one, and
    // every colour button in the colour it names.
    static void checkShot(const QImage &shot, const ThemeDialog &dialog, const QColor &background)
    {
        const QList<QColor> tones = surfaceTones(background);
        const QRect results = screenRect(dialog.resultSample());
        QVERIFY2(hasSolidBlock(shot, results, tones.at(1), 16),
                 qPrintable(describe(shot, results.center()) + QStringLiteral(" wanted ") +
                            tones.at(1).name()));
        const QRect handle = screenRect(dialog.scrollBarHandle());
        QVERIFY2(hasSolidBlock(shot, handle, tones.at(2), 6),
                 qPrintable(describe(shot, handle.center()) + QStringLiteral(" wanted ") +
                            tones.at(2).name()));
        for (int role = 0; role < ColorScheme::RoleCount; ++role) {
            QPushButton *button = dialog.colorButton(ColorScheme::Role(role));
            const QColor face(button->text());
            QVERIFY2(
                hasSolidBlock(shot, screenRect(button), face, 5),
                qPrintable(colorRoleName(role) + QStringLiteral(" button without ") + face.name()));
        }
    }

private slots:
    void initTestCase()
    {
        const QString failure = startOnXServer(home);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
    }

    void previewAndButtons()
    {
        ScriptedThemePrompts prompts;
        ThemeDialog dialog(Settings::instance(), prompts, nullptr, {});
        const QImage shot = showAndGrab(&dialog, QStringLiteral("theme-dialog-one-dark.png"));
        QVERIFY(!shot.isNull());
        checkShot(shot, dialog, schemeFileBackground(QStringLiteral("One Dark")));

        const QColor picked(QStringLiteral("#e8e0d0"));
        prompts.colors = {picked};
        dialog.colorButton(ColorScheme::Background)->click();
        QTest::qWait(500);
        const QImage after = grabScreen();
        saveShot(after, QStringLiteral("theme-dialog-picked-background.png"));
        checkShot(after, dialog, picked);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotThemeDialog)

#include "screenshot_themedialog.moc"
