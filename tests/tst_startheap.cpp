// The start's heap population (populateStartHeap): the main arena grows to
// the size asked for, its pages are mapped in by one call, and the
// allocations that follow write into them without a page fault each (the
// kernel's count of minor faults, read before and after, is the measure).
// A second call does nothing. Where the allocator is not glibc's own (a
// sanitizer build) or the kernel cannot populate pages, the function does
// nothing and the case is skipped, saying why.
#include "startup.h"
#include "testhelper.h"

#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
        const std::size_t populated = populateStartHeap(target);
        if (populated == 0)
            QSKIP("the allocator is not glibc's own here (a sanitizer owns the heap)");
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        QCOMPARE(populated % page, std::size_t(0));
        QVERIFY2(populated >= Grown - 2 * page, qPrintable(QString::number(populated)));
        QVERIFY(mallinfo2().arena >= target);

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
        QCOMPARE(populateStartHeap(mallinfo2().arena + Grown), std::size_t(0));
#endif
    }
};

QUARK_TEST_GUILESS_MAIN(StartHeapTest)

#include "tst_startheap.moc"
