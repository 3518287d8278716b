/*
 * Turns one recorded native call into a line of text such as name (arguments) -> result.
 * describeTracedCall first classifies the call by its hash, as a prompt native, a cash native or
 * neither, and passes that to the helpers for arguments and result, which fall back on the
 * simulator's own description. Prompt texts come from a map the caller owns and fills through
 * rememberPrompts, so a handle is named only if that ran while the prompt was held.
 */
#include "trace_text.h"

#include "observe.h"
#include "run_state.h"

#include "sim/dispatch.h"
#include "sim/sim.h"
#include "sim/trace_names.h"

namespace teller {
namespace {

// The cash natives, by their public names: which argument is an amount in cents
// (-1 for none), and whether the result is one.
struct MoneyNative {
    const char* name;
    int centsArgument;
    bool centsResult;
};

constexpr MoneyNative moneyNatives[] = {
    {"_MONEY_GET_CASH_BALANCE", -1, true},
    {"_MONEY_INCREMENT_CASH_BALANCE", 0, false},
    {"_MONEY_DECREMENT_CASH_BALANCE", 0, false},
};

// Matches on the name looked up from the hash, and gives nullptr for a call that is not in the
// table, which callers take as no money to format.
const MoneyNative* moneyNative(const sim::TraceEntry& entry) {
    const std::string name = sim::nativeName(entry.hash);
    for (const MoneyNative& native : moneyNatives) {
        if (name == native.name) {
            return &native;
        }
    }
    return nullptr;
}

bool isPromptNative(const sim::TraceEntry& entry) {
    for (const sim::NativeSpec& spec : sim::promptNatives()) {
        if (spec.hash == entry.hash) {
            return true;
        }
    }
    return false;
}

// Keeps the low 32 bits of the slot and reads them as signed, so 0xFFFFFFFF becomes -1 whatever
// the upper half holds.
std::int32_t slotInt(std::uint64_t slot) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slot));
}

// `prompt "Banking"` for a handle the game gave out; "" for any other value.
std::string promptNamed(std::uint64_t slot, const PromptTexts& texts) {
    const auto found = texts.find(slotInt(slot));
    return found == texts.end() ? "" : "prompt " + quoted(found->second);
}

struct Shown {
    bool prompt = false; // a prompt native: its first argument and result may be handles
    const MoneyNative* money = nullptr;
};

std::string argument(const sim::TraceEntry& entry, std::size_t index, const Shown& shown,
                     const PromptTexts& texts) {
    if (shown.prompt && index == 0) {
        if (std::string named = promptNamed(entry.args[0], texts); !named.empty()) {
            return named;
        }
    }
    // A centsArgument of -1 equals no index, so the balance native's arguments are never shown as
    // money. For the decrement native, argument 0 holding 1000 gives $10.00.
    if (shown.money != nullptr && static_cast<int>(index) == shown.money->centsArgument) {
        return money(slotInt(entry.args[index]));
    }
    return sim::describeArgument(entry, index);
}

std::string result(const sim::TraceEntry& entry, const Shown& shown, const PromptTexts& texts) {
    const std::string described = sim::describeResult(entry);
    // Tested first, so that results[0] is not read as money or a handle when the call gave no
    // result.
    if (described == "nothing") {
        return described;
    }
    if (shown.money != nullptr && shown.money->centsResult) {
        return money(slotInt(entry.results[0]));
    }
    if (shown.prompt) {
        if (std::string named = promptNamed(entry.results[0], texts); !named.empty()) {
            return named;
        }
    }
    return described;
}

} // namespace

void rememberPrompts(PromptTexts& texts) {
    for (const sim::SimPrompt& prompt : sim::world().visit.prompts) {
        // A prompt without text is skipped, and entries are not erased here, so a handle keeps its
        // last known text after its prompt has gone.
        if (!prompt.text.empty()) {
            texts[prompt.handle] = prompt.text;
        }
    }
}

std::string describeTracedCall(const sim::TraceEntry& entry, const PromptTexts& texts) {
    const Shown shown{isPromptNative(entry), moneyNative(entry)};
    std::string text = sim::nativeName(entry.hash) + " (";
    for (std::size_t i = 0; i < entry.args.size(); ++i) {
        text += (i ? ", " : "") + argument(entry, i, shown, texts);
    }
    return text + ") -> " + result(entry, shown, texts);
}

} // namespace teller
