#pragma once
// A script hook that answers every native from a few fixed values, keeps no
// trace and checks nothing: what is left of a frame's time is the plug-in's own
// work plus the bare cost of its native calls.

#include "native/types.h"

#include <cstdint>

namespace stub {

struct Answers {
    Vec3 position{0.0f, 0.0f, 0.0f};
    float distance = 1000.0f; // far from every counter
    std::int32_t cash = 0;
    std::int32_t hour = 12;
    std::int32_t blipExists = 1;
};

extern Answers answers;
extern std::uint64_t nativeCalls;

// The shape of one frame's native calls (hash and argument count), recorded so
// that the same calls can be replayed bare, without the plug-in around them.
struct CallShape {
    std::uint64_t hash;
    int argCount;
};
constexpr int maxRecordedCalls = 512;
extern CallShape recorded[maxRecordedCalls];
extern int recordedCount;
extern bool recording;

} // namespace stub
