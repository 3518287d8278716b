// Saves two pairs in turn, as fast as it can, until it is killed. Its first
// byte on standard output says that the first save is complete.

#include "account/account.h"

#include <cstdio>

namespace {
struct Pair {
    std::int32_t balance;
    std::int32_t credit;
};
} // namespace

int main() {
    // Lengths differ so that a cut-short file could not pass for either pair.
    const Pair pairs[2] = {{-2147483648, 2147483647}, {123456789, -42}};
    for (unsigned long round = 0;; ++round) {
        bankBalance = pairs[round % 2].balance;
        creditAmount = pairs[round % 2].credit;
        saveAccount();
        if (round == 0) {
            std::fputc('r', stdout);
            std::fflush(stdout);
        }
    }
}
