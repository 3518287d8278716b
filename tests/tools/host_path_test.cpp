// `--keep` says where the game folder is as the person at the terminal finds it:
// under wine, the Linux folder behind wine's Windows path.

#include "host_path.h"

#include "sim/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(HostPath, NamesTheFolderAsTheHostSeesIt) {
    const fs::path folder = sim::makeGameFolder("host-path");
    const std::string host = teller::hostPath(folder);
#ifdef _WIN32
    // Wine shows the whole Linux file system as drive Z:.
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(host.front(), '/') << host;
    EXPECT_TRUE(fs::equivalent(fs::path("Z:" + host), folder)) << host;
#else
    EXPECT_EQ(host, folder.string());
#endif
    sim::removeGameFolder(folder);
}

} // namespace
