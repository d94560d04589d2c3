// The file dialog in the interface language; see filedialoglocale.h.
#include "filedialoglocale.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <memory>
#include <utility>

namespace FileDialogLocale {

namespace {

// The columns of Qt's file system model.
constexpr int SizeColumn = 1;
constexpr int DateModifiedColumn = 3;

// The recorded interface language code; "C" until a window applies one.
QString &recordedLanguage()
{
    static QString code = QStringLiteral("C");
    return code;
}

// The language of a locale, the C locale's counted as English.
QLocale::Language spokenLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale::English : locale.language();
}

// The file system model's sizes and dates written in one locale; every
// other text is the model's own.
class LocaleFileModel : public QIdentityProxyModel
{
public:
    LocaleFileModel(const QLocale &locale, QObject *parent)
        : QIdentityProxyModel(parent),
          locale(locale)
    {
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        QVariant shown = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || (index.column() != SizeColumn && index.column() != DateModifiedColumn))
            return shown;
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // A folder's size is empty, and so is a row whose details are not
        // read yet: both stay as the model has them.
        if (!files || shown.toString().isEmpty())
            return shown;
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn)
            return locale.formattedDataSize(files->size(source));
        return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    }

private:
    const QLocale locale;
};

// Qt's icons and names, but a file's type named in one locale's language.
class LocaleIconProvider : public QFileIconProvider
{
public:
    explicit LocaleIconProvider(const QLocale &locale)
        : locale(locale)
    {
    }

    QString type(const QFileInfo &info) const override
    {
        if (info.isFile()) {
            const QString name = typeName(QMimeDatabase().mimeTypeForFile(info).name(), locale);
            if (!name.isEmpty())
                return name;
        }
        return QFileIconProvider::type(info);
    }

private:
    const QLocale locale;
};

// The file types the program's dialogs offer (session and theme files, the
// exported histories), by MIME type, with the program's own names for them.
struct OwnType {
    const char *mimeName;
    const char *name;
};
constexpr OwnType OwnTypes[] = {
    {"application/json", QT_TRANSLATE_NOOP("FileDialogLocale", "JSON document")},
    {"text/plain", QT_TRANSLATE_NOOP("FileDialogLocale", "plain text document")},
    {"text/html", QT_TRANSLATE_NOOP("FileDialogLocale", "HTML document")},
};

// The comments of a shared MIME database type file by language; the one
// without a language under "".
QHash<QString, QString> commentsOf(const QByteArray &xml)
{
    QHash<QString, QString> comments;
    QXmlStreamReader reader(xml);
    while (reader.readNextStartElement()) {
        if (reader.name() != u"mime-type") {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() == u"comment") {
                const QString language = reader.attributes().value(QStringLiteral("xml:lang")).toString();
                comments.insert(language, reader.readElementText());
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    return comments;
}

// The comment in the locale's language: the first of its interface
// languages that has one, every name as it stands first ("pt-Latn-BR" read
// as the database's "pt_Latn_BR", then "pt_BR"), then the languages alone
// ("pt"); empty when the language has none.
QString commentInLanguage(const QHash<QString, QString> &comments, const QLocale &locale)
{
    QStringList names = locale.uiLanguages();
    for (QString &name : names)
        name.replace(u'-', u'_');
    for (const bool languageAlone : {false, true}) {
        for (const QString &name : std::as_const(names)) {
            const QString comment = comments.value(languageAlone ? name.section(u'_', 0, 0) : name);
            if (!comment.isEmpty())
                return comment;
        }
    }
    return QString();
}

// The comments of the MIME type's file, the first "mime/<name>.xml" of the
// generic data folders; none when there is no such file. Read once per type.
const QHash<QString, QString> &typeFileComments(const QString &mimeName)
{
    static QHash<QString, QHash<QString, QString>> cache; // by the type
    const auto cached = cache.constFind(mimeName);
    if (cached != cache.constEnd())
        return *cached;
    QHash<QString, QString> comments;
    const QString path = mimeName.isEmpty()
                             ? QString()
                             : QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                      QStringLiteral("mime/") + mimeName + QStringLiteral(".xml"));
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        comments = commentsOf(file.readAll());
    return *cache.insert(mimeName, comments);
}

// Keeps a dialog's icon provider as long as the dialog: a child made after
// the dialog's file system model, it is deleted after the model.
class IconProviderOwner : public QObject
{
public:
    IconProviderOwner(std::unique_ptr<QAbstractFileIconProvider> provider, QObject *parent)
        : QObject(parent),
          provider(std::move(provider))
    {
    }

private:
    std::unique_ptr<QAbstractFileIconProvider> provider;
};

} // namespace

void setInterfaceLanguage(const QString &code)
{
    recordedLanguage() = code;
}

QLocale interfaceLocale()
{
    const QString &code = recordedLanguage();
    return code == u"C" ? QLocale() : QLocale(code);
}

bool differsFromSystem(const QLocale &interface, const QLocale &system)
{
    if (spokenLanguage(interface) != spokenLanguage(system))
        return true;
    return interface.language() != QLocale::C && system.language() != QLocale::C
           && interface.script() != system.script();
}

void adapt(QFileDialog *dialog, const QLocale &system)
{
    Q_ASSERT(dialog);
    const QLocale locale = interfaceLocale();
    auto provider = std::make_unique<LocaleIconProvider>(locale);
    if (const QAbstractFileIconProvider *current = dialog->iconProvider())
        provider->setOptions(current->options());
    dialog->setIconProvider(provider.get());
    new IconProviderOwner(std::move(provider), dialog);
    if (!differsFromSystem(locale, system))
        return;
    // A native dialog ignores the proxy model (and deletes nothing): it is
    // parented to the dialog either way.
    dialog->setProxyModel(new LocaleFileModel(locale, dialog));
}

QString mimeCommentIn(const QByteArray &xml, const QLocale &locale)
{
    const QHash<QString, QString> comments = commentsOf(xml);
    const QString comment = commentInLanguage(comments, locale);
    return comment.isEmpty() ? comments.value(QString()) : comment;
}

QString ownTypeName(const QString &mimeName)
{
    for (const OwnType &type : OwnTypes)
        if (mimeName == QLatin1String(type.mimeName))
            return QCoreApplication::translate("FileDialogLocale", type.name);
    return QString();
}

QString typeName(const QString &mimeName, const QLocale &locale)
{
    const QHash<QString, QString> &comments = typeFileComments(mimeName);
    QString name = commentInLanguage(comments, locale);
    if (name.isEmpty())
        name = ownTypeName(mimeName);
    if (name.isEmpty())
        name = comments.value(QString());
    return name;
}

} // namespace FileDialogLocale
