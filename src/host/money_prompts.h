#pragma once
// Which prompt starts which money transaction: the host ties the counter menu's
// prompts to the account's transactions, so that neither reaches into the other.

#include "account/transactions.h"
#include "host/settings.h"
#include "ui/prompt_table.h"

// The prompt that starts the transaction.
PromptKey moneyPromptOf(MoneyAction action);
// Whether the prompt of the transaction was completed this frame (one query).
bool moneyPromptCompleted(MoneyAction action);
// Whether the balance or the cash covers the money option of this prompt now.
bool moneyOptionCovered(PromptKey option);
// The amounts and the rate the settings give the transactions.
MoneyTerms moneyTermsOf(const Settings& settings);
