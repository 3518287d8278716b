#include "host/money_prompts.h"

#include "ui/prompts.h"

#include <iterator>

namespace {

// The prompt of each transaction, in MoneyAction order.
constexpr PromptKey promptOfAction[] = {
    PromptKey::CashInAll,  PromptKey::CashOut10,  PromptKey::CashOut50,
    PromptKey::CashOut200, PromptKey::CashOutAll, PromptKey::Credit300,
    PromptKey::Credit1000, PromptKey::Credit5000, PromptKey::PayOffDebt,
};
static_assert(std::size(promptOfAction) == static_cast<std::size_t>(MoneyAction::PayOffDebt) + 1,
              "every transaction needs its prompt");

} // namespace

bool moneyPromptCompleted(MoneyAction action) {
    return promptCompleted(promptHandle(promptOfAction[static_cast<int>(action)]));
}

bool moneyOptionCovered(PromptKey option) {
    for (std::size_t i = 0; i < std::size(promptOfAction); ++i) {
        if (promptOfAction[i] == option) {
            return actionCovered(static_cast<MoneyAction>(i));
        }
    }
    return true;
}
