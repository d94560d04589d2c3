// The file dialog in the interface language; see filedialoglocale.h.
#include "filedialoglocale.h"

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
            const QString comment = mimeComment(QMimeDatabase().mimeTypeForFile(info).name(), locale);
            if (!comment.isEmpty())
                return comment;
        }
        return QFileIconProvider::type(info);
    }

private:
    const QLocale locale;
};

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

void adapt(QFileDialog *dialog)
{
    Q_ASSERT(dialog);
    const QLocale locale = interfaceLocale();
    if (!differsFromSystem(locale, QLocale::system()))
        return;
    auto provider = std::make_unique<LocaleIconProvider>(locale);
    if (const QAbstractFileIconProvider *current = dialog->iconProvider())
        provider->setOptions(current->options());
    dialog->setIconProvider(provider.get());
    new IconProviderOwner(std::move(provider), dialog);
    // A native dialog ignores the proxy model (and deletes nothing): it is
    // parented to the dialog either way.
    dialog->setProxyModel(new LocaleFileModel(locale, dialog));
}

QString mimeCommentIn(const QByteArray &xml, const QLocale &locale)
{
    QHash<QString, QString> comments; // by language; "" the comment without one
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
    // The interface languages run from the most specific ("pt-Latn-BR",
    // "pt-BR") on, and the database names a language with '_' ("pt_BR"):
    // every name as it stands first, then the languages alone ("pt").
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
    return comments.value(QString());
}

QString mimeComment(const QString &mimeName, const QLocale &locale)
{
    static QHash<QString, QString> cache; // by the locale's languages and the type
    const QString key = locale.uiLanguages().join(u',') + u' ' + mimeName;
    const auto cached = cache.constFind(key);
    if (cached != cache.constEnd())
        return *cached;
    QString comment;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("mime/") + mimeName + QStringLiteral(".xml"));
    QFile file(path);
    if (!mimeName.isEmpty() && !path.isEmpty() && file.open(QIODevice::ReadOnly))
        comment = mimeCommentIn(file.readAll(), locale);
    cache.insert(key, comment);
    return comment;
}

} // namespace FileDialogLocale
