/*
 * Prints one-line warnings on standard error, each led by the program's name; the only state kept
 * between calls is the set of folders already reported missing.
 */
#include "platform/Notices.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

namespace plat {

namespace {

const char* programName() { return program_invocation_short_name; }

std::string workingFolder() {
  char buf[4096];
  // getcwd fails when the path does not fit the buffer or the folder was removed; "." then keeps
  // the message readable.
  return getcwd(buf, sizeof buf) ? buf : ".";
}

} // namespace

void noteStartFailure(const char* why) {
  std::fprintf(stderr, "%s: cannot open the game window: %s\n", programName(), why && *why ? why : "unknown error");
}

void noteMissingFolder(const char* path) {
  if (!path) return;
  std::string p = path;
  size_t slash = p.find('/');
  // Only the first component counts: "date/unit/sensi.png" gives "date", so a missing "date/unit"
  // prints nothing. A bare file name or an absolute path names no such folder.
  if (slash == std::string::npos || slash == 0) return;
  std::string folder = p.substr(0, slash);
  static std::set<std::string> told;
  if (told.count(folder)) return;
  struct stat st;
  if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
  // Recorded only once found missing, so a folder that exists now is looked up again at the next
  // failure.
  told.insert(folder);
  std::fprintf(stderr, "%s: no folder %s/ in the working folder %s: its pictures and sounds are missing\n",
               programName(), folder.c_str(), workingFolder().c_str());
}

void noteMissingFace(const char* family, const char* usingFile) {
  if (usingFile && *usingFile)
    std::fprintf(stderr, "%s: font face %s not found, drawing its text with %s\n", programName(), family, usingFile);
  else
    std::fprintf(stderr, "%s: font face %s not found, its text is not drawn\n", programName(), family);
}

} // namespace plat
