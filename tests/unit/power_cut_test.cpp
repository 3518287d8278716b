// The power going, or the machine freezing, at every step of a save: whatever
// the disk holds afterwards loads as the pair before that save or the pair it
// saved, a completed save that changed the pair survives, and a save file that
// did not load cleanly survives as itself or as a kept copy.

#include "account/account.h"
#include "account/save_io.h"
#include "support/power_cut_disk.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

struct CutCase {
    const char* what;
    const char* file;        // Banking.dat on the disk before the game starts
    std::vector<Pair> saves; // the pairs saved in turn
    const char* refusedName =
        nullptr; // a name that cannot be made: "Banking.dat.tmp" goes in place
};

const CutCase cutCases[] = {
    {"a changed save", "5000 0", {{7000, 0}}},
    {"an unchanged save after a changed one", "5000 0", {{7000, 0}, {7000, 0}}},
    {"changed, unchanged, changed", "5000 0", {{7000, 0}, {7000, 0}, {-25, 3}}},
    {"the first save ever", nullptr, {{100, 0}, {2147483647, -2147483647 - 1}}},
    {"a shorter pair in place", "123456 789", {{5, 0}, {5, 0}, {6, 1}}, "Banking.dat.tmp"},
    {"a longer pair in place", "5 0", {{-2147483647 - 1, 2147483647}}, "Banking.dat.tmp"},
    {"a damaged file kept, then replaced", "5000 junk", {{7000, 0}, {8000, 0}}},
    {"a damaged file kept, then written in place", "5000 junk", {{7000, 0}}, "Banking.dat.tmp"},
};

class PowerCutTest : public ::testing::Test {
protected:
    void SetUp() override { saveIo = powercut::modelIo(); }
    void TearDown() override { saveIo = systemSaveIo(); }

    static powercut::Disk freshDisk(const CutCase& c) {
        powercut::Disk d;
        if (c.file != nullptr) {
            powercut::putDurable(d, "Banking.dat", c.file);
        }
        d.refusedName = c.refusedName != nullptr ? c.refusedName : "";
        return d;
    }

    // Loads what the disk holds as a new game would.
    static Pair loadFrom(const powercut::Disk& d) {
        powercut::disk() = d;
        bankBalance = 0;
        creditAmount = 0;
        loadAccount();
        return {bankBalance, creditAmount};
    }

    // Starts the game on the case's disk and saves its pairs with the power going
    // after the given number of operations (-1: never). Returns the index of the save
    // the power went in (the count of saves if none), leaving the disk as it is.
    static std::size_t play(const CutCase& c, int powerGoesAfter) {
        powercut::Disk& d = powercut::disk();
        d = freshDisk(c);
        loadAccount();
        d.operations = 0;
        d.powerGoesAfter = powerGoesAfter;
        for (std::size_t i = 0; i < c.saves.size(); ++i) {
            bankBalance = c.saves[i].first;
            creditAmount = c.saves[i].second;
            saveAccount();
            if (d.powerLost) {
                return i;
            }
        }
        return c.saves.size();
    }

    static bool keptSomewhere(const powercut::Disk& d, const std::string& original) {
        for (const auto& [name, node] : d.folder) {
            if (name.starts_with("Banking.dat") && d.nodes[node].now == original) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PowerCutTest, EveryStepOfEverySaveLeavesTheOldPairOrTheNew) {
    for (const CutCase& c : cutCases) {
        SCOPED_TRACE(c.what);
        const Pair before = c.file != nullptr ? loadFrom(freshDisk(c)) : Pair{0, 0};
        play(c, -1);
        const int operations = powercut::disk().operations;
        ASSERT_GT(operations, 0);
        for (int cut = 0; cut <= operations; ++cut) {
            SCOPED_TRACE(cut);
            const std::size_t during = play(c, cut);
            const powercut::Disk after = powercut::afterPowerCut(powercut::disk());
            const Pair oldPair = during == 0 ? before : c.saves[during - 1];
            const Pair newPair = during < c.saves.size() ? c.saves[during] : oldPair;
            const Pair loaded = loadFrom(after);
            EXPECT_THAT(loaded, testing::AnyOf(oldPair, newPair));
            if (c.file != nullptr && std::string(c.file).find("junk") != std::string::npos) {
                EXPECT_TRUE(keptSomewhere(after, c.file)) << "the damaged original was lost";
            }
        }
        // Once the last save returned, the power going loses nothing.
        play(c, -1);
        EXPECT_EQ(loadFrom(powercut::afterPowerCut(powercut::disk())), c.saves.back());
    }
}

TEST_F(PowerCutTest, OnlyASaveOfChangedBytesIsFlushed) {
    const CutCase c = {"", "5000 0", {{7000, 0}}};
    play(c, -1);
    powercut::Disk& d = powercut::disk();
    EXPECT_GE(d.flushes, 2) << "the file and the folder";
    d.flushes = 0;
    saveAccount();
    EXPECT_EQ(d.flushes, 0) << "the same bytes again";
    bankBalance = 7001;
    saveAccount();
    EXPECT_GE(d.flushes, 2);
}

// A folder that forbids new files has no room for a kept copy either, so the
// damaged original stays in place and the save fails.
TEST_F(PowerCutTest, ADamagedFileThatCannotBeKeptIsNotReplaced) {
    powercut::Disk& d = powercut::disk();
    d = powercut::Disk{};
    powercut::putDurable(d, "Banking.dat", "5000 junk");
    d.refuseNewNames = true;
    loadAccount();
    bankBalance = 7000;
    EXPECT_EQ(saveAccount().failedStep, SaveStep::KeepOriginal);
    EXPECT_EQ(powercut::bytesOf(d, "Banking.dat"), "5000 junk");
}

} // namespace
