#pragma once
// A game folder where no new file can be made, as far as this system lets a
// test make one: the folder's write bits off, and for root (whom the bits do not
// stop) the immutable flag where the file system has one.

#include <filesystem>

namespace teller {

// Forbids or allows new files in the folder; false if the system still lets this
// process make one there (the case cannot be modelled here).
bool forbidNewFiles(const std::filesystem::path& folder, bool forbid);

} // namespace teller
