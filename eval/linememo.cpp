#include "linememo.h"

#include <QList>

namespace {

struct Kept
{
    LineMemo::Kind kind;
    QString input;
    EvalContext context;
    const Evaluator *evaluator;
    QString answer;
};

// The memo of the open scope on this thread; depth 0 means none is open.
struct Memo
{
    int depth = 0;
    QList<Kept> kept;
};

thread_local Memo memo;

} // namespace

LineMemoScope::LineMemoScope()
    : outermost(memo.depth == 0)
{
    ++memo.depth;
}

LineMemoScope::~LineMemoScope()
{
    Q_ASSERT(memo.depth > 0);
    --memo.depth;
    if (outermost)
        memo.kept.clear();
}

namespace LineMemo {

bool isOpen()
{
    return memo.depth > 0;
}

const QString *find(Kind kind, const QString &input, const EvalContext &context, const Evaluator *evaluator)
{
    if (memo.depth == 0)
        return nullptr;
    for (const Kept &k : std::as_const(memo.kept)) {
        if (k.kind == kind && k.evaluator == evaluator && k.input.size() == input.size() && k.input == input
            && k.context == context)
            return &k.answer;
    }
    return nullptr;
}

void keep(Kind kind, const QString &input, const EvalContext &context, const Evaluator *evaluator,
          const QString &answer)
{
    if (memo.depth == 0)
        return;
    memo.kept.append(Kept{kind, input, context, evaluator, answer});
}

} // namespace LineMemo
