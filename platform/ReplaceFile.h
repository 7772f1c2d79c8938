#pragma once
// How the game writes its files (CONFIG.DAT, the saves, WINDOW.DAT, the screenshots): a file only ever appears
// whole. The bytes go into a temporary file of the writer's own beside it, created new (never an existing file, a
// link or a FIFO), are flushed to the disk, and the file is renamed into place; the folder is flushed after the
// rename, so a power cut cannot bring back the old file once the write has been reported done.

// Replaces the file at path, or creates it. False when the write failed (the old file is then untouched) or the
// renamed file could not be flushed.
bool replaceFileAtomically(const char* path, const char* data, unsigned long size);

enum class NewFile {
  Written,
  NameTaken,  // something already has that name; it is left as it is
  Failed,     // nothing was written
};

// The same, for a file that must not replace anything: the name is taken only if it is still free at the rename.
NewFile writeNewFile(const char* path, const char* data, unsigned long size);

// Makes the folder at path unless it is there, and flushes the folder holding it, so that files later written into
// it are not lost with its name. False when there is no folder at path afterwards.
bool makeFolder(const char* path);
