#include "support/fixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

// A folder no other test, and no other test run on the same machine, is using.
std::filesystem::path freshDirectory(const std::string& name) {
    std::random_device random;
    for (;;) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("teller-test-" + name + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(path)) {
            return path;
        }
    }
}

} // namespace

void GameTest::SetUp() {
    previousDir = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '-';
        }
    }
    workDir = freshDirectory(name);
    std::filesystem::current_path(workDir);
    sim::resetWorld();
}

void GameTest::TearDown() {
    EXPECT_THAT(sim::world().faults, ::testing::IsEmpty()) << "the simulated game was misused";
    sim::detachLinkedPlugin();
    sim::resetWorld();
    std::filesystem::current_path(previousDir);
    std::error_code ignored;
    std::filesystem::permissions(workDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(workDir, ignored);
}

void GameTest::loadModule() {
    ASSERT_TRUE(sim::loadPlugin(TELLER_PLUGIN_PATH));
}

void GameTest::writeFile(const std::string& name, const std::string& contents) {
    std::ofstream file(workDir / name, std::ios::binary | std::ios::trunc);
    file << contents;
}

std::string GameTest::readFile(const std::string& name) const {
    std::ifstream file(workDir / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool GameTest::fileExists(const std::string& name) const {
    return std::filesystem::exists(workDir / name);
}

namespace {
std::function<void()> scriptBody;

void testScript() {
    scriptBody();
    for (;;) {
        scriptWait(0);
    }
}
} // namespace

void runOnScriptContext(const std::function<void()>& body) {
    scriptBody = body;
    scriptRegister(reinterpret_cast<HMODULE>(&scriptBody), testScript);
    sim::runFrame();
    sim::stopScript();
}
