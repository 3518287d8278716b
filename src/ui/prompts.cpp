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
constexpr PromptMode hold = PromptMode::Hold;
constexpr PromptMode standard = PromptMode::Standard;
} // namespace

const PromptRow promptTable[promptCount] = {
    {&promptWaitUntilMorning, "Wait until morning", "INPUT_SHOP_BUY", hold},
    {&promptBanking, "Banking", "INPUT_SPRINT", standard},
    {&promptInvestments, "Investments", "INPUT_SPRINT", hold},
    {&promptCredits, "Credits", "INPUT_JUMP", standard},
    {&promptDeposits, "Deposits", "INPUT_SPRINT", standard},
    {&promptBack, "Back", "INPUT_RELOAD", standard},
    {&promptCashInAll, "Cash-in all your money", "INPUT_INTERACT_OPTION2", hold},
    {&promptCashOut10, "Cash-out $10", "INPUT_SPRINT", standard},
    {&promptCashOut50, "Cash-out $50", "INPUT_JUMP", standard},
    {&promptCashOut200, "Cash-out $200", "INPUT_SHOP_BUY", standard},
    {&promptCashOutAll, "Cash-out everything", "INPUT_INTERACT_OPTION1", hold},
    {&promptPayOffDebt, "Pay off your debt", "INPUT_INTERACT_OPTION2", hold},
    {&promptPayWeeklyRate, "Pay weekly rate", "INPUT_INTERACT_OPTION2", hold},
    {&promptCredit300, "$300 credit", "INPUT_SPRINT", hold},
    {&promptCredit1000, "$1000 credit", "INPUT_JUMP", hold},
    {&promptCredit5000, "$5000 Credit", "INPUT_SHOP_BUY", hold},
};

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

// A script restarted in the same process registers its prompts anew, and the
// game keeps the earlier run's: those are switched off first, not left offered.
void withdrawEarlierPrompt(PromptId prompt) {
    if (prompt != 0) {
        setPromptSwitches(prompt, false);
    }
}

void registerRows(int first, int end) {
    for (int i = first; i < end; ++i) {
        withdrawEarlierPrompt(*promptTable[i].handle);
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
