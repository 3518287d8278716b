// `protect folder read-only`: a game folder where no new file can be made, while
// the files already in it can still be written, as far as this system lets a
// test model it.

#include "folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

bool canMake(const fs::path& file) {
    const bool made = static_cast<bool>(std::ofstream(file));
    std::error_code ignored;
    fs::remove(file, ignored);
    return made;
}

TEST(FolderLock, ForbidsNewFilesButLetsTheSaveFileBeWritten) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const fs::path folder = fs::temp_directory_path() / ("teller-lock-" + std::to_string(stamp));
    fs::create_directories(folder);
    std::ofstream(folder / "Banking.dat") << "5000 0";

    const bool modelled = teller::forbidNewFiles(folder, true);
    if (modelled) {
        EXPECT_FALSE(canMake(folder / "Banking.dat.tmp"));
        EXPECT_TRUE(static_cast<bool>(std::ofstream(folder / "Banking.dat") << "7000 0"));
    }
    EXPECT_TRUE(teller::forbidNewFiles(folder, false));
    EXPECT_TRUE(canMake(folder / "Banking.dat.tmp"));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (!modelled) {
        GTEST_SKIP() << "this system lets the process make files in a read-only folder";
    }
}

} // namespace
