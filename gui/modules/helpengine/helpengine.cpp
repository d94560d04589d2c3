// The help engine module: HelpCollectionOpener on Qt Help's
// QHelpEngineCore, loaded by the program when the manual is first used.
// It links Qt Help (and through it the SQLite driver of Qt Sql), which the
// program itself does not.
#include "shell/helpcollection.h"

#include <QHelpEngineCore>
#include <QHelpFilterEngine>
#include <QHelpLink>
#include <QPointer>
#include <QtPlugin>

namespace {

// An open collection: owns its engine (a child of the object the opener was
// given), which goes with it.
class QtHelpCollection final : public HelpCollection
{
public:
    QtHelpCollection(const QString &collectionFile, QObject *engineParent)
        : engine(new QHelpEngineCore(collectionFile, engineParent))
    {
        engine->setupData();
        const QStringList filters = engine->filterEngine()->filters();
        if (!filters.isEmpty())
            engine->filterEngine()->setActiveFilter(filters.first());
    }
    ~QtHelpCollection() override { delete engine.data(); }

    QString collectionFile() const override { return engine->collectionFile(); }

    QUrl firstDocumentForKeyword(const QString &keyword) override
    {
        const QList<QHelpLink> links = engine->documentsForKeyword(keyword);
        return links.isEmpty() ? QUrl() : links.first().url;
    }

    QUrl firstDocumentForIdentifier(const QString &identifier) override
    {
        const QList<QHelpLink> links = engine->documentsForIdentifier(identifier);
        return links.isEmpty() ? QUrl() : links.first().url;
    }

    QByteArray fileData(const QUrl &url) override { return engine->fileData(url); }

    QObject *engineObject() const override { return engine.data(); }

private:
    // Guarded: the engine's parent may delete it first.
    QPointer<QHelpEngineCore> engine;
};

} // namespace

class HelpEngineModule : public QObject, public HelpCollectionOpener
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuarkHelpCollectionOpener_iid)
    Q_INTERFACES(HelpCollectionOpener)

public:
    std::unique_ptr<HelpCollection> openCollection(const QString &collectionFile, QObject *engineParent) override
    {
        return std::make_unique<QtHelpCollection>(collectionFile, engineParent);
    }
};

#include "helpengine.moc"
