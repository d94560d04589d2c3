// A translator that marks every text of one translation context with "T:",
// so that a test can tell translated texts from fixed ones.
#pragma once

#include <QByteArray>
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
