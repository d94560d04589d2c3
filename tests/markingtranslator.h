// Translators for tests: one that marks every text of one translation
// context with "T:", so that a test can tell translated texts from fixed
// ones; one that wraps every text and records what it is asked for; one
// that only records what it is asked for.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QByteArray &context)
        : context(context)
    {
    }

    QString translate(const char *sourceContext, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (context != sourceContext || !sourceText)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray context;
};

// A translator that wraps every text of every context in "⟦" and "⟧" and
// records each (context, source text) it is asked for, so that a test can
// find texts shown without a translation and texts translated under a
// context or source that no catalogue holds.
class WrappingTranslator : public QTranslator
{
public:
    struct Request {
        QByteArray context;
        QByteArray source;
        bool operator==(const Request &other) const = default;
    };

    static QString wrap(const QString &text) { return QStringLiteral(u"\u27E6") + text + QStringLiteral(u"\u27E7"); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || !sourceText || !*sourceText)
            return QString();
        const Request request{QByteArray(context), QByteArray(sourceText)};
        if (!asked.contains(request))
            asked.append(request);
        return wrap(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

    // Every request so far, each once, in the order first asked.
    const QList<Request> &requests() const { return asked; }

private:
    mutable QList<Request> asked;
};

// A translator that gives no text and records each text it is asked for,
// with its disambiguation: installed last, it is asked first and leaves
// every text to the catalogues installed before it.
class RecordingTranslator : public QTranslator
{
public:
    struct Request {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        bool operator==(const Request &other) const = default;
    };

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n);
        if (!context || !sourceText || !*sourceText)
            return QString();
        const Request request{QByteArray(context), QByteArray(sourceText), QByteArray(disambiguation)};
        if (!asked.contains(request))
            asked.append(request);
        return QString();
    }
    bool isEmpty() const override { return false; }

    // Every request so far, each once, in the order first asked.
    const QList<Request> &requests() const { return asked; }

private:
    mutable QList<Request> asked;
};
