// The power going, or the machine freezing, at every step of a save: whatever
// the disk holds afterwards (with any of the folder's changes that may have
// reached it before the bytes they name) loads as the pair before that save or
// the pair it saved, a completed save survives, and a save file that did not load
// cleanly survives as itself or as a kept copy.

#include "account/account.h"
#include "account/save_io.h"
#include "support/power_cut_disk.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

struct CutCase {
    const char* what;
    const char* file;        // Banking.dat on the disk before the game starts
    std::vector<Pair> saves; // the pairs saved in turn
    // A name that cannot be made: "Banking.dat.tmp" goes in place.
    const char* refusedName = nullptr;
    bool noNewNames = false; // a folder that takes no new file at all
    // The day a debt's interest falls due, saved with every pair (0: none); the file's own
    // due day is the third number of `file`.
    std::int32_t dueDay = 0;
    std::int32_t fileDueDay = 0;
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
    {"a debt's due day added", "5000 330", {{7000, 330}}, nullptr, false, 693371},
    {"a debt's due day in place over a longer one",
     "-2147483648 2147483647 693364",
     {{5, 330}, {6, 1}},
     "Banking.dat.tmp",
     false,
     693371,
     693364},
    {"a debt paid off in place drops its due day",
     "0 330 693371",
     {{0, 0}},
     "Banking.dat.tmp",
     false,
     0,
     693371},
    {"a blank file, in a folder that takes no new file",
     " \r\n",
     {{7000, 0}, {7000, 0}},
     nullptr,
     true},
};

class PowerCutTest : public ::testing::Test {
protected:
    void SetUp() override { saveIo = powercut::modelIo(); }
    void TearDown() override {
        saveIo = systemSaveIo();
        interestDueDay = 0;
    }

    static powercut::Disk freshDisk(const CutCase& c) {
        powercut::Disk d;
        if (c.file != nullptr) {
            powercut::putDurable(d, "Banking.dat", c.file);
        }
        d.refusedName = c.refusedName != nullptr ? c.refusedName : "";
        d.refuseNewNames = c.noNewNames;
        return d;
    }

    // Loads what the disk holds as a new game would.
    static Pair loadFrom(const powercut::Disk& d) {
        powercut::disk() = d;
        bankBalance = 0;
        creditAmount = 0;
        interestDueDay = 0;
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
            interestDueDay = c.dueDay;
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
            const Pair oldPair = during == 0 ? before : c.saves[during - 1];
            const Pair newPair = during < c.saves.size() ? c.saves[during] : oldPair;
            const auto afters = powercut::afterPowerCut(powercut::disk());
            for (std::size_t changes = 0; changes < afters.size(); ++changes) {
                SCOPED_TRACE(testing::Message() << changes << " of the folder's changes kept");
                EXPECT_THAT(loadFrom(afters[changes]), testing::AnyOf(oldPair, newPair));
                // No number of a longer text outlives a shorter one as a false due day.
                EXPECT_THAT(interestDueDay, testing::AnyOf(0, c.fileDueDay, c.dueDay));
                if (c.file != nullptr && std::string(c.file).find("junk") != std::string::npos) {
                    EXPECT_TRUE(keptSomewhere(afters[changes], c.file))
                        << "the damaged original was lost";
                }
            }
        }
        // Once the last save returned, the power going loses nothing.
        play(c, -1);
        for (const powercut::Disk& after : powercut::afterPowerCut(powercut::disk())) {
            EXPECT_EQ(loadFrom(after), c.saves.back());
            EXPECT_EQ(interestDueDay, c.saves.back().second > 0 ? c.dueDay : 0);
        }
    }
}

// The pair Banking.dat holds as the last save left it is read back, not written
// again; a file changed since is written again, and every write is flushed.
TEST_F(PowerCutTest, AnUnchangedPairIsReadBackAndOnlyAChangedFileIsWritten) {
    struct Change {
        const char* what;
        void (*change)(powercut::Disk& d);
        bool written;
    };
    const Change changes[] = {
        {"nothing", [](powercut::Disk&) {}, false},
        {"the pair", [](powercut::Disk&) { bankBalance = 7001; }, true},
        {"the file removed", [](powercut::Disk& d) { d.folder.erase("Banking.dat"); }, true},
        {"the file emptied",
         [](powercut::Disk& d) { d.nodes[d.folder.at("Banking.dat")].now.clear(); }, true},
        {"the file edited",
         [](powercut::Disk& d) { d.nodes[d.folder.at("Banking.dat")].now = "7000 1"; }, true},
        {"a line end added",
         [](powercut::Disk& d) { d.nodes[d.folder.at("Banking.dat")].now += "\r\n"; }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        play({"", "5000 0", {{7000, 0}}}, -1);
        powercut::Disk& d = powercut::disk();
        EXPECT_GE(d.flushes, 2) << "the file and the folder";
        d.flushes = 0;
        d.folderChanges.clear();
        c.change(d);
        const std::size_t nodes = d.nodes.size();
        EXPECT_EQ(saveAccount().pairChanged, c.written);
        if (c.written) {
            EXPECT_GE(d.flushes, 2) << "the file and the folder";
            EXPECT_EQ(powercut::bytesOf(d, "Banking.dat"), std::to_string(bankBalance) + " 0");
        } else {
            EXPECT_EQ(d.flushes, 0);
            EXPECT_EQ(d.nodes.size(), nodes) << "no file made";
            EXPECT_THAT(d.folderChanges, testing::IsEmpty()) << "no name changed";
        }
    }
}

// A folder that forbids new files has no room for a kept copy either: a file
// holding what the load did not take in stays in place and the save fails; a file
// that loses nothing when the pair replaces it is written in place.
TEST_F(PowerCutTest, OnlyAFileThatWouldLoseSomethingIsKeptAside) {
    struct Case {
        std::string file;
        bool kept;
    };
    const Case cases[] = {
        {"", false},
        {" \r\n\t", false},
        {"\xEF\xBB\xBF", false},
        {"5000", false},
        {"5000 \r\n", false},
        {"5000-3", false},
        {"5000 junk", true},
        {"12.75 300", true},
        {"abc 300", true},
        {"+ 3", true},
        {"5000 3 4", false},  // a due day
        {"5000 3 -4", false}, // no day, which the save drops: nothing of the account
        {"5000 3 4 4", true},
        {"99999999999", true},
        {"5 -99999999999", true},
        {std::string("50\0 0", 5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        powercut::Disk& d = powercut::disk();
        d = powercut::Disk{};
        powercut::putDurable(d, "Banking.dat", c.file);
        d.refuseNewNames = true;
        EXPECT_EQ(loadAccount().keptAside, c.kept);
        bankBalance = 7000;
        creditAmount = 0;
        const SaveOutcome outcome = saveAccount();
        if (c.kept) {
            EXPECT_EQ(outcome.failedStep, SaveStep::KeepOriginal);
            EXPECT_EQ(powercut::bytesOf(d, "Banking.dat"), c.file);
        } else {
            EXPECT_EQ(outcome.failedStep, SaveStep::None);
            EXPECT_EQ(outcome.way, SaveWay::InPlace);
            EXPECT_EQ(powercut::bytesOf(d, "Banking.dat"), "7000 0");
        }
    }
}

} // namespace
