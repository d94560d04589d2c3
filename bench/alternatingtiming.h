// Timing of two sides of one operation alternately, for the side-by-side
// benchmarks (ours beside a peer library). The two sides run in batches over
// many rounds, the order inside each round drawn at random, so that a change
// of machine load or clock touches both alike; the caller reports minimum and
// median of the per-call times. Error discipline: none (timing only).
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

// The median of the values (the mean of the middle two for an even count).
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Nanoseconds per call of fn over a batch of count calls.
inline double timeBatch(const std::function<void()> &fn, int count)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / count;
}

// Batch size (a power of two, at most maximumCount) that makes one batch of
// fn last about batchNanoseconds.
inline int batchFor(const std::function<void()> &fn, double batchNanoseconds, int maximumCount)
{
    int count = 1;
    for (;;) {
        const double ns = timeBatch(fn, count) * count;
        if (ns > batchNanoseconds || count > maximumCount)
            return count;
        count *= 2;
    }
}

// Per-call times of each side, one value per round.
struct AlternatingTimes
{
    std::vector<double> ours;
    std::vector<double> theirs;
};

// Times ours and theirs (which may be empty: then ours alone) over rounds
// rounds, each side's batch sized to about batchNanoseconds.
inline AlternatingTimes timeAlternating(const std::function<void()> &ours, const std::function<void()> &theirs,
                                        int rounds, double batchNanoseconds, int maximumCount)
{
    std::mt19937 order(12345);
    const int nOurs = batchFor(ours, batchNanoseconds, maximumCount);
    const int nTheirs = theirs ? batchFor(theirs, batchNanoseconds, maximumCount) : 0;
    AlternatingTimes times;
    for (int round = 0; round < rounds; ++round) {
        const bool oursFirst = !theirs || (order() & 1u);
        if (oursFirst)
            times.ours.push_back(timeBatch(ours, nOurs));
        if (theirs)
            times.theirs.push_back(timeBatch(theirs, nTheirs));
        if (!oursFirst)
            times.ours.push_back(timeBatch(ours, nOurs));
    }
    return times;
}
