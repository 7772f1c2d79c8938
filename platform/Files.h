#pragma once
// How the game reads its own files (CONFIG.DAT and the saves) and keeps a damaged one: only regular files are
// read, never with a call that could block. Writing them: platform/ReplaceFile.h.
#include <string>

enum class FileRead {
  Missing,     // nothing there, or something that is not a regular file (a folder, a FIFO, a device)
  Unreadable,  // a regular file that cannot be opened or read
  Read,
};

// Reads at most `limit` bytes of the regular file at path into `out`; `cut` tells whether more was there.
FileRead readRegularFile(const char* path, unsigned long limit, std::string& out, bool& cut);

// Keeps the file at path under the first free name path.bad, path.bad2, ... without ever replacing one. True when
// it was kept (or there was nothing to keep).
bool keepBeside(const char* path);
