// The manual: a compiled Qt help collection in the resources, one pair of
// files per language (":/manual/manual-<language>.qhc" and ".qch"), served
// to the manual window.
//
// ManualServer, one per process, copies the pair for the interface language
// into the cache folder (each file replaced whole or not at all), opens it with a help engine and answers three
// questions: the start page (keyword "Quarkulator"), the page of a help
// topic ("constant.<name>" before "function.<name>") and the bytes behind a
// "qthelp" URL. Every answer first follows the settings language, so the
// manual always matches the interface.
//
// The help engine comes from the help engine module (helpcollection.h),
// loaded with the first answer, so that nothing of it is loaded before the
// manual is used.
//
// Invariants: at most one help engine exists; the previous one is deleted
// before the next language is deployed. A language without a manual falls
// back through the locale's interface languages to "en_US".
//
// Errors: copy and permission failures are not reported; an engine on a
// missing collection lists no documents, so answers are empty URLs and
// empty byte arrays. A help engine module that cannot be loaded gives the
// same empty answers, with isAvailable() false and the reason in
// unavailableReason(), until the next language change. GUI thread only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class HelpCollection;

class ManualServer : public QObject
{
    Q_OBJECT
public:
    // The one server, made on first use; deleted by an application post
    // routine.
    static ManualServer *instance();

    // Both files of the language's manual are in the resources.
    static bool isLanguageAvailable(const QString &language);
    // The manual language for a settings language: the language itself (or
    // the system locale's for "C") when it has a manual, else the first of
    // the locale's interface languages that has one, else "en_US".
    static QString manualLanguageFor(const QString &settingsLanguage);

    // Copies the manual for the settings language into the cache folder
    // and returns the path of its collection file.
    QString deployManual();
    QUrl homeUrl();
    QUrl urlForTopic(const QString &identifier);
    QByteArray fileData(const QUrl &url);

    // The settings language the current engine was made for (empty before
    // the first deployment).
    QString deployedLanguageSetting() const { return deployedLanguage; }
    // The current engine object (null before the first deployment and
    // while the help engine module cannot be loaded).
    QObject *helpEngine() const;
    // Whether the manual can be read: true before the first deployment,
    // then whether the help engine module gave an engine.
    bool isAvailable() const { return !deployed || collection != nullptr; }
    // Why the manual cannot be read, for the log (empty while it can).
    QString unavailableReason() const { return loadError; }
    // The module that makes the engine (ProgramModules::helpEngine); only
    // tests name another, looked for in the same folders. The next answer
    // deploys afresh.
    void setHelpModule(const QString &baseName);

public slots:
    // Rebuilds the engine when the settings language has changed.
    void ensureCorrectLanguage();
    // ensureCorrectLanguage, once the manual has been used: a language
    // change alone loads nothing.
    void followLanguage();

private:
    ManualServer();
    ~ManualServer() override;
    static void destroyInstance();

    std::unique_ptr<HelpCollection> collection;
    QString deployedLanguage;
    bool deployed = false;
    QString helpModule;
    QString loadError;
};
