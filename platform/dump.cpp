/*
 * Builds the JSON text by appending to one string in a fixed order, from the frame number down to
 * the grid hashes. Objects describe themselves through fields(), and a fresh JsonFields visitor
 * gathers each table as the inside of a JSON object.
 */
#include "platform/dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime.h"

namespace hm {

// The result carries its own quotes, so callers add none.
std::string json_escape(const std::string& s) {
  std::string out = "\"";
  // As unsigned char, UTF-8 bytes from 0x80 up pass unchanged; where char is signed they would be
  // negative and fall into the control character branch.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string json_number(double d) {
  // JSON has no infinity or NaN.
  if (!std::isfinite(d)) return "null";
  char buf[64];
  // The shortest digits that read back as the same double, in any locale: 0.1 gives 0.1 and 3.0
  // gives 3. They fit the buffer with room to spare.
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

std::string hash_hex(unsigned long long h) {
  char buf[32];
  // Padded to sixteen digits: 255 gives 00000000000000ff.
  std::snprintf(buf, sizeof buf, "%016llx", h);
  return buf;
}

namespace {

std::string value_json(const Value& v) {
  if (v.is_number()) return json_number(v.num());
  if (v.is_text()) return json_escape(v.text());
  return "null";
}

// `out` holds the fields without braces and `first` places the commas, so one visitor serves one
// object. The flags are ignored: saved and merely shown fields are both dumped.
class JsonFields : public FieldVisitor {
 public:
  std::string out;
  bool first = true;
  void key(std::string_view name) {
    if (!first) out += ", ";
    first = false;
    out += json_escape(std::string(name));
    out += ": ";
  }
  void field(std::string_view name, double& v, unsigned) override {
    key(name);
    out += json_number(v);
  }
  void field(std::string_view name, Value& v, unsigned) override {
    key(name);
    out += value_json(v);
  }
  void field(std::string_view name, List& v, unsigned) override {
    key(name);
    out += '[';
    bool f = true;
    for (const Value& item : v.items()) {
      if (!f) out += ", ";
      f = false;
      out += value_json(item);
    }
    out += ']';
  }
};

}  // namespace

std::string dump_json(Runtime& rt) {
  std::string out = "{\n";
  out += "  \"frame\": " + std::to_string(rt.frame()) + ",\n";
  out += "  \"room\": " + json_escape(rt.room_def().name) + ",\n";
  JsonFields g;
  if (rt.globals()) rt.globals()->fields(g);
  out += "  \"globals\": {" + g.out + "},\n";
  out += "  \"instances\": [";
  bool first = true;
  for (Instance* i : rt.all<Instance>()) {
    JsonFields f;
    i->fields(f);
    out += first ? "\n" : ",\n";
    first = false;
    out += "    {\"kind\": " + json_escape(i->kind()) + ", \"id\": " + json_number(i->id) +
           ", \"x\": " + json_number(i->x) + ", \"y\": " + json_number(i->y) + ", \"fields\": {" +
           f.out + "}}";
  }
  // With no instances the brackets close on the same line, as [].
  out += first ? "],\n" : "\n  ],\n";
  out += "  \"layers\": {";
  first = true;
  for (const auto& l : rt.tiles().all()) {
    if (!first) out += ", ";
    first = false;
    out += json_escape(l->name()) + ": " + json_escape(hash_hex(l->hash()));
  }
  out += "},\n  \"grids\": {";
  first = true;
  for (const auto& e : rt.grids().all()) {
    if (!first) out += ", ";
    first = false;
    // Keyed by name and handle: every site's grid has the same name.
    out += json_escape(e.name + " " + std::to_string(e.handle)) + ": " + json_escape(hash_hex(e.grid->hash()));
  }
  out += "}\n}\n";
  return out;
}

}  // namespace hm
