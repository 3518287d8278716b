#include "host/money_prompts.h"

#include "ui/prompts.h"

namespace {

// The transaction each prompt's row names, as a MoneyAction's index, or none.
namespace starts {
using enum MoneyAction;
constexpr int none = -1;
} // namespace starts

constexpr int actionOfPrompt[] = {
#define TELLER_ACTION_OF(key, text, control, mode, menus, slot, limit, role, action)               \
    static_cast<int>(starts::action),
    TELLER_PROMPTS(TELLER_ACTION_OF)
#undef TELLER_ACTION_OF
};

// An offered prompt does something, and a Money prompt, and no other, names a
// transaction: a money prompt without one would be offered and do nothing.
constexpr bool everyPromptDoesWhatItsRowSays() {
    for (int i = 0; i < promptCount; ++i) {
        const PromptSpec& spec = promptSpecs[i];
        const bool money = spec.role == PromptRole::Money;
        if (money != (actionOfPrompt[i] != starts::none)) {
            return false;
        }
        if (spec.menus != menu::never && spec.role == PromptRole::Nothing) {
            return false;
        }
    }
    return true;
}
static_assert(everyPromptDoesWhatItsRowSays(),
              "a Money prompt names a transaction, no other prompt does, and an offered prompt "
              "is not Nothing (src/ui/prompt_list.h)");

// The prompt of each transaction, in MoneyAction order; -1 if none names it.
constexpr int promptOfAction(int action) {
    int found = -1;
    for (int i = 0; i < promptCount; ++i) {
        if (actionOfPrompt[i] == action) {
            found = found == -1 ? i : -2; // -2: named twice
        }
    }
    return found;
}

constexpr bool everyTransactionHasOnePrompt() {
    for (int action = 0; action < moneyActionCount; ++action) {
        if (promptOfAction(action) < 0) {
            return false;
        }
    }
    return true;
}
static_assert(everyTransactionHasOnePrompt(),
              "each transaction of TELLER_TRANSACTIONS is named by exactly one prompt's row "
              "(src/ui/prompt_list.h)");

} // namespace

PromptKey moneyPromptOf(MoneyAction action) {
    return static_cast<PromptKey>(promptOfAction(static_cast<int>(action)));
}

bool moneyPromptCompleted(MoneyAction action) {
    return promptCompleted(promptHandle(moneyPromptOf(action)));
}

bool moneyOptionCovered(PromptKey option) {
    const int action = actionOfPrompt[static_cast<int>(option)];
    return action == starts::none || actionCovered(static_cast<MoneyAction>(action));
}

MoneyTerms moneyTermsOf(const Settings& settings) {
    MoneyTerms terms;
    terms.cashOutSmall = settings.cashOutSmall;
    terms.cashOutMedium = settings.cashOutMedium;
    terms.cashOutLarge = settings.cashOutLarge;
    terms.creditSmall = settings.creditSmall;
    terms.creditMedium = settings.creditMedium;
    terms.creditLarge = settings.creditLarge;
    terms.ratePercent = settings.ratePercent;
    terms.creditsOffered = settings.offerCredits;
    return terms;
}
