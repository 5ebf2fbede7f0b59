#include "tests/support/Allocations.h"

#include <cstdlib>

namespace tests {
namespace {

thread_local Allocations* watching = nullptr;

bool isRefused(size_t bytes) {
    if (!watching)
        return false;
    watching->asked += bytes;
    return bytes >= watching->refusedFrom;
}

} // namespace

Allocations::Allocations(size_t refusedFrom) : refusedFrom(refusedFrom), outer(watching) {
    watching = this;
}

Allocations::~Allocations() {
    watching = outer;
}

} // namespace tests

// These stand in for the allocator's own entries, for every library in the process; each hands what it lets through
// to the allocator that would otherwise have served it, the sanitizer's where there is one.
extern "C" {
#ifdef __SANITIZE_ADDRESS__
void* __interceptor_malloc(size_t bytes) noexcept;
void* __interceptor_calloc(size_t count, size_t each) noexcept;
#define SERVED_BY(entry) __interceptor_##entry
#else
void* __libc_malloc(size_t bytes) noexcept;
void* __libc_calloc(size_t count, size_t each) noexcept;
#define SERVED_BY(entry) __libc_##entry
#endif

void* malloc(size_t bytes) noexcept {
    return tests::isRefused(bytes) ? nullptr : SERVED_BY(malloc)(bytes);
}

void* calloc(size_t count, size_t each) noexcept {
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, each, &bytes))
        bytes = std::numeric_limits<size_t>::max();
    return tests::isRefused(bytes) ? nullptr : SERVED_BY(calloc)(count, each);
}
}
