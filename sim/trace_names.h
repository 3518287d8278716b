#pragma once
// A trace a person can read: natives by their public names, hashes of the names
// the game hashed shown as those names, texts and game strings as their text.

#include "sim/world.h"

#include <cstdint>
#include <string>

namespace sim {

// Remembers that `name` hashes to `hash`; the game does this for every name it hashes.
void rememberHashName(Hash hash, const char* name);
// The name that hashed to `hash`, or nullptr if the game never hashed one.
const char* hashName(Hash hash);
// The native's public name, or its hash in hex when the game does not know it.
std::string nativeName(std::uint64_t hash);
// Keeps the texts a traced call points at, while the plug-in's memory still holds them.
void captureTraceTexts(const World& world, TraceEntry& entry);
// "_UI_PROMPT_SET_TEXT (0x4000500, "Banking") -> nothing".
std::string describeCall(const World& world, const TraceEntry& entry);
// One argument of the call as describeCall shows it, and what it returned: for a
// caller that shows some values its own way.
std::string describeArgument(const TraceEntry& entry, std::size_t index);
std::string describeResult(const TraceEntry& entry);

} // namespace sim
