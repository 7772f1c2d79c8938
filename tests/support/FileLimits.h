#pragma once
// Writes that fail as they do on a player's machine, for any user (root included), undone at the end of the scope.
#include <signal.h>
#include <sys/resource.h>

struct ResourceLimit {
  int resource;
  rlimit old{};
  ResourceLimit(int which, rlim_t soft) : resource(which) {
    getrlimit(resource, &old);
    rlimit lowered = old;
    lowered.rlim_cur = soft;
    setrlimit(resource, &lowered);
  }
  ~ResourceLimit() { setrlimit(resource, &old); }
  ResourceLimit(const ResourceLimit&) = delete;
  ResourceLimit& operator=(const ResourceLimit&) = delete;
};

// The file system refusing the bytes, as a full disk does: write() fails past `bytes`.
struct SizeLimit : ResourceLimit {
  explicit SizeLimit(rlim_t bytes) : ResourceLimit((signal(SIGXFSZ, SIG_IGN), RLIMIT_FSIZE), bytes) {}
};

// No file can be opened at all, as when the process has used up its file handles.
struct NoFileHandles : ResourceLimit {
  NoFileHandles() : ResourceLimit(RLIMIT_NOFILE, 0) {}
};
