#pragma once
// The texts the player reads, as this start of the script shows them: each
// prompt's text, the save warning and the debt line's label. Each is the built-in
// text unless Banks.ini gives one; a prompt with an amount shows the amount set.
// The game keeps reading a prompt's text after registration, so the table lives
// in static storage and is filled once, before the prompts are registered.

#include "ui/prompt_table.h"

#include <cstdint>

// Room for one shown text: at most 63 bytes of UTF-8 and the terminating zero.
constexpr int shownTextCapacity = 64;

// The debt line's label before its amount, as built in.
inline constexpr const char* debtLabelDefault = "Debt";

// Every text of one start, NUL-terminated.
struct ShownTexts {
    char prompts[promptCount][shownTextCapacity] = {};
    char saveWarning[shownTextCapacity] = {};
    char debtLabel[shownTextCapacity] = {};
};

// What a start asks for. A null or empty text is the built-in one; an amount of
// 0 leaves the row's own amount.
struct ShownTextChoices {
    const char* prompts[promptCount] = {};
    std::int32_t amounts[promptCount] = {};
    const char* saveWarning = nullptr;
    const char* debtLabel = nullptr;
};

// The row's text with the whole dollars put in place of the digits after its
// "$": "Cash-out $10" with 25 is "Cash-out $25". A text without "$" and digits
// is copied as it is.
void composeAmountText(const char* rowText, std::int32_t dollars, char (&text)[shownTextCapacity]);
// Every text from the choices.
void composeShownTexts(const ShownTextChoices& choices, ShownTexts& texts);

// Fills the plug-in's own table; the texts below read it.
void useShownTexts(const ShownTextChoices& choices);
// The text a prompt is registered with.
const char* shownPromptText(PromptKey key);
// The save warning below the balance.
const char* shownSaveWarning();
// The label of the debt line, "Debt" unless Banks.ini says otherwise.
const char* debtLabel();
