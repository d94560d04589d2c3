// The manual's help engine as the window layer sees it: an open help
// collection that answers the look-ups the manual needs, made by the help
// engine module (a shared library loaded on the manual's first use, see
// programmodules.h), so that the program links no help or database library.
//
// Both classes are plain interfaces, declared only in this header: the
// module implements them without linking the window layer, and the window
// layer reaches them through the module's root object (qobject_cast to
// HelpCollectionOpener).
//
// Invariants: a HelpCollection owns its engine; the engine is a child of
// the object named when the collection was opened and goes with the
// collection. Errors: an engine on a missing or unreadable collection
// lists no documents, so the answers are empty URLs and byte arrays.
// Nothing throws. GUI thread only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class HelpCollection
{
public:
    virtual ~HelpCollection() = default;

    // The collection file the engine reads.
    virtual QString collectionFile() const = 0;
    // The first document listed for keyword, or an empty URL.
    virtual QUrl firstDocumentForKeyword(const QString &keyword) = 0;
    // The first document listed for the help identifier, or an empty URL.
    virtual QUrl firstDocumentForIdentifier(const QString &identifier) = 0;
    // The bytes behind a "qthelp" URL (empty when the collection has none).
    virtual QByteArray fileData(const QUrl &url) = 0;
    // The engine object itself, for code that reads its internals.
    virtual QObject *engineObject() const = 0;
};

class HelpCollectionOpener
{
public:
    virtual ~HelpCollectionOpener() = default;

    // Opens collectionFile with an engine that is a child of engineParent,
    // its first custom filter (if any) made the active one.
    virtual std::unique_ptr<HelpCollection> openCollection(const QString &collectionFile, QObject *engineParent) = 0;
};

#define QuarkHelpCollectionOpener_iid "org.quarkulator.HelpCollectionOpener/1"
Q_DECLARE_INTERFACE(HelpCollectionOpener, QuarkHelpCollectionOpener_iid)
