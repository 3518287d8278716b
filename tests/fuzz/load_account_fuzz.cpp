// Fuzzes loading "Banking.dat": the fuzzer's bytes are written as the save file
// and loaded with the plug-in's own code, and the result is compared with the
// test side's own reading of the file's rules (sim/save_file.h).

#include "account/account.h"
#include "sim/save_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// What the game had in memory before the load; whatever cannot be read keeps it.
constexpr std::int32_t balanceBefore = 111111;
constexpr std::int32_t creditBefore = -222222;
constexpr std::int32_t dueDayBefore = 333333;

} // namespace

// Each process of a parallel run (-fork, -jobs) works in a folder of its own, since
// the plug-in reads "Banking.dat" from the working directory: a file shared
// between processes would be overwritten under another's load and report false
// findings. Paths given to the fuzzer must therefore be absolute.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("teller-fuzz-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot work in %s: %s\n", folder.c_str(), error.message().c_str());
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        const std::filesystem::path here = std::filesystem::current_path(ignored);
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(here, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(saveFileName, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    bankBalance = balanceBefore;
    creditAmount = creditBefore;
    interestDueDay = dueDayBefore;
    const bool clean = loadAccount().outcome == LoadOutcome::Clean;
    const sim::SaveFileNumbers read =
        sim::readSaveFileNumbers({reinterpret_cast<const char*>(data), size});
    const std::int32_t balance = read.balance.value_or(balanceBefore);
    const std::int32_t credit = read.credit.value_or(creditBefore);
    const std::int32_t dueDay = read.dueDay.value_or(dueDayBefore);
    if (bankBalance != balance || creditAmount != credit || interestDueDay != dueDay ||
        clean != read.clean) {
        std::fprintf(stderr, "loaded %d %d %d (%s), the rules say %d %d %d (%s)\n", bankBalance,
                     creditAmount, interestDueDay, clean ? "clean" : "partial", balance, credit,
                     dueDay, read.clean ? "clean" : "partial");
        std::abort();
    }
    return 0;
}
