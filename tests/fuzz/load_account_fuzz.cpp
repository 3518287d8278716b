// Fuzzes loading "Banking.dat": the fuzzer's bytes are written as the save file
// and loaded with the plug-in's own code, and the result is compared with the
// test side's own reading of the file's rules (sim/save_file.h).

#include "account/account.h"
#include "sim/save_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// What the game had in memory before the load; whatever cannot be read keeps it.
constexpr std::int32_t balanceBefore = 111111;
constexpr std::int32_t creditBefore = -222222;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(saveFileName, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    bankBalance = balanceBefore;
    creditAmount = creditBefore;
    const bool clean = loadAccount().outcome == LoadOutcome::Clean;
    const sim::SaveFileNumbers read =
        sim::readSaveFileNumbers({reinterpret_cast<const char*>(data), size});
    const std::int32_t balance = read.balance.value_or(balanceBefore);
    const std::int32_t credit = read.credit.value_or(creditBefore);
    if (bankBalance != balance || creditAmount != credit || clean != read.clean) {
        std::fprintf(stderr, "loaded %d %d (%s), the rules say %d %d (%s)\n", bankBalance,
                     creditAmount, clean ? "clean" : "partial", balance, credit,
                     read.clean ? "clean" : "partial");
        std::abort();
    }
    return 0;
}
