/*
 * Holds the one table of texts shown to the player and fills it from the choices of a start.
 * composeShownTexts picks each text, with composeAmountText putting a set amount into a prompt's
 * row text, and copyText bounds the result to its slot. useShownTexts rewrites the table in place,
 * so pointers returned earlier stay valid but read the new text.
 */
#include "ui/shown_texts.h"

#include "ui/hud.h"

#include <charconv>
#include <cstring>

namespace {

// The prompts' texts before the first start fills them: the rows' own.
ShownTexts shown = [] {
    ShownTexts texts;
    composeShownTexts(ShownTextChoices{}, texts);
    return texts;
}();

// Cuts by bytes: of a 70-byte text the first 63 are kept and the zero goes into the last place.
void copyText(const char* text, char (&into)[shownTextCapacity]) {
    const std::size_t length = std::strlen(text);
    const std::size_t kept = length < shownTextCapacity - 1 ? length : shownTextCapacity - 1;
    std::memcpy(into, text, kept);
    into[kept] = '\0';
}

bool given(const char* text) {
    return text != nullptr && *text != '\0';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the digits after the first "$" start and end; none for a text without.
struct DigitRun {
    int first = -1;
    int end = -1;
};

// In "Cash-out $10" the "$" is at index 9, so first is 10 and end, one past the last digit, is 12.
// A "$" without a digit behind it is passed over. Reading text[i + 1] stays within the text, as it
// is at most the terminating zero.
constexpr DigitRun amountDigits(const char* text) {
    DigitRun run;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (text[i] == '$' && isDigit(text[i + 1])) {
            run.first = i + 1;
            run.end = run.first;
            while (isDigit(text[run.end])) {
                ++run.end;
            }
            return run;
        }
    }
    return run;
}

// Every prompt that starts a cash-out or a credit of a fixed amount shows it
// after a "$" in its row, where the set amount goes.
constexpr bool amountRowsHaveDigits() {
    // Without digits composeAmountText would copy the row unchanged, and the set amount would not
    // show.
    const PromptKey amountKeys[] = {PromptKey::CashOut10,  PromptKey::CashOut50,
                                    PromptKey::CashOut200, PromptKey::Credit300,
                                    PromptKey::Credit1000, PromptKey::Credit5000};
    for (const PromptKey key : amountKeys) {
        if (amountDigits(promptText(key)).first < 0) {
            return false;
        }
    }
    return true;
}
static_assert(amountRowsHaveDigits(),
              "a prompt of a fixed amount writes it as $ and digits (prompt_list.h)");

} // namespace

void composeAmountText(const char* rowText, std::int32_t dollars, char (&text)[shownTextCapacity]) {
    const DigitRun run = amountDigits(rowText);
    if (run.first < 0) {
        copyText(rowText, text);
        return;
    }
    char composed[shownTextCapacity * 2] = {};
    std::memcpy(composed, rowText, static_cast<std::size_t>(run.first));
    // Twelve characters hold any std::int32_t, whose longest form, -2147483648, takes eleven.
    char* const digitsEnd =
        std::to_chars(composed + run.first, composed + run.first + 12, dollars).ptr;
    const char* const rest = rowText + run.end;
    const std::size_t restLength = std::strlen(rest);
    // Keeps the last byte of the zeroed buffer free as terminator: after "Cash-out $25", 12
    // characters, the room is 128 - 1 - 12 = 115.
    const std::size_t room = sizeof composed - 1 - static_cast<std::size_t>(digitsEnd - composed);
    std::memcpy(digitsEnd, rest, restLength < room ? restLength : room);
    copyText(composed, text);
}

void composeShownTexts(const ShownTextChoices& choices, ShownTexts& texts) {
    for (int i = 0; i < promptCount; ++i) {
        // A given text wins over an amount, and an amount over the row's own text. So a prompt
        // with both shows the given text as written, without the amount.
        if (given(choices.prompts[i])) {
            copyText(choices.prompts[i], texts.prompts[i]);
        } else if (choices.amounts[i] > 0) {
            // Starts from the row's text and not from the one last shown, so a second start with
            // another amount does not build on the first.
            composeAmountText(promptSpecs[i].text, choices.amounts[i], texts.prompts[i]);
        } else {
            copyText(promptSpecs[i].text, texts.prompts[i]);
        }
    }
    copyText(given(choices.saveWarning) ? choices.saveWarning : saveWarningText, texts.saveWarning);
    copyText(given(choices.debtLabel) ? choices.debtLabel : debtLabelDefault, texts.debtLabel);
}

void useShownTexts(const ShownTextChoices& choices) {
    composeShownTexts(choices, shown);
}

const char* shownPromptText(PromptKey key) {
    return shown.prompts[static_cast<int>(key)];
}

const char* shownSaveWarning() {
    return shown.saveWarning;
}

const char* debtLabel() {
    return shown.debtLabel;
}
