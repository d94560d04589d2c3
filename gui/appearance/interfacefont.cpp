/*
 * Puts one font family over the application's fonts to suit the interface language. A language
 * code leads to a script, the script to a family name, and the name counts only if the family
 * check accepts it. applyLanguageFont compares it with the family in force, records the new one
 * and passes it to applyApplicationFont, which either lays it over the current fonts or brings the
 * saved ones back. Both work on the one state object behind uiFontState, and widgets are told by
 * an event after the fonts have changed.
 */
#include "interfacefont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

namespace {

FontFamilyCheck &familyCheck()
{
    // Null stands for the font database's own check, which hasFamily then uses.
    static FontFamilyCheck check = nullptr;
    return check;
}

bool hasFamily(const QString &family)
{
    if (FontFamilyCheck check = familyCheck())
        return check(family);
    return QFontDatabase::hasFamily(family);
}

// The font with its family list replaced by the one family.
QFont withFamily(QFont font, const QString &family)
{
    font.setFamilies({family});
    return font;
}

} // namespace

UiFontState &uiFontState()
{
    static UiFontState state;
    return state;
}

const QList<QByteArray> &fontWidgetClassNames()
{
    static const QList<QByteArray> names = {
        "QAbstractItemView", "QCheckBox",   "QComboLineEdit", "QComboMenuItem", "QDockWidgetTitle",
        "QHeaderView",       "QLabel",      "QListBox",       "QListView",      "QMdiSubWindowTitleBar",
        "QMenu",             "QMenuBar",    "QMenuItem",      "QMessageBox",    "QPushButton",
        "QRadioButton",      "QSmallFont",  "QStatusBar",     "QTipLabel",      "QTitleBar",
        "QToolButton",
    };
    return names;
}

QString uiFontFamilyForScript(QLocale::Script script)
{
    switch (script) {
    case QLocale::BanglaScript:
    case QLocale::DevanagariScript:
    case QLocale::GujaratiScript:
    case QLocale::GurmukhiScript:
    case QLocale::KannadaScript:
    case QLocale::MalayalamScript:
    case QLocale::OdiaScript:
    case QLocale::SinhalaScript:
    case QLocale::TamilScript:
    case QLocale::TeluguScript:
        return QStringLiteral("Nirmala UI");
    case QLocale::JapaneseScript:
        return QStringLiteral("Yu Gothic UI");
    case QLocale::KoreanScript:
        return QStringLiteral("Malgun Gothic");
    case QLocale::SimplifiedHanScript:
        return QStringLiteral("Microsoft YaHei UI");
    case QLocale::TraditionalHanScript:
        return QStringLiteral("Microsoft JhengHei UI");
    case QLocale::ThaiScript:
        return QStringLiteral("Leelawadee UI");
    default:
        return {};
    }
}

QString uiFontFamilyForLanguage(const QString &code)
{
    // With "C" the default locale's name is used, say "ja_JP", whose Japanese script leads to "Yu
    // Gothic UI". A code such as "zh_TW" goes in directly and leads to "Microsoft JhengHei UI".
    const QString name = code == u"C" ? QLocale().name() : code;
    const QString family = uiFontFamilyForScript(QLocale(name).script());
    return !family.isEmpty() && hasFamily(family) ? family : QString();
}

void setFontFamilyCheck(FontFamilyCheck check)
{
    familyCheck() = check;
}

void applyLanguageFont(const QString &code)
{
    const QString family = uiFontFamilyForLanguage(code);
    UiFontState &state = uiFontState();
    // The recorded family starts empty, so a first language without a family of its own ends here
    // and touches no font.
    if (family == state.family)
        return;
    state.family = family;
    applyApplicationFont(family);
}

void applyApplicationFont(const QString &family)
{
    UiFontState &state = uiFontState();
    if (family.isEmpty()) {
        // Nothing saved means that no family was laid over the fonts, so there is nothing to give
        // back.
        if (!state.saved)
            return;
        QApplication::setFont(state.applicationFont);
        for (const auto &[className, font] : std::as_const(state.classFonts))
            QApplication::setFont(font, className.constData());
        // With the flag cleared, the next change saves the fonts in force at that time.
        state.saved = false;
        state.classFonts.clear();
        repolishAllWidgets();
        return;
    }

    // The class fonts that differ from the application font are the ones
    // the platform or the program set on purpose.
    const QFont applicationFont = QApplication::font();
    // Collected before any font is set, because the class fonts can no longer be read afterwards.
    QList<std::pair<QByteArray, QFont>> kept;
    for (const QByteArray &className : fontWidgetClassNames()) {
        const QFont font = QApplication::font(className.constData());
        if (font != applicationFont)
            kept.append({className, font});
    }
    // On a change from one family straight to another the saved fonts stay the original ones,
    // while the kept fonts are those in force now. Only their family is replaced, so sizes and
    // weights carry over.
    if (!state.saved) {
        state.saved = true;
        state.applicationFont = applicationFont;
        state.classFonts = kept;
    }
    // The application font first: setting it forgets the class fonts.
    QApplication::setFont(withFamily(applicationFont, family));
    for (const auto &[className, font] : std::as_const(kept))
        QApplication::setFont(withFamily(font, family), className.constData());
    repolishAllWidgets();
}

void reapplyInterfaceFont()
{
    // Goes past applyLanguageFont, which would return at once for a family already recorded.
    const QString family = uiFontState().family;
    if (!family.isEmpty())
        applyApplicationFont(family);
}

void repolishAllWidgets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // sendEvent delivers at once and takes no ownership, so an event on the stack is enough.
        QEvent change(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &change);
    }
}
