#include "linememo.h"

#include <cstring>
#include <type_traits>
#include <vector>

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
    // Room for a line's answers is kept from one line to the next.
    std::vector<Kept> kept;
};

thread_local Memo memo;

// The contexts are equal. A context kept for a line is mostly asked for
// again as an unchanged copy: equal bytes settle that at once (they mean
// equal fields), any other pair is compared field by field.
bool sameContext(const EvalContext &a, const EvalContext &b)
{
    static_assert(std::is_trivially_copyable_v<EvalContext>);
    return std::memcmp(&a, &b, sizeof(EvalContext)) == 0 || a == b;
}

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
    const Memo &m = memo;
    if (m.depth == 0)
        return nullptr;
    const QStringView wanted(input);
    for (const Kept &k : m.kept) {
        if (k.kind == kind && k.evaluator == evaluator && QStringView(k.input) == wanted
            && sameContext(k.context, context))
            return &k.answer;
    }
    return nullptr;
}

void keep(Kind kind, const QString &input, const EvalContext &context, const Evaluator *evaluator,
          const QString &answer)
{
    Memo &m = memo;
    if (m.depth == 0)
        return;
    if (m.kept.capacity() == 0)
        m.kept.reserve(16);
    m.kept.push_back(Kept{kind, input, context, evaluator, answer});
}

} // namespace LineMemo
