// The interface language of one main window (see windowappearance.h): the
// catalogue of the "Language" setting and, beside it, Qt's texts in the same
// language (the program's catalogue of them over Qt's own), the interface
// font that follows the language's script, the right-to-left layout where
// the language writes so, and the dialogs that choose the language and the
// font of the editors and result displays.
#include "windowappearance.h"

#include "appearance/catalogues.h"
#include "appearance/filedialoglocale.h"
#include "appearance/fontdialogstyles.h"
#include "appearance/interfacefont.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/sessionpanes.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QTranslator>

namespace {

// The name a language is listed under in the chooser: its own name for
// itself, first letter upper-cased; the Spanish and Portuguese variants
// named by region.
QString languageDisplayName(const QString &code)
{
    static const QMap<QString, QString> fixed = {
        {QStringLiteral("es"), QStringLiteral(u"Español (Latinoamérica)")},
        {QStringLiteral("es_ES"), QStringLiteral(u"Español (España)")},
        {QStringLiteral("pt_BR"), QStringLiteral(u"Português (Brasil)")},
        {QStringLiteral("pt_PT"), QStringLiteral(u"Português (Portugal)")},
    };
    QString name = fixed.value(code, QLocale(code).nativeLanguageName());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// The compiled catalogues by display name (case-sensitive order); a name
// listed twice keeps the later code.
QMap<QString, QString> availableLanguages()
{
    QMap<QString, QString> languages;
    const QStringList files =
        QDir(Catalogues::ownFolder()).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString code = QFileInfo(file).baseName();
        languages.insert(languageDisplayName(code), code);
    }
    return languages;
}

} // namespace

void WindowAppearance::installLanguage()
{
    applyLanguageFont(settings->language);

    // This window's catalogues replace the ones it installed before: Qt's
    // first, then ours of Qt's texts, then ours; the application asks the
    // translator installed last first.
    QTranslator *loaded = createTranslator(settings->language);
    auto *qtTextsLoaded = new QTranslator;
    Catalogues::load(*qtTextsLoaded, settings->language, Catalogues::qtTextsFolder(), Catalogues::qtTextsPrefix());
    auto *qtLoaded = new QTranslator;
    Catalogues::load(*qtLoaded, settings->language, Catalogues::qtFolder(), Catalogues::qtPrefix());
    for (QTranslator *old : {ownTranslator, qtTextsOwnTranslator, qtOwnTranslator}) {
        if (old) {
            QCoreApplication::removeTranslator(old);
            old->deleteLater();
        }
    }
    // Owned by the window: a closed window's catalogues leave the application.
    qtLoaded->setParent(window);
    QCoreApplication::installTranslator(qtLoaded);
    qtOwnTranslator = qtLoaded;
    qtTextsLoaded->setParent(window);
    QCoreApplication::installTranslator(qtTextsLoaded);
    qtTextsOwnTranslator = qtTextsLoaded;
    loaded->setParent(window);
    QCoreApplication::installTranslator(loaded);
    ownTranslator = loaded;

    // The file dialogs opened from now on write sizes, dates and type names
    // in this language too.
    FileDialogLocale::setInterfaceLanguage(settings->language);

    QString name = loaded->language();
    if (name.isEmpty())
        name = QFileInfo(loaded->filePath()).completeBaseName();
    qApp->setProperty("quarkulatorTranslationLanguage",
                      loaded->isEmpty() ? QStringLiteral("English (fallback)") : name);
}

QTranslator *WindowAppearance::createTranslator(const QString &code)
{
    auto *loaded = new QTranslator;
    // When nothing is found the translator stays empty and the interface English.
    Catalogues::load(*loaded, code, Catalogues::ownFolder(), QString());
    return loaded;
}

void WindowAppearance::showLanguageChooserDialog()
{
    const QMap<QString, QString> languages = availableLanguages();
    QStringList items{QCoreApplication::translate("MainWindow", "System Default")};
    items += languages.keys();
    const int current = int(languages.values().indexOf(settings->language)) + 1;

    QPointer<MainWindow> guard(window);
    bool ok = false;
    const QString choice = QInputDialog::getItem(window, QCoreApplication::translate("MainWindow", "Language"),
                                                 QCoreApplication::translate("MainWindow", "Select the language:"),
                                                 items, current, false, &ok);
    if (!guard || !ok || choice.isEmpty())
        return;
    const QString code = choice == items.first() ? QStringLiteral("C") : languages.value(choice);
    if (code == settings->language)
        return;
    windowSettings->change(&Settings::language, code);
    emit languageChosen();
}

void WindowAppearance::setWidgetsDirection()
{
    const QString &language = settings->language;
    bool rightToLeft = language.contains(u"he") || language.contains(u"ar") || language.contains(u"fa");
    if (language == u"C") {
        const QLocale::Language system = QLocale().language();
        rightToLeft = system == QLocale::Arabic || system == QLocale::Hebrew || system == QLocale::Persian;
    }
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void WindowAppearance::showFontDialog()
{
    QPointer<QFontDialog> dialog = new QFontDialog(window);
    dialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Editor and Results Font"));
    dialog->setOptions({});
    ResultDisplay *display = panes->currentDisplay();
    FontDialogStyles::install(dialog, display ? display->font() : window->font());
    const int result = dialog->exec();
    if (!dialog)
        return;
    const QFont chosen = dialog->selectedFont();
    delete dialog;
    if (result == QDialog::Accepted)
        applyDisplayFont(chosen);
}
