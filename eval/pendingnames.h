// The names of function calls that wait for their arguments while compiled
// code is run or rendered, keyed by the height of the value stack right after
// the name was pushed.
//
// Invariant: at most one name per height. A line holds few waiting calls, so
// the names sit in a short list searched from the front.
//
// Error discipline: nothing here fails; take() answers false and at() an
// empty name for a height without a name.
#pragma once

#include <QString>
#include <QVarLengthArray>

#include <utility>

class PendingNames
{
public:
    // The name waiting at height; one already there is replaced.
    void set(int height, const QString &name)
    {
        for (auto &entry : m_entries) {
            if (entry.first == height) {
                entry.second = name;
                return;
            }
        }
        m_entries.append({height, name});
    }

    // The name waiting at height, removed into *name; false when there is none.
    bool take(int height, QString *name)
    {
        Q_ASSERT(name);
        for (qsizetype k = 0; k < m_entries.size(); ++k) {
            if (m_entries.at(k).first == height) {
                *name = std::move(m_entries[k].second);
                m_entries.remove(k);
                return true;
            }
        }
        return false;
    }

    // The name waiting at height; empty when there is none.
    QString at(int height) const
    {
        for (const auto &entry : m_entries) {
            if (entry.first == height)
                return entry.second;
        }
        return QString();
    }

    // Whether a name waiting at a height of at most position passes test.
    bool any(int position, bool (*test)(const QString &)) const
    {
        Q_ASSERT(test);
        for (const auto &entry : m_entries) {
            if (entry.first <= position && test(entry.second))
                return true;
        }
        return false;
    }

private:
    QVarLengthArray<std::pair<int, QString>, 4> m_entries;
};
