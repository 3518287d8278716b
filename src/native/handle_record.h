#pragma once
// A list of 32-bit game handles kept in an environment variable of the process.
// The game keeps what a copy of Teller placed or registered when the hook
// unloads the module and loads it again (a hot reload); the variable outlives
// the module, so the new copy learns the handles the old one held.

#include <cstdint>
#include <span>

// The most handles one record holds.
constexpr int maxRecordedHandles = 16;

// Sets the variable to the handles (at most maxRecordedHandles), in decimal,
// separated by single spaces. Setting a variable may allocate: called only when
// the handles change, never in a steady frame.
void writeHandleRecord(const char* variable, std::span<const std::int32_t> handles);

// Reads the variable into handles and answers how many it held. A variable that
// is not a list of at most handles.size() numbers, each in the 32-bit range and
// separated by single spaces, was not written by Teller and names nothing (0).
int readHandleRecord(const char* variable, std::span<std::int32_t> handles);

// Removes the variable.
void clearHandleRecord(const char* variable);
