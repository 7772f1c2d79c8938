#pragma once
// How the game reads and replaces its own files (CONFIG.DAT and the saves): only regular files are read, never
// with a call that could block, and a file is only ever replaced whole.
#include <string>

enum class FileRead {
  Missing,     // nothing there, or something that is not a regular file (a folder, a FIFO, a device)
  Unreadable,  // a regular file that cannot be opened or read
  Read,
};

// Reads at most `limit` bytes of the regular file at path into `out`; `cut` tells whether more was there.
FileRead readRegularFile(const char* path, unsigned long limit, std::string& out, bool& cut);

// Writes bytes to path through a temporary file in the same folder, flushed and renamed over the old file, so a
// failed or interrupted write never destroys what was there. Returns false on failure (the old file is untouched).
bool replaceFileAtomically(const char* path, const char* data, unsigned long size);

// Keeps the file at path under the first free name path.bad, path.bad2, ... without ever replacing one. True when
// it was kept (or there was nothing to keep).
bool keepBeside(const char* path);
