#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// The folder holding path, where the temporary file goes so that the rename never crosses file systems.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Eight letters no other writer is likely to pick; O_EXCL makes a clash a retry, never a shared file.
std::string randomPart(int attempt) {
  unsigned long long bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    bits = static_cast<unsigned long long>(getpid()) << 40 ^ static_cast<unsigned long long>(t.tv_sec) << 20 ^
           static_cast<unsigned long long>(t.tv_nsec);
    bits ^= static_cast<unsigned long long>(attempt + 1) * 0x9E3779B97F4A7C15ull;
  }
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string part;
  for (int i = 0; i < 8; ++i, bits /= 36) part += letters[bits % 36];
  return part;
}

// A new regular file "path.XXXXXXXX.tmp" that only this writer has open: O_EXCL refuses every name that exists,
// a link (even one pointing nowhere) or a FIFO included, so nothing is ever written through.
int createTemporary(const std::string& path, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + "." + randomPart(attempt) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const char* data, unsigned long size) {
  unsigned long done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<unsigned long>(n);
  }
  return true;
}

// A rename is durable only once its folder is on the disk. File systems that cannot flush a folder say EINVAL.
bool syncFolder(const std::string& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

// The new name for the finished temporary file; EEXIST when `replace` is false and the name is taken.
bool moveIntoPlace(const std::string& temporary, const char* path, bool replace) {
  if (replace) return std::rename(temporary.c_str(), path) == 0;
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system without the no-replace rename: a second name never replaces one either.
  if (::link(temporary.c_str(), path) != 0) return false;
  ::unlink(temporary.c_str());
  return true;
}

NewFile writeWhole(const char* path, const char* data, unsigned long size, bool replace) {
  std::string temporary;
  const int fd = createTemporary(path, temporary);
  if (fd < 0) return NewFile::Failed;
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && !moveIntoPlace(temporary, path, replace)) {
    const bool taken = errno == EEXIST;
    ::unlink(temporary.c_str());
    return taken ? NewFile::NameTaken : NewFile::Failed;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return NewFile::Failed;
  }
  return syncFolder(path) ? NewFile::Written : NewFile::Failed;
}

} // namespace

bool replaceFileAtomically(const char* path, const char* data, unsigned long size) {
  return writeWhole(path, data, size, true) == NewFile::Written;
}

NewFile writeNewFile(const char* path, const char* data, unsigned long size) {
  return writeWhole(path, data, size, false);
}

bool makeFolder(const char* path) {
  if (::mkdir(path, 0755) == 0) return syncFolder(path);
  struct stat st;
  return errno == EEXIST && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}
