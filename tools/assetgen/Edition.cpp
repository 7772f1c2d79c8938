/*
 * Collects the English words drawn for a picture in g_pending until keepPicture decides on that
 * picture, stamps them with its path and moves them to g_drawn, the source of the final report.
 */
#include "tools/assetgen/Edition.h"

#include <cstdio>

namespace gen {
namespace {
Edition g_edition = Edition::Japanese;
std::vector<DrawnWords> g_pending, g_drawn;
}

Edition edition() { return g_edition; }
void setEdition(Edition e) { g_edition = e; }

void noteWords(const DrawnWords& w) { g_pending.push_back(w); }

bool keepPicture(const std::string& relative) {
  if (!english()) return true;
  bool keep = false;
  // One translated text is enough; a picture with no words or only untranslated ones is dropped,
  // yet its words are still reported.
  for (const DrawnWords& w : g_pending) keep = keep || w.translated;
  for (DrawnWords& w : g_pending) {
    w.picture = relative;
    w.written = keep;
    g_drawn.push_back(w);
  }
  g_pending.clear();
  return keep;
}

bool writeWordsReport(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  for (const DrawnWords& w : g_drawn) {
    std::string text = w.text;
    // A tab or line break inside the text would split its row.
    for (char& c : text) c = c == '\n' || c == '\t' ? '|' : c;
    std::fprintf(f, "%s\t%d\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%d\t%s\n", w.picture.c_str(), w.written,
                 w.translated, w.size, w.boxW, w.boxH, w.left, w.top, w.right, w.bottom, w.brokenWords, text.c_str());
  }
  return std::fclose(f) == 0;
}

} // namespace gen
