#include "ui/prompts.h"

#include "native/invoke.h"
#include "native/natives.h"

PromptId promptWaitUntilMorning = 0;
PromptId promptBanking = 0;
PromptId promptInvestments = 0;
PromptId promptCredits = 0;
PromptId promptDeposits = 0;
PromptId promptBack = 0;
PromptId promptCashInAll = 0;
PromptId promptCashOut10 = 0;
PromptId promptCashOut50 = 0;
PromptId promptCashOut200 = 0;
PromptId promptCashOutAll = 0;
PromptId promptPayOffDebt = 0;
PromptId promptPayWeeklyRate = 0;
PromptId promptCredit300 = 0;
PromptId promptCredit1000 = 0;
PromptId promptCredit5000 = 0;

namespace {

constexpr PromptRow bind(PromptId& handle, PromptKey key) {
    const PromptSpec& spec = promptSpec(key);
    return PromptRow{&handle, spec.text, spec.control, spec.mode};
}

// The deposit menu's fixed order names each prompt of that menu exactly once.
constexpr bool depositOrderIsComplete() {
    for (int i = 0; i < promptCount; ++i) {
        const auto key = static_cast<PromptKey>(i);
        int listed = 0;
        for (PromptKey entry : depositMenuOrder) {
            listed += entry == key ? 1 : 0;
        }
        if (listed != (offeredIn(key, menu::deposit) ? 1 : 0)) {
            return false;
        }
    }
    return true;
}
static_assert(depositOrderIsComplete(),
              "depositMenuOrder must list every prompt of the deposit menu once, and no other");

} // namespace

constexpr PromptRow promptTable[promptCount] = {
    bind(promptWaitUntilMorning, PromptKey::WaitUntilMorning),
    bind(promptBanking, PromptKey::Banking),
    bind(promptInvestments, PromptKey::Investments),
    bind(promptCredits, PromptKey::Credits),
    bind(promptDeposits, PromptKey::Deposits),
    bind(promptBack, PromptKey::Back),
    bind(promptCashInAll, PromptKey::CashInAll),
    bind(promptCashOut10, PromptKey::CashOut10),
    bind(promptCashOut50, PromptKey::CashOut50),
    bind(promptCashOut200, PromptKey::CashOut200),
    bind(promptCashOutAll, PromptKey::CashOutAll),
    bind(promptPayOffDebt, PromptKey::PayOffDebt),
    bind(promptPayWeeklyRate, PromptKey::PayWeeklyRate),
    bind(promptCredit300, PromptKey::Credit300),
    bind(promptCredit1000, PromptKey::Credit1000),
    bind(promptCredit5000, PromptKey::Credit5000),
};

namespace {
// Each handle is bound to the row of its own key.
constexpr bool rowsFollowTheKeys() {
    for (int i = 0; i < promptCount; ++i) {
        if (promptTable[i].text != promptSpecs[i].text) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowTheKeys(), "promptTable must bind its rows in PromptKey order");
} // namespace

PromptId promptHandle(PromptKey key) {
    return *promptTable[static_cast<int>(key)].handle;
}

namespace {

void registerPrompt(const PromptRow& row) {
    const PromptId prompt = callInt(native::PromptRegisterBegin);
    *row.handle = prompt;
    const GameString text = literalString(row.text);
    callVoid(native::PromptSetText, prompt, text);
    const std::uint64_t modeNative =
        row.mode == PromptMode::Hold ? native::PromptSetHoldMode : native::PromptSetStandardMode;
    callVoid(modeNative, prompt, 1);
    const Hash control = hashOf(row.control);
    callVoid(native::PromptSetControlAction, prompt, control);
    callVoid(native::PromptRegisterEnd, prompt);
}

void registerRows(int first, int end) {
    for (int i = first; i < end; ++i) {
        registerPrompt(promptTable[i]);
    }
}

// The mode of the first row holding this handle; standard if none does.
PromptMode modeOf(PromptId prompt) {
    for (const PromptRow& row : promptTable) {
        if (*row.handle == prompt) {
            return row.mode;
        }
    }
    return PromptMode::Standard;
}

} // namespace

void registerMainPrompts() {
    registerRows(0, mainPromptCount);
}

void registerCreditPrompts() {
    registerRows(mainPromptCount, promptCount);
}

void setPromptSwitches(PromptId prompt, bool on) {
    callVoid(native::PromptSetEnabled, prompt, on);
    callVoid(native::PromptSetVisible, prompt, on);
}

bool promptCompleted(PromptId prompt) {
    const std::uint64_t query = modeOf(prompt) == PromptMode::Hold
                                    ? native::PromptHoldCompleted
                                    : native::PromptStandardCompleted;
    return callInt(query, prompt) != 0;
}

bool promptValid(PromptId prompt) {
    return callInt(native::PromptIsValid, prompt) != 0;
}

bool promptHasHoldMode(PromptId prompt) {
    return callInt(native::PromptHasHoldMode, prompt) != 0;
}

void deletePrompt(PromptId prompt) {
    callVoid(native::PromptDelete, prompt);
}
