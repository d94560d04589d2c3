/*
 * Answers which completion names continue a typed prefix, as positions into one sorted list.
 * prepare() sorts the names and drops the last answer; narrow() then filters that answer when the
 * prefix grew, or else looks the prefix up by bisection. Both ways must give the same ascending
 * positions, so the sort order, the bisection's comparison and completionNameMatches() have to
 * stay in step.
 */
#include "completioncandidates.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr QChar MicroSign(0x00B5);

// The order of the list's rows: name, then group.
bool comesBefore(const CompletionName &a, const CompletionName &b)
{
    const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
    if (byName != 0)
        return byName < 0;
    return int(a.source) < int(b.source);
}

} // namespace

bool completionNameMatches(const QString &name, const QString &prefix, bool microUnits)
{
    if (name.startsWith(prefix))
        return true;
    // Prefix "um" matches "µm": the first characters are paired off, then "m" is compared with
    // "m".
    return microUnits && prefix.startsWith(u'u') && name.startsWith(MicroSign)
           && QStringView(name).mid(1).startsWith(QStringView(prefix).mid(1));
}

void CompletionCandidates::prepare(const CompletionSourceKey &key, QList<CompletionName> sourceNames,
                                   bool micro)
{
    names = std::move(sourceNames);
    std::stable_sort(names.begin(), names.end(), comesBefore);
    preparedKey = key;
    prepared = true;
    microUnits = micro;
    // A null prefix marks that no answer is kept, so narrow() cannot filter positions that belong
    // to the old names.
    lastPrefix = QString();
    lastAnswer.clear();
}

void CompletionCandidates::clear()
{
    names.clear();
    preparedKey = CompletionSourceKey();
    prepared = false;
    microUnits = false;
    lastPrefix = QString();
    lastAnswer.clear();
}

void CompletionCandidates::appendStartingWith(const QString &start, QList<qsizetype> *positions) const
{
    Q_ASSERT(positions && !start.isEmpty());
    // The names that start with start follow the first name not below it.
    const auto first = std::lower_bound(names.cbegin(), names.cend(), start,
                                        [](const CompletionName &entry, const QString &key) {
                                            // Has to compare as comesBefore() does, or the
                                            // bisection would search a list that is unsorted for
                                            // it.
                                            return QString::compare(entry.name, key, Qt::CaseSensitive) < 0;
                                        });
    // With cos, sin, sinh, tan and start "sin" this appends 1 and 2, then stops at tan.
    for (auto it = first; it != names.cend() && it->name.startsWith(start); ++it)
        positions->append(it - names.cbegin());
}

const QList<qsizetype> &CompletionCandidates::narrow(const QString &prefix)
{
    if (prefix.isEmpty()) {
        // Every name continues the empty prefix.
        lastAnswer.resize(names.size());
        std::iota(lastAnswer.begin(), lastAnswer.end(), qsizetype(0));
    } else if (!lastPrefix.isNull() && prefix.startsWith(lastPrefix)) {
        // The next key narrows the last answer.
        lastAnswer.removeIf([&](qsizetype position) {
            return !completionNameMatches(names.at(position).name, prefix, microUnits);
        });
    } else {
        lastAnswer.clear();
        appendStartingWith(prefix, &lastAnswer);
        // The micro spellings sort after every name that starts with "u".
        if (microUnits && prefix.startsWith(u'u'))
            appendStartingWith(MicroSign + prefix.mid(1), &lastAnswer);
    }
    lastPrefix = prefix;
    // The reference is to the member, so the next narrow(), prepare() or clear() changes what the
    // caller sees.
    return lastAnswer;
}
