// The save as single functions: every pair round trip, and saves that fail at
// each of their steps.

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_log.h"
#include "account/save_io.h"
#include "support/fixture.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace {

class SaveFileTest : public GameTest {
protected:
    void TearDown() override {
        saveIo = systemSaveIo();
        GameTest::TearDown();
    }

    static void holdPair(std::int32_t balance, std::int32_t credit) {
        bankBalance = balance;
        creditAmount = credit;
    }
};

std::vector<std::int32_t> interestingValues() {
    std::vector<std::int32_t> values = {INT32_MIN, INT32_MIN + 1, -1,       0,
                                        1,         INT32_MAX - 1, INT32_MAX};
    for (std::int64_t power = 1; power <= 1000000000; power *= 10) {
        for (std::int64_t v : {power - 1, power, power + 1}) {
            values.push_back(static_cast<std::int32_t>(v));
            values.push_back(static_cast<std::int32_t>(-v));
        }
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 40; ++i) {
        values.push_back(any(random));
    }
    return values;
}

TEST_F(SaveFileTest, EverySavedPairLoadsBackUnchanged) {
    const auto values = interestingValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); j += 3) {
            const std::int32_t balance = values[i];
            const std::int32_t credit = values[(i + j) % values.size()];
            holdPair(balance, credit);
            saveAccount();
            ASSERT_EQ(readFile("Banking.dat"),
                      std::to_string(balance) + " " + std::to_string(credit));
            holdPair(12345, 678);
            loadAccount();
            ASSERT_EQ(bankBalance, balance);
            ASSERT_EQ(creditAmount, credit);
        }
    }
}

// The system's file operations with one of them failing, as a full disk or a
// locked file would make it fail.
struct FailingStep {
    const char* what;
    void (*breakIt)(SaveIo& io);
};

constexpr int diskFull = 28;

const FailingStep failingSteps[] = {
    {"every file refuses to open",
     [](SaveIo& io) { io.open = [](const char*, OpenMode, IoFile&) { return diskFull; }; }},
    {"the disk fills up halfway through a write",
     [](SaveIo& io) {
         io.write = [](IoFile file, const char* bytes, std::size_t count) {
             systemSaveIo().write(file, bytes, count / 2);
             return diskFull;
         };
     }},
    {"the flush fails", [](SaveIo& io) { io.flush = [](IoFile) { return diskFull; }; }},
    {"the close fails",
     [](SaveIo& io) {
         io.close = [](IoFile file) {
             systemSaveIo().close(file);
             return diskFull;
         };
     }},
    {"the move fails",
     [](SaveIo& io) { io.move = [](const char*, const char*, MoveMode) { return diskFull; }; }},
};

TEST_F(SaveFileTest, ASaveFailingAtAnyStepLeavesTheOldFileAndTheNextOneWrites) {
    for (const FailingStep& step : failingSteps) {
        SCOPED_TRACE(step.what);
        writeFile("Banking.dat", "750 300");
        holdPair(-2147483648, 2147483647);
        accountFile = AccountFile{}; // a new run: the first save is flushed
        step.breakIt(saveIo);
        EXPECT_NE(saveAccount().failedStep, SaveStep::None);
        EXPECT_NE(saveAccount().failedStep, SaveStep::None);
        EXPECT_EQ(readFile("Banking.dat"), "750 300");
        EXPECT_FALSE(fileExists("Banking.dat.tmp")) << "a failed save leaves nothing behind";
        saveIo = systemSaveIo();
        EXPECT_EQ(saveAccount().failedStep, SaveStep::None);
        EXPECT_EQ(readFile("Banking.dat"), "-2147483648 2147483647");
    }
}

// A game under Program Files: no new file may be made and Banking.dat may not be
// written either. The log names both refusals, once for the whole run of failures.
TEST_F(SaveFileTest, AFolderNobodyMayWriteIsLoggedOnceWithBothErrors) {
    writeFile("Banking.dat", "750 300");
    saveIo.open = [](const char*, OpenMode, IoFile&) { return accessDeniedError(); };
    startSaveReport(false);
    for (int save = 0; save < 3; ++save) {
        const SaveOutcome outcome = saveAccount();
        EXPECT_EQ(outcome.failedStep, SaveStep::OpenInPlace);
        EXPECT_EQ(outcome.way, SaveWay::InPlace);
        reportSave(outcome);
    }
    EXPECT_TRUE(lastSaveFailed());
    const auto lines = logLines(workDir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith("Save failed while opening Banking.dat to write it "
                                              "in place (error "));
    EXPECT_THAT(lines[0],
                testing::HasSubstr("; Banking.dat.tmp could not be created either (error "));
    saveIo = systemSaveIo();
    reportSave(saveAccount());
    EXPECT_FALSE(lastSaveFailed());
    EXPECT_THAT(logLines(workDir),
                testing::Contains("Saves work again: Banking.dat holds the balance"));
}

TEST_F(SaveFileTest, LoadingIgnoresALeftoverTemporaryFile) {
    writeFile("Banking.dat.tmp", "1 1");
    holdPair(5, 6);
    loadAccount();
    EXPECT_EQ(bankBalance, 5);
    EXPECT_EQ(creditAmount, 6);
    writeFile("Banking.dat", "7 8");
    loadAccount();
    EXPECT_EQ(bankBalance, 7);
    EXPECT_EQ(creditAmount, 8);
}

} // namespace
