#pragma once
// How the game writes its own files (CONFIG.DAT and the saves): a file is only ever replaced whole.

// Writes bytes to path through a temporary file in the same folder, flushed and renamed over the old file, so a
// failed or interrupted write never destroys what was there. Returns false on failure (the old file is untouched).
bool replaceFileAtomically(const char* path, const char* data, unsigned long size);
