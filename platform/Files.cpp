#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool isRegular(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

FileRead readRegularFile(const char* path, unsigned long limit, std::string& out, bool& cut) {
  out.clear();
  cut = false;
  // A FIFO or a device would block the frame for ever on open or read; it counts as no file at all.
  if (!isRegular(path)) return FileRead::Missing;
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRead::Missing;  // replaced between the two looks
  }
  char buf[16384];
  FileRead result = FileRead::Read;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = FileRead::Unreadable;
      break;
    }
    if (n == 0) break;
    unsigned long room = limit - out.size();
    if (static_cast<unsigned long>(n) > room) {
      out.append(buf, room);
      cut = true;
      break;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (result != FileRead::Read) out.clear();
  return result;
}

bool keepBeside(const char* path) {
  for (int i = 1; i < 1000; ++i) {
    std::string name = std::string(path) + ".bad" + (i > 1 ? std::to_string(i) : "");
    // A second name for the same file: nothing is copied, and an existing name is never replaced.
    if (::link(path, name.c_str()) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return true;
    // A file system without hard links: move it instead, again never over an existing name.
    if (::renameat2(AT_FDCWD, path, AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    return false;
  }
  return false;
}
