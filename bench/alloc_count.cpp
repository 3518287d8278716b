/*
 * Replaces the C allocation functions for the whole program: malloc, calloc and realloc each add
 * one to a shared counter, then hand the work to glibc. The total is never reset, so a caller
 * reads count() before and after a stretch of code and subtracts.
 */
#include "bench/alloc_count.h"

#include <atomic>
#include <cstddef>

// glibc's own allocator entry points, which the replacements forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
// Constant-initialized, so allocations made by static constructors are counted too.
std::atomic<std::uint64_t> allocations{0};
}

namespace alloc {
std::uint64_t count() {
    return allocations.load(std::memory_order_relaxed);
}
} // namespace alloc

extern "C" {

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

void free(void* pointer) {
    __libc_free(pointer);
}

} // extern "C"
