// The catalogue of physical and astronomical constants.
//
// One process-wide instance, made on first use and deleted with the
// application. Each record has a translated name, a unit text (may be empty)
// and a decimal value text; `list` gives them in catalogue order. No record
// is registered, so the list is empty, and every reader copes with an empty
// list.
// GUI thread only; nothing here fails.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Constants : public QObject
{
    Q_OBJECT
public:
    struct Constant {
        QString name;
        QString unit;
        QString value;
    };

    static Constants *instance();
    const QList<Constant> &list() const { return records; }

private:
    Constants();
    QList<Constant> records;
};
