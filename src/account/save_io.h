#pragma once
// The save's two file steps, on the operating system's own calls so that a save
// allocates nothing. A save is complete only once the second step has moved the
// finished file into place; a kill at any moment leaves the old file or the new.

#include <cstddef>
#include <cstdint>

// Writes the bytes to a new file at tempPath (replacing any leftover there) and
// closes it. On any failure the partial file is removed and false returned.
bool writeTempFile(const char* tempPath, const char* bytes, std::size_t count);
// Moves the written file over path in one step, unless path is a read-only file.
// On failure path is left as it was, the temporary file is removed, false returned.
bool commitTempFile(const char* tempPath, const char* path);

// The step at which saves are made to fail, as a full disk or a locked file would.
// Only tests set it; the game leaves it at None.
enum class SaveIoFailure : std::uint8_t { None, Create, Write, Close, Move };
// The failure tests inject; None in the game.
extern SaveIoFailure injectedSaveFailure;
