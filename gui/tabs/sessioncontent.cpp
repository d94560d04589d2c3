// What a session holds, as the tab commands judge it.
#include "sessioncontent.h"

#include "evaluator.h"
#include "session.h"

#include <algorithm>

bool sessionHasContent(Session *session)
{
    if (!session)
        return false;
    // History alone settles the answer, so a session that has some is not loaded just for this
    // question.
    if (session->historySize() > 0)
        return true;
    // The load has to precede the reading of the definitions below, or those it brings in would be
    // missed.
    if (session->hasDeferredLoader())
        session->performDeferredLoad();
    // Built-in variables never count, nor the global definitions that every
    // session of the window receives.
    const Evaluator *evaluator = session->evaluator.get();
    if (!evaluator)
        return false;
    for (const Variable &v : evaluator->definitions().variables())
        if (v.type == Variable::UserDefined && !evaluator->definitions().isGlobalVariable(v.identifier))
            return true;
    for (const UserFunction &f : evaluator->definitions().userFunctions())
        if (!evaluator->definitions().isGlobalUserFunction(f.name))
            return true;
    for (const UserUnit &u : evaluator->definitions().userUnits())
        if (!evaluator->definitions().isGlobalUserUnit(u.name))
            return true;
    return false;
}

bool isSessionEmpty(Session *session)
{
    // The private flag is tested first, so asking about a private session never triggers its
    // deferred load.
    return session && !session->isPrivate && !sessionHasContent(session);
}

QString tabAfterClose(const QStringList &names, const QString &closing)
{
    QStringList sorted = names;
    // The stable sort keeps names that differ only in case in their tab order, which makes the
    // result predictable.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    const qsizetype d = sorted.indexOf(closing);
    // With tabs b, A, c the sorted order is A, b, c: closing A gives index 1, b, and closing c
    // steps back from 2 to 1, also b. A name that is not listed has d = -1, which is raised to 0,
    // the first sorted name.
    const qsizetype next = d >= 0 && d + 1 < sorted.size() ? d + 1 : std::max<qsizetype>(d - 1, 0);
    return next < sorted.size() ? sorted.at(next) : QString();
}
