// The interface catalogues; see catalogues.h.
#include "catalogues.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Catalogues {

QString ownFolder()
{
    return QStringLiteral(":/locale/");
}

QString qtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString qtPrefix()
{
    return QStringLiteral("qtbase_");
}

QString qtTextsFolder()
{
    return QStringLiteral(":/locale/qt/");
}

QString qtTextsPrefix()
{
    return QStringLiteral("qt_");
}

bool load(QTranslator &translator, const QString &code, const QString &folder, const QString &prefix)
{
    const QString name = code == u"C" ? QLocale().name() : code;
    const QLocale locale(name);
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    // The catalogue named exactly by the code comes first: the locale's own
    // search tries the language alone before the territory ("es_ES" would
    // find the Latin American "es" before "es_ES").
    const QString exact = base + prefix + name + QStringLiteral(".qm");
    if (QFile::exists(exact) && translator.load(exact))
        return true;
    // Qt's search: base + prefix + each interface language of the locale,
    // each also shortened at its last '_'.
    if (translator.load(locale, prefix, QString(), base))
        return true;
    // Portuguese outside Brazil and Portugal reads the catalogue of Portugal.
    if (locale.language() == QLocale::Portuguese && locale.territory() != QLocale::Brazil
        && locale.territory() != QLocale::Portugal
        && translator.load(QLocale(QLocale::Portuguese, QLocale::Portugal), prefix, QString(), base))
        return true;
    // The language alone; when that fails too the translator stays empty.
    return translator.load(QLocale(locale.language()), prefix, QString(), base);
}

} // namespace Catalogues
