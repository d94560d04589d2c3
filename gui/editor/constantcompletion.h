// The controller of the editor's constant search popup.
//
// A ConstantCompletion exists only while its popup is open: the editor
// creates it when the search opens and deletes it (deferred) when a constant
// was delivered or the search was cancelled. It reports the delivered text,
// the cancellation and every change of the popup's visibility.
//
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include <QObject>
#include <QString>

class ConstantCompletion : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void selectedCompletion(const QString &text);
    void canceledCompletion();
    void visibilityChanged();
};
