#pragma once
// Counts heap allocations made by anything in the process (the C++ runtime's
// operator new goes through malloc too).

#include <cstdint>

namespace alloc {
std::uint64_t count();
} // namespace alloc
