/*
 * Builds JSON text in out by appending, with needComma as the one piece of state kept between
 * calls. Each value goes through key, which adds the comma due after a previous sibling and then
 * the name; a null name makes an array element. The caller must pair begin and end calls, since
 * nesting is not tracked.
 */
#pragma once
// A small streaming JSON writer for the scenario runner's state dumps.
#include <cstdio>
#include <string>

struct JsonWriter {
  std::string out;
  // False right after an opening bracket, true after a value or a closing bracket: two fields in
  // an object give {"a":1,"b":2}.
  bool needComma = false;

  void key(const char* k) {
    comma();
    if (k) {
      string(k);
      out += ':';
    }
  }
  void beginObject(const char* k = nullptr) { key(k); out += '{'; needComma = false; }
  void endObject() { out += '}'; needComma = true; }
  void beginArray(const char* k = nullptr) { key(k); out += '['; needComma = false; }
  void endArray() { out += ']'; needComma = true; }

  void field(const char* k, int v) { key(k); out += std::to_string(v); needComma = true; }
  void field(const char* k, unsigned v) { key(k); out += std::to_string(v); needComma = true; }
  void field(const char* k, bool v) { key(k); out += v ? "true" : "false"; needComma = true; }
  void field(const char* k, double v) {
    key(k);
    char buf[64];
    // JSON has no NaN number, so NaN, the one value unequal to itself, is written as a string.
    // Seventeen significant digits let a reader get the same double back.
    if (v != v) std::snprintf(buf, sizeof buf, "\"NaN\"");
    else std::snprintf(buf, sizeof buf, "%.17g", v);
    out += buf;
    needComma = true;
  }
  // Text already in UTF-8.
  void field(const char* k, const std::string& v) { key(k); string(v.c_str()); needComma = true; }
  // Needed for C strings: given a const char*, field would choose the bool overload over
  // std::string and write true. The text must not be null.
  void fieldText(const char* k, const char* v) { key(k); string(v); needComma = true; }
  // Array elements
  void value(int v) { field(nullptr, v); }
  void value(double v) { field(nullptr, v); }
  template <class T, size_t N> void array(const char* k, const T (&a)[N]) {
    beginArray(k);
    for (size_t i = 0; i < N; ++i) field(nullptr, a[i]);
    endArray();
  }

 private:
  void comma() { if (needComma) out += ','; }
  void string(const char* s) {
    out += '"';
    for (; *s; ++s) {
      // Unsigned, because where char is signed a UTF-8 byte of 0x80 or above would be negative,
      // pass the test against 0x20 and be escaped.
      unsigned char c = static_cast<unsigned char>(*s);
      if (c == '"' || c == '\\') { out += '\\'; out += static_cast<char>(c); }
      else if (c < 0x20) { char b[8]; std::snprintf(b, sizeof b, "\\u%04x", c); out += b; }
      else out += static_cast<char>(c);
    }
    out += '"';
  }
};
