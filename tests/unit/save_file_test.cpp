// The save as single functions: every pair round trip, saves that fail at each of
// their steps, a full disk, a file changed while the game runs and a file that
// could not be read for a moment.

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_log.h"
#include "account/save_io.h"
#include "support/fixture.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

#ifndef _WIN32
#include <sys/mount.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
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

// While a debt is recorded its interest's due day follows the pair; a due day
// with no debt, or no due day, is not written, and loads as none.
TEST_F(SaveFileTest, ADebtsDueDayIsSavedAsTheThirdNumberAndLoadsBack) {
    struct Case {
        std::int32_t credit;
        std::int32_t dueDay;
        const char* file;
        std::int32_t loadedDueDay;
    };
    const Case cases[] = {
        {330, 693371, "5000 330 693371", 693371},
        {1, 1, "5000 1 1", 1},
        {INT32_MAX, 3652066, "5000 2147483647 3652066", 3652066}, // the longest text
        {330, 0, "5000 330", 0},
        {0, 693371, "5000 0", 0},
        {-5, 693371, "5000 -5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        holdPair(5000, c.credit);
        interestDueDay = c.dueDay;
        saveAccount();
        EXPECT_EQ(readFile("Banking.dat"), c.file);
        holdPair(12345, 678);
        interestDueDay = 4444;
        EXPECT_EQ(loadAccount().outcome, LoadOutcome::Clean);
        EXPECT_EQ(creditAmount, c.credit);
        EXPECT_EQ(interestDueDay, c.loadedDueDay);
    }
    interestDueDay = 0;
}

// The system's file operations with one of them failing, as a full disk or a
// locked file would make it fail.
struct FailingStep {
    const char* what;
    void (*breakIt)(SaveIo& io);
};

// An I/O error, not a full disk (for which the save tries the other way).
constexpr int ioError = 5;

const FailingStep failingSteps[] = {
    {"every file refuses to open",
     [](SaveIo& io) { io.open = [](const char*, OpenMode, IoFile&) { return ioError; }; }},
    {"a write fails halfway",
     [](SaveIo& io) {
         io.write = [](IoFile file, const char* bytes, std::size_t count) {
             systemSaveIo().write(file, bytes, count / 2);
             return ioError;
         };
     }},
    {"the flush fails", [](SaveIo& io) { io.flush = [](IoFile) { return ioError; }; }},
    {"the close fails",
     [](SaveIo& io) {
         io.close = [](IoFile file) {
             systemSaveIo().close(file);
             return ioError;
         };
     }},
    {"the move fails",
     [](SaveIo& io) { io.move = [](const char*, const char*, MoveMode) { return ioError; }; }},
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

// The system's operations, but the temporary file's write, flush or close says
// the disk is full, as each may where space is taken late. Whether a file is the
// temporary one is told by the last open, since a closed file's number is reused.
namespace fullTemp {

IoFile tempFile = -1;
int fullError = 0;

int open(const char* path, OpenMode mode, IoFile& file) {
    const int error = systemSaveIo().open(path, mode, file);
    tempFile = error == 0 && std::string(path) == saveTempFileName ? file : -1;
    return error;
}

int write(IoFile file, const char* bytes, std::size_t count) {
    if (file != tempFile) {
        return systemSaveIo().write(file, bytes, count);
    }
    systemSaveIo().write(file, bytes, count / 2);
    return fullError;
}

int flush(IoFile file) {
    return file == tempFile ? fullError : systemSaveIo().flush(file);
}

int close(IoFile file) {
    const int error = systemSaveIo().close(file);
    return file == tempFile ? fullError : error;
}

} // namespace fullTemp

#ifdef _WIN32
const int diskFullErrors[] = {112 /* ERROR_DISK_FULL */, 39 /* ERROR_HANDLE_DISK_FULL */};
#else
const int diskFullErrors[] = {28 /* ENOSPC */, 122 /* EDQUOT */};
#endif

TEST_F(SaveFileTest, AFullDiskWhileWritingTheTemporaryFileSavesInPlace) {
    struct Step {
        const char* what;
        void (*breakIt)(SaveIo& io);
    };
    const Step steps[] = {
        {"the write", [](SaveIo& io) { io.write = fullTemp::write; }},
        {"the flush", [](SaveIo& io) { io.flush = fullTemp::flush; }},
        {"the close", [](SaveIo& io) { io.close = fullTemp::close; }},
    };
    for (const int error : diskFullErrors) {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << step.what << ", error " << error);
            writeFile("Banking.dat", "750 300");
            accountFile = AccountFile{};
            holdPair(-2147483648, 2147483647);
            saveIo.open = fullTemp::open;
            fullTemp::fullError = error;
            step.breakIt(saveIo);
            startSaveReport(false);
            const SaveOutcome outcome = saveAccount();
            reportSave(outcome);
            EXPECT_EQ(outcome.failedStep, SaveStep::None);
            EXPECT_EQ(outcome.way, SaveWay::InPlace);
            EXPECT_EQ(outcome.tempError, error);
            EXPECT_EQ(readFile("Banking.dat"), "-2147483648 2147483647");
            EXPECT_FALSE(fileExists("Banking.dat.tmp")) << "its space is given back first";
            EXPECT_THAT(logLines(workDir),
                        testing::Contains(testing::StartsWith(
                            "Saves write Banking.dat in place: Banking.dat.tmp has no room on "
                            "the disk (error ")));
            saveIo = systemSaveIo();
            std::filesystem::remove(workDir / "Teller.log");
        }
    }
}

#ifndef _WIN32
// A real file system of a few pages, filled up: the temporary file finds no room,
// and the save writes Banking.dat in place, whose own page it has already.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& where) : folder(where) {
        std::filesystem::create_directories(folder);
        mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
        why = mounted ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted) {
            ::umount2(folder.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Writes a file until the disk says it is full.
    void fill() const {
        std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::string page(4096, 'x');
        while (std::fwrite(page.data(), 1, page.size(), filler) == page.size()) {
        }
        EXPECT_EQ(errno, ENOSPC);
        std::fclose(filler);
    }

    const std::filesystem::path folder;
    bool mounted = false;
    std::string why;
};

TEST_F(SaveFileTest, AFullRealDiskIsSavedInPlace) {
    const SmallDisk disk(workDir / "small-disk");
    if (!disk.mounted) {
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << disk.why
                     << "): the full disk is tested through the save's I/O table only";
    }
    std::filesystem::current_path(disk.folder);
    holdPair(5000, 0);
    EXPECT_EQ(saveAccount().way, SaveWay::ThroughTemp);
    disk.fill();
    holdPair(7000, 0);
    const SaveOutcome outcome = saveAccount();
    EXPECT_EQ(outcome.failedStep, SaveStep::None);
    EXPECT_EQ(outcome.way, SaveWay::InPlace);
    EXPECT_EQ(outcome.tempError, ENOSPC);
    EXPECT_EQ(readFile("small-disk/Banking.dat"), "7000 0");
    EXPECT_FALSE(fileExists("small-disk/Banking.dat.tmp"));
    std::filesystem::remove(disk.folder / "filler");
    holdPair(8000, 0);
    EXPECT_EQ(saveAccount().way, SaveWay::ThroughTemp) << "room again";
    EXPECT_EQ(readFile("small-disk/Banking.dat"), "8000 0");
    std::filesystem::current_path(workDir);
}
#endif

// A Banking.dat that no longer holds what the last save wrote is written again,
// though the pair did not change.
TEST_F(SaveFileTest, AFileChangedWhileTheGameRunsIsWrittenAgain) {
    const std::pair<const char*, void (*)(const std::filesystem::path&)> changes[] = {
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"emptied", [](const std::filesystem::path& file) { std::ofstream{file}; }},
        {"edited", [](const std::filesystem::path& file) { std::ofstream{file} << "9 9"; }},
        {"a line end added",
         [](const std::filesystem::path& file) {
             std::ofstream{file, std::ios::app} << "\r\n";
         }},
        {"cut short", [](const std::filesystem::path& file) { std::ofstream{file} << "750 30"; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        accountFile = AccountFile{};
        holdPair(750, 300);
        ASSERT_TRUE(saveAccount().pairChanged);
        EXPECT_FALSE(saveAccount().pairChanged) << "the file holds the pair";
        change(workDir / "Banking.dat");
        const SaveOutcome outcome = saveAccount();
        EXPECT_TRUE(outcome.pairChanged);
        EXPECT_EQ(outcome.failedStep, SaveStep::None);
        EXPECT_EQ(readFile("Banking.dat"), "750 300");
    }
}

// Refuses Banking.dat's reading as a virus scanner or another program that holds
// it open would, for the first so many opens.
namespace refusedRead {

int refusals = 0;

int openRead(const char* path, IoFile& file) {
    if (refusals > 0 && std::string(path) == saveFileName) {
        --refusals;
        return accessDeniedError();
    }
    return systemSaveIo().openRead(path, file);
}

} // namespace refusedRead

// The player banked $50, the file could not be read at the start, and $20 were
// paid in before the first save.
TEST_F(SaveFileTest, AFileUnreadableAtTheStartIsReadAgainBeforeTheFirstSave) {
    struct Case {
        const char* what;
        int refusals;
        bool takenOver; // an earlier run's $90 taken over at the start
        const char* saved;
        const char* kept; // what Banking.dat.bad holds; nullptr: no file kept
        const char* logged;
    };
    const Case cases[] = {
        {"readable again", 1, false, "7000 0", nullptr,
         "Banking.dat, unreadable at the start, loaded cleanly now; the bank holds balance "
         "$70.00, credit $0"},
        {"readable again, an earlier run's pair taken over", 1, true, "11000 0", nullptr,
         "Banking.dat, unreadable at the start, loaded cleanly now; the bank holds balance "
         "$110.00, credit $0"},
        {"still unreadable: kept aside, then saved", 2, false, "2000 0", "5000 0",
         "Banking.dat still cannot be read (error "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(workDir / "Banking.dat.bad");
        std::filesystem::remove(workDir / "Teller.log");
        writeFile("Banking.dat", "5000 0");
        saveIo.openRead = refusedRead::openRead;
        refusedRead::refusals = c.refusals;
        holdPair(0, 0);
        EXPECT_EQ(loadAccount().outcome, LoadOutcome::Unreadable);
        if (c.takenOver) {
            holdPair(9000, 0);
            accountTakenOver();
        }
        startSaveReport(false);
        bankBalance += 2000;
        const SaveOutcome outcome = saveAccount();
        reportSave(outcome);
        EXPECT_EQ(outcome.failedStep, SaveStep::None);
        EXPECT_EQ(readFile("Banking.dat"), c.saved);
        EXPECT_EQ(fileExists("Banking.dat.bad"), c.kept != nullptr);
        if (c.kept != nullptr) {
            EXPECT_EQ(readFile("Banking.dat.bad"), c.kept);
        }
        EXPECT_THAT(logLines(workDir), testing::Contains(testing::StartsWith(c.logged)));
        EXPECT_FALSE(saveAccount().readAgain) << "read again only until a save writes over it";
        saveIo = systemSaveIo();
    }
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
