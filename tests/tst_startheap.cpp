// The start's heap population: the main arena grows to the size asked for
// (reserveStartHeap), its pages are mapped in on a thread of their own
// (StartupHeapPopulation, as main does it), and the allocations that follow
// write into them without a page fault each (the kernel's count of minor
// faults, read before and after, is the measure). A second reservation does
// nothing. The population of a span a run of pages at a time
// (populateHeapSpan) is tested on a mapping of its own, from another thread
// while the span is written. Where the allocator is not glibc's own (a
// sanitizer build) or the kernel cannot populate pages, the cases are
// skipped, saying why.
#include "startup.h"
#include "testhelper.h"

#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The minor page faults of this process so far.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Why populating cannot work in this process; empty when it can.
QString populationUnavailable()
{
#if !defined(__GLIBC__) || !defined(MADV_POPULATE_WRITE)
    return QStringLiteral("the allocator is not glibc's or the headers know no MADV_POPULATE_WRITE");
#else
    const long page = sysconf(_SC_PAGESIZE);
    void *probe = mmap(nullptr, size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return QStringLiteral("no page could be mapped");
    const bool populates = madvise(probe, size_t(page), MADV_POPULATE_WRITE) == 0;
    munmap(probe, size_t(page));
    if (!populates)
        return QStringLiteral("the kernel cannot populate pages (MADV_POPULATE_WRITE)");
    return {};
#endif
}

} // namespace

class StartHeapTest : public QObject
{
    Q_OBJECT

private slots:
    void allocationsAfterPopulationTakeMappedPages()
    {
        const QString unavailable = populationUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
#if defined(__GLIBC__)
        constexpr std::size_t Grown = std::size_t(1) << 20;
        const std::size_t target = mallinfo2().arena + Grown;
        {
            const StartupHeapPopulation population(target);
        }
        if (mallinfo2().arena < target)
            QSKIP("the allocator is not glibc's own here (a sanitizer owns the heap)");

        // Half of the populated span in small blocks, each written through:
        // unpopulated, that would fault once per page (128 pages).
        constexpr int Blocks = 8192;
        constexpr std::size_t BlockBytes = 64;
        std::vector<void *> blocks;
        blocks.reserve(Blocks);
        const long before = minorFaults();
        for (int i = 0; i < Blocks; ++i) {
            void *block = std::malloc(BlockBytes);
            QVERIFY(block);
            std::memset(block, 0x5a, BlockBytes);
            blocks.push_back(block);
        }
        const long faults = minorFaults() - before;
        for (void *block : blocks)
            std::free(block);
        QVERIFY2(faults < 16, qPrintable(QStringLiteral("%1 page faults").arg(faults)));

        // Once per process.
        QCOMPARE(reserveStartHeap(mallinfo2().arena + Grown).bytes, std::size_t(0));
        QCOMPARE(populateStartHeap(mallinfo2().arena + Grown), std::size_t(0));
#endif
    }

    // A span populated a run of pages at a time on another thread while
    // this one writes into it: every page is there at the end, its
    // contents as written, and writing it again faults no page in.
    void spanPopulatedBesideItsUse()
    {
        const QString unavailable = populationUnavailable();
        if (!unavailable.isEmpty())
            QSKIP(qPrintable(unavailable));
#if defined(__GLIBC__)
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        // Runs of 64 KiB and a part run at the end.
        const std::size_t bytes = 37 * (std::size_t(64) << 10) + 3 * page;
        void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(mapped != MAP_FAILED);
        auto *bytesAt = static_cast<unsigned char *>(mapped);
        std::size_t populated = 0;
        std::thread populating([&] { populated = populateHeapSpan({mapped, bytes}); });
        for (std::size_t at = 0; at < bytes; at += page)
            bytesAt[at] = static_cast<unsigned char>(at / page);
        populating.join();
        QCOMPARE(populated, bytes);
        for (std::size_t at = 0; at < bytes; at += page)
            QCOMPARE(bytesAt[at], static_cast<unsigned char>(at / page));
        const long before = minorFaults();
        for (std::size_t at = 0; at < bytes; at += page)
            bytesAt[at + 1] = 1;
        QVERIFY2(minorFaults() - before < 4, qPrintable(QString::number(minorFaults() - before)));
        munmap(mapped, bytes);
#endif
    }
};

QUARK_TEST_GUILESS_MAIN(StartHeapTest)

#include "tst_startheap.moc"
