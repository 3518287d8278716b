#pragma once
// Notices every write of a file, even one that leaves the same bytes: each save
// puts a new file in place, so its identity or its time changes.

#include <cstdint>
#include <optional>
#include <string>

namespace teller {

struct FileIdentity {
    std::uint64_t id = 0;
    std::uint64_t time = 0;
    std::uint64_t size = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const char* path);

struct FileWatch {
    const char* path;
    std::optional<FileIdentity> last;
};

// The file's bytes if it was written since the last look.
std::optional<std::string> writtenSince(FileWatch& watch);

} // namespace teller
