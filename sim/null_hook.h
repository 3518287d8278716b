#pragma once
// A script hook that answers every native from a few fixed values, keeps no
// trace and checks nothing: what is left of a frame's time is the plug-in's own
// work plus the bare cost of its native calls.

#include "native/types.h"

#include <cstdint>

namespace stub {

// What the stub's natives answer.
struct Answers {
    Vec3 position{0.0f, 0.0f, 0.0f}; // the player's position
    float distance = 1000.0f;        // far from every counter
    std::int32_t cash = 0;           // the player's cash, in cents
    std::int32_t hour = 12;          // the clock hour
    std::int32_t blipExists = 1;     // what the blip-exists query answers
};

// The answers now in force; benchmarks set them between frames.
extern Answers answers;
// Native calls made since the program started.
extern std::uint64_t nativeCalls;

// The shape of one frame's native calls (hash and argument count), recorded so
// that the same calls can be replayed bare, without the plug-in around them.
struct CallShape {
    std::uint64_t hash; // the native's hash
    int argCount;       // how many slots were pushed
};
// The most calls one recorded frame keeps.
constexpr int maxRecordedCalls = 512;
// The recorded calls, in order.
extern CallShape recorded[maxRecordedCalls];
// How many were recorded.
extern int recordedCount;
// While true, each call is recorded.
extern bool recording;

} // namespace stub
