/*
 * Resolves paths against one shared root and writes files there; both writers go through outPath,
 * which creates the folders first, so a root other than the default must be set before anything is
 * written.
 */
#include "tools/assetgen/Common.h"

#include "tools/assetgen/Edition.h"

#include <cstdio>
#include <filesystem>

namespace gen {
namespace {
std::string g_root = "date";
}

const std::string& outRoot() { return g_root; }
void setOutRoot(const std::string& root) { g_root = root; }

std::string outPath(const std::string& relative) {
  std::filesystem::path p = std::filesystem::path(g_root) / relative;
  std::error_code ec;
  std::filesystem::create_directories(p.parent_path(), ec);
  return p.string();
}

bool savePng(cairo_surface_t* surface, const std::string& relative) {
  // A picture the edition drops counts as success, so false means a failed write.
  if (!keepPicture(relative)) return true;
  cairo_surface_flush(surface);
  const std::string path = outPath(english() ? "en/" + relative : relative);
  return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool saveBytes(const std::string& relative, const void* data, size_t size) {
  FILE* f = std::fopen(outPath(relative).c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  // Closing flushes buffered bytes, so its failure counts too.
  return std::fclose(f) == 0 && ok;
}

} // namespace gen
