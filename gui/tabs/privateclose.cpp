// Closing private sessions: the question before calculations are lost.
#include "privateclose.h"

#include "session.h"
#include "sessioncontent.h"

#include <QCoreApplication>
#include <QMessageBox>

bool confirmPrivateSessionsClose(QWidget *parent, const QList<Session *> &sessions)
{
    for (Session *session : sessions) {
        // The content test comes last because it can run a deferred load, which null and regular
        // sessions are thus spared.
        if (!session || !session->isPrivate || !sessionHasContent(session))
            continue;
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QObject", "Close Private Session"),
                        QCoreApplication::translate("QObject",
                                                    "Close the private session \"%1\"? Its calculations cannot be "
                                                    "recovered.")
                            .arg(session->name),
                        QMessageBox::Close | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        // Any answer but Close ends the loop, so later sessions are not asked about. Nothing is
        // closed here: if the first of two is agreed to and the second refused, the caller gets
        // one false for both.
        if (box.clickedButton() != box.button(QMessageBox::Close))
            return false;
    }
    return true;
}
