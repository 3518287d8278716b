#pragma once
// The game's transaction feed: the toast in the top right that the game's own
// scripts post when a bank loan is paid out or a debt repaid.

#include <cstdint>

namespace native {
// clang-format off: each hash beside its name in the public native references
constexpr std::uint64_t FeedToastRight = 0xB249EBCB30DD88E0; // _UI_FEED_POST_SAMPLE_TOAST_RIGHT
// clang-format on
} // namespace native

// The two toasts of the bank, as the game's scripts post them.
enum class BankToast : std::uint8_t {
    LoanReceived, // "Bank Loan Received", with the sum paid out
    DebtRepaid,   // "Bank Debt Repaid", with the sum that cleared the debt
};

// The game's label and sound of each toast, written once.
struct BankToastWords {
    const char* label; // the game's text label, filled with the amount
    const char* sound; // of the transaction sound set
};
inline constexpr BankToastWords bankToastWords[] = {
    {"MISSION_COMPLETE_LOAN_FEED", "Transaction_Negative"},
    {"MISSION_COMPLETE_BANK_FEED", "Transaction_Positive"},
};

// Posts the toast with an amount in whole dollars, as the label shows it.
void postBankToast(BankToast toast, std::int32_t dollars);
