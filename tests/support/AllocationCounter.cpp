// The test program's replacement of the global allocation functions. They are given default
// visibility so that the shared libraries of the process (the stand-ins, the C++ runtime) bind to
// them too, and every pointer is freed by the function family that allocated it.
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Every form of operator new ends in Allocate and every form of operator delete ends in Free, so
// two process-wide tallies see the whole program's heap traffic through these operators. The
// throwing forms pass through AllocateOrThrow, which turns a null result into an exception. An
// AllocationCounter holds no tally of its own: it remembers the totals at its start and answers
// differences. An AllocationFailure sets the shared number of planned failures, which Allocate
// uses up through ShouldFail before it asks the C library for memory.
std::atomic<std::size_t> g_newCount{0};
std::atomic<std::size_t> g_deleteCount{0};
std::atomic<std::size_t> g_failuresPlanned{0};

// Claims one planned failure, if one is left. With 2 planned, the first two calls lower the number
// to 1 and then 0 and answer true, and the third answers false.
bool ShouldFail() noexcept {
    std::size_t planned = g_failuresPlanned.load();
    while (planned != 0) {
        // A failed exchange reloads `planned`, so the loop tests the current number again. Two
        // threads racing for the last failure cannot both take it, and the number never wraps
        // below zero.
        if (g_failuresPlanned.compare_exchange_weak(planned, planned - 1)) {
            return true;
        }
    }
    return false;
}

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    // Counted before the outcome is known, so an allocation that fails, planned or not, is in the
    // tally too.
    g_newCount.fetch_add(1);
    if (ShouldFail()) {
        return nullptr;
    }
    if (size == 0) {
        size = 1;  // every allocation answers a distinct address
    }
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    void* p = nullptr;
    if (alignment < sizeof(void*)) {
        alignment = sizeof(void*);
    }
    // posix_memalign reports failure through its return value and demands a power-of-two alignment
    // that is a multiple of the pointer size. Its blocks are released with free, like those of
    // malloc, which is why one Free serves both paths.
    if (posix_memalign(&p, alignment, size) != 0) {
        return nullptr;
    }
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* p = Allocate(size, alignment);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

// Null is skipped uncounted, because deleting a null pointer is legal and releases nothing.
void Free(void* p) noexcept {
    if (p != nullptr) {
        g_deleteCount.fetch_add(1);
        std::free(p);
    }
}

// The alignment malloc already guarantees; passing it sends the forms without an alignment
// argument down the malloc path.
constexpr std::size_t kDefault = alignof(std::max_align_t);

}  // namespace

// With hidden visibility these operators would stay out of the dynamic symbol table, and calls
// made inside shared libraries would miss the tally.
#define VELK_REPLACEMENT __attribute__((visibility("default")))

VELK_REPLACEMENT void* operator new(std::size_t size) {
    return AllocateOrThrow(size, kDefault);
}
VELK_REPLACEMENT void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, kDefault);
}
// Calls Allocate directly: the function is noexcept, so a bad_alloc leaving it would end the
// program instead of answering null.
VELK_REPLACEMENT void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kDefault);
}
VELK_REPLACEMENT void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kDefault);
}
VELK_REPLACEMENT void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
VELK_REPLACEMENT void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
VELK_REPLACEMENT void* operator new(std::size_t size, std::align_val_t alignment,
                                    const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
VELK_REPLACEMENT void* operator new[](std::size_t size, std::align_val_t alignment,
                                      const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

VELK_REPLACEMENT void operator delete(void* p) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p) noexcept {
    Free(p);
}
// A new expression calls the matching nothrow delete when the constructor throws, so this form
// keeps the tallies balanced in that case.
VELK_REPLACEMENT void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
// The size is ignored, since free needs only the address.
VELK_REPLACEMENT void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete(void* p, std::align_val_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p, std::align_val_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Free(p);
}
VELK_REPLACEMENT void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Free(p);
}

namespace velk::test {

AllocationCounter::AllocationCounter() noexcept : m_newsAtStart(0), m_deletesAtStart(0) {
    Restart();
}

// The totals are read one after the other, so a call on another thread may fall between the two
// reads.
void AllocationCounter::Restart() noexcept {
    m_newsAtStart = g_newCount.load();
    m_deletesAtStart = g_deleteCount.load();
}

// The tally only grows, so the difference is the number of calls since the start: 100 then and 103
// now gives 3, even if one of the three failed.
std::size_t AllocationCounter::NewCount() const noexcept {
    return g_newCount.load() - m_newsAtStart;
}

std::size_t AllocationCounter::DeleteCount() const noexcept {
    return g_deleteCount.load() - m_deletesAtStart;
}

// Replaces the shared number rather than adding to it, so two of these objects alive at once would
// share one plan.
AllocationFailure::AllocationFailure(std::size_t count) noexcept {
    g_failuresPlanned.store(count);
}

// Drops the failures that were not used, so that later allocations are not hit by them.
AllocationFailure::~AllocationFailure() {
    g_failuresPlanned.store(0);
}

std::size_t AllocationFailure::Remaining() const noexcept {
    return g_failuresPlanned.load();
}

}  // namespace velk::test
