// `--keep` says where the game folder is as the person at the terminal finds it:
// under wine, the Linux folder behind wine's Windows path.

#include "host_path.h"

#include "sim/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

TEST(HostPath, NamesTheFolderAsTheHostSeesIt) {
    const fs::path folder = sim::makeGameFolder("host-path");
    const std::string host = teller::hostPath(folder);
    sim::removeGameFolder(folder);
#ifdef _WIN32
    // Wine's drive C: is a folder of its prefix: a Linux path ending in the same name.
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(host.front(), '/') << host;
    std::string name = "/";
    name += folder.filename().string(); // GCC 12 warns wrongly at "/" + a string
    EXPECT_TRUE(host.ends_with(name)) << host;
#else
    EXPECT_EQ(host, folder.string());
#endif
}

#ifdef _WIN32
// Wine shows the whole Linux file system as drive Z:, so a folder there has the
// very path after Z: on the host.
TEST(HostPath, NamesAFolderOfDriveZByItsLinuxPath) {
    const fs::path root = "Z:\\tmp";
    if (!fs::is_directory(root)) {
        GTEST_SKIP() << "this wine prefix has no drive Z: for the Linux file system";
    }
    const fs::path folder = root / ("teller-host-path-" + std::to_string(GetCurrentProcessId()));
    fs::create_directory(folder);
    std::string linuxPath = "/tmp/";
    linuxPath += folder.filename().string();
    EXPECT_EQ(teller::hostPath(folder), linuxPath);
    fs::remove(folder);
}
#endif

} // namespace
