/*
 * Makes, reads and removes the throwaway folders a run works in. Creation turns the caller's name
 * into a usable file name, then tries random numbers until a directory is really made. Removal
 * gives the owner full rights throughout the tree before deleting it, and ignores errors on the
 * way.
 */
#include "sim/game_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace sim {
namespace {

std::string fileNamePart(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|') {
            c = '-';
        }
    }
    return name;
}

} // namespace

std::filesystem::path makeGameFolder(const std::string& name) {
    std::random_device random;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    const std::string prefix = "teller-" + fileNamePart(name) + "-";
    for (;;) {
        const auto path = temporary / (prefix + std::to_string(random()));
        // False means the directory already exists, so another number is tried; other failures
        // throw and end the loop.
        if (std::filesystem::create_directory(path)) {
            return path;
        }
    }
}

void removeGameFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Tests make files and folders unwritable; they must still go.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(folder, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
        // Runs before the increment that descends into this entry, so a locked subfolder can be
        // listed by then.
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(folder, ignored);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file puts nothing in and sets failbit on bytes, yet str() still gives an empty
    // string, not nullopt.
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace sim
