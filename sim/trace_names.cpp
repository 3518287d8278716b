/*
 * Turns recorded native calls into readable text. The native's specification gives a kind letter
 * for each argument, which decides how its 64-bit slot is printed, while results are formatted by
 * the native's name. Pointers in a call may not stay valid, so captureTraceTexts has to copy what
 * they refer to before the describing functions are used. Integers are also looked up in a shared
 * table of remembered hashes, so a number equal to one of them prints as its name.
 */
#include "sim/trace_names.h"

#include "sim/dispatch.h"
#include "sim/display_text.h"
#include "sim/game_strings.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace sim {
namespace {

// A first result slot with this value prints as "nothing" whatever the native, because result
// tests it before looking at the name.
constexpr std::uint64_t untouchedResult = 0xDEADBEEFBAADF00Dull;

// Built on first use, so it is ready even for callers that run during static initialisation.
std::unordered_map<Hash, std::string>& hashNames() {
    static std::unordered_map<Hash, std::string> names;
    return names;
}

// The variadic var-string native takes its kinds from the form its first
// argument names.
const char* argumentKinds(const TraceEntry& entry) {
    const NativeSpec* spec = findNative(entry.hash);
    if (spec == nullptr) {
        // With no kinds, captureTraceTexts keeps nothing for an unknown native, and
        // describeArgument treats each argument as kind p.
        return "";
    }
    // A lone asterisk means the kinds depend on the call itself; a call without arguments counts
    // as form 0.
    if (std::strcmp(spec->kinds, "*") != 0) {
        return spec->kinds;
    }
    const auto form = entry.args.empty() ? 0 : static_cast<std::int32_t>(entry.args[0]);
    return varStringKinds(form, entry.args.size());
}

// Only the low 32 bits count. A remembered name comes first, then decimal for -4095 to 4095, then
// hex: 4096 prints as 0x1000 and -5000 as 0xFFFFEC78.
std::string integer(std::uint64_t slot) {
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot));
    if (const char* name = hashName(static_cast<Hash>(value))) {
        return name;
    }
    if (value > -4096 && value < 4096) {
        return std::to_string(value);
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

std::string floating(std::uint64_t slot) {
    char text[32];
    // The slot's low half holds the float's bits, so they are reinterpreted; a numeric conversion
    // would print a wrong value.
    std::snprintf(text, sizeof text, "%g",
                  static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(slot))));
    return text;
}

std::string argument(const TraceEntry& entry, std::size_t index, char kind) {
    const std::uint64_t slot = entry.args[index];
    // Uses the copy made at capture and never follows the pointer again. Without a copy, the
    // checks below print the slot's own value.
    if ((kind == 's' || kind == 'g' || kind == 'p') && index < entry.texts.size()) {
        return kind == 'p' ? entry.texts[index] : quotedText(entry.texts[index]);
    }
    if (isHandleLetter(kind)) {
        return integer(slot);
    }
    switch (kind) {
    case 'i':
        return integer(slot);
    case 'f':
        return floating(slot);
    default:
        return hex(slot);
    }
}

std::string result(const std::string& name, const TraceEntry& entry) {
    if (entry.results[0] == untouchedResult) {
        return "nothing";
    }
    if (name == "GET_ENTITY_COORDS") {
        // A vector comes back as three slots, one float in each.
        return "(" + floating(entry.results[0]) + ", " + floating(entry.results[1]) + ", " +
               floating(entry.results[2]) + ")";
    }
    if (name == "GET_DISTANCE_BETWEEN_COORDS") {
        return floating(entry.results[0]);
    }
    if (name == "VAR_STRING") {
        return "game string " + hex(entry.results[0]);
    }
    return integer(entry.results[0]);
}

// An address argument: what it holds once the call is made (a handle given or returned).
std::string heldAt(std::uint64_t address) {
    if (address == 0) {
        return "null";
    }
    std::uint32_t held = 0;
    // Reads four bytes at whatever non-zero address the call was given, so it must run while that
    // memory is readable. Copying them avoids any demand on alignment.
    std::memcpy(&held, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(address)),
                sizeof held);
    return "&" + integer(held);
}

} // namespace

void rememberHashName(Hash hash, const char* name) {
    auto& names = hashNames();
    // The first name for a hash wins. Entries are never replaced or removed, so the pointers
    // hashName hands out stay valid even as the table grows.
    if (names.find(hash) == names.end()) {
        names.emplace(hash, name);
    }
}

const char* hashName(Hash hash) {
    const auto& names = hashNames();
    const auto found = names.find(hash);
    return found == names.end() ? nullptr : found->second.c_str();
}

std::string nativeName(std::uint64_t hash) {
    const NativeSpec* spec = findNative(hash);
    return spec != nullptr ? spec->name : hex(hash);
}

void captureTraceTexts(const World& world, TraceEntry& entry) {
    const char* kinds = argumentKinds(entry);
    // Stops at the shorter of the two lists, so surplus kinds or arguments are left alone.
    for (std::size_t i = 0; kinds[i] != '\0' && i < entry.args.size(); ++i) {
        if (kinds[i] != 's' && kinds[i] != 'g' && kinds[i] != 'p') {
            continue;
        }
        // Keeps texts in step with the arguments by filling gaps with empty strings: for kinds
        // "iis" the text lands at index 2, after two empty ones.
        entry.texts.resize(i + 1);
        if (kinds[i] == 'p') {
            entry.texts[i] = heldAt(entry.args[i]);
            continue;
        }
        const auto* text =
            reinterpret_cast<const char*>(static_cast<std::uintptr_t>(entry.args[i]));
        // Kind g is a game string handle and is resolved through the world; kind s is a plain
        // pointer, and null is kept as an empty text.
        entry.texts[i] = kinds[i] == 'g'   ? resolveGameString(world, entry.args[i])
                         : text != nullptr ? text
                                           : "";
    }
}

std::string describeCall(const World&, const TraceEntry& entry) {
    std::string text = nativeName(entry.hash) + " (";
    for (std::size_t i = 0; i < entry.args.size(); ++i) {
        text += (i ? ", " : "") + describeArgument(entry, i);
    }
    return text + ") -> " + describeResult(entry);
}

std::string describeArgument(const TraceEntry& entry, std::size_t index) {
    const char* kinds = argumentKinds(entry);
    // An argument beyond the known kinds is shown as p; it has no captured text, so its slot value
    // is printed.
    return argument(entry, index, index < std::strlen(kinds) ? kinds[index] : 'p');
}

std::string describeResult(const TraceEntry& entry) {
    return result(nativeName(entry.hash), entry);
}

} // namespace sim
