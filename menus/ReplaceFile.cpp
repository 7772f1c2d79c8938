/*
 * Writes the new content to a temporary file next to the target, then renames it over the target.
 * A step that fails after the open clears ok, which skips the rename and removes the temporary
 * file.
 */
#include "menus/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

bool replaceFileAtomically(const char* path, const char* data, unsigned long size) {
  std::string tmp = std::string(path) + ".tmp";
  // Non-blocking, so a FIFO left at the temporary name fails the write instead of holding the game.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  unsigned long done = 0;
  while (ok && done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<unsigned long>(n);
  }
  // Flushed before the rename, so a crash cannot leave the final name on half-written data.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}
