#pragma once

#include <cstddef>
#include <limits>

namespace tests {

/// While one lives, it stands between this thread and the allocator: it adds up what is asked of malloc and calloc,
/// and has each request of `refusedFrom` bytes or more fail, as on a device whose memory has run short.
struct Allocations {
    explicit Allocations(size_t refusedFrom = std::numeric_limits<size_t>::max());
    ~Allocations();
    Allocations(const Allocations&) = delete;
    Allocations& operator=(const Allocations&) = delete;

    const size_t refusedFrom;
    /// In bytes, given or refused.
    size_t asked = 0;

private:
    Allocations* const outer;
};

} // namespace tests
