#pragma once

#include <cstddef>

namespace bench {

/// Counts the calls of `operator new` on this thread from its making on.
class AllocationCounter {
public:
    AllocationCounter();
    std::size_t Count() const;

private:
    std::size_t _before;
};

} // namespace bench
