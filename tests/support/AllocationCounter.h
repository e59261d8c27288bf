// Counts the test program's heap allocations: the program replaces every form of global operator
// new and delete (AllocationCounter.cpp) with malloc-backed ones that keep a tally, which also
// works under AddressSanitizer, whose malloc then sees every allocation.
#pragma once

#include <cstddef>

namespace velk::test {

// Counts the operator new and operator delete calls made since it was constructed (or restarted),
// on any thread and in any library of the process.
class AllocationCounter {
public:
    AllocationCounter() noexcept;

    void Restart() noexcept;

    // operator new calls since the start, every form (array, nothrow, aligned) included.
    std::size_t NewCount() const noexcept;
    // operator delete calls on a non-null pointer since the start.
    std::size_t DeleteCount() const noexcept;

private:
    std::size_t m_newsAtStart;
    std::size_t m_deletesAtStart;
};

// While it lives, the next `count` operator new calls fail: the throwing forms throw
// std::bad_alloc, the nothrow forms answer null. Keep the scope to the statement under test:
// the test framework allocates too.
class AllocationFailure {
public:
    explicit AllocationFailure(std::size_t count = 1) noexcept;
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    // How many of the planned failures have not happened yet.
    std::size_t Remaining() const noexcept;
};

}  // namespace velk::test
