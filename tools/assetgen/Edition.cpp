/*
 * Holds the current edition and follows each drawn text from noteWords, which queues it, to
 * keepPicture, which stamps the queue with the picture's name and verdict and files it for the two
 * reports. The state is global, so texts must be noted before their picture is kept, and reports
 * come last.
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
  bool keep = !english();
  // The verdict needs a full pass first: one translated text keeps the picture, and all its texts
  // are then marked written. Rejected pictures' texts are still recorded.
  for (const DrawnWords& w : g_pending) keep = keep || w.translated;
  for (DrawnWords& w : g_pending) {
    w.picture = relative;
    w.written = keep;
    g_drawn.push_back(w);
  }
  g_pending.clear();
  return keep;
}

namespace {
std::string oneLine(std::string text) {
  for (char& c : text) c = c == '\n' || c == '\t' ? '|' : c;
  return text;
}
}

bool writeWordsReport(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  for (const DrawnWords& w : g_drawn) {
    // Goes by the edition stored with the text, not the current one.
    if (w.edition != Edition::English) continue;
    const std::string text = oneLine(w.text);
    std::fprintf(f, "%s\t%d\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%d\t%s\n", w.picture.c_str(), w.written,
                 w.translated, w.size, w.boxW, w.boxH, w.left, w.top, w.right, w.bottom, w.brokenWords, text.c_str());
  }
  return std::fclose(f) == 0;
}

bool writeTextReport(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  for (const DrawnWords& w : g_drawn) {
    if (!w.measured) continue;
    std::fprintf(f, "%s\t%s\t%d\t%d\t%d\t%.2f\t%.2f\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t%06X\t%.2f\t%.3f\t%s\n",
                 w.edition == Edition::English ? "en" : "ja", w.picture.c_str(), w.written, w.translated, !w.art,
                 w.size, w.lineInk, w.lines, w.x0, w.y0, w.x1, w.y1, w.colour, w.contrast, w.opacityUnder,
                 oneLine(w.text).c_str());
  }
  return std::fclose(f) == 0;
}

} // namespace gen
