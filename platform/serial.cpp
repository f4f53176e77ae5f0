/*
 * Writes a flat list of values as one string and reads it back, and does the same between raw
 * bytes and base64. A text is preceded by its byte count, so the reader takes its contents by
 * length and they may hold ';', ':' or any other byte. The list reader stops at the first
 * malformed item but hands back the values before it, while the base64 reader returns nothing at
 * all on bad input. Neither pair calls the other, so a caller who wants both serializes before
 * encoding and decodes before parsing.
 */
#include "platform/serial.h"

#include <charconv>
#include <cmath>

namespace hm {

// One value after another, no separators beyond each value's own end mark:
//   n<shortest round-trip digits>;   t<byte count>:<bytes>   a;
std::string serialize(const List& list) {
  std::string out;
  out.reserve(list.size() * 8);
  char buf[64];
  for (const Value& v : list.items()) {
    if (v.is_number()) {
      // The shortest form of a double takes at most 24 characters, such as
      // -2.2250738585072014e-308, so the buffer has room to spare.
      auto r = std::to_chars(buf, buf + sizeof buf, v.num());
      out += 'n';
      out.append(buf, r.ptr);
      out += ';';
    } else if (v.is_text()) {
      // The count is in bytes, not letters: a UTF-8 "é" is written as t2:é.
      auto r = std::to_chars(buf, buf + sizeof buf, v.text().size());
      out += 't';
      out.append(buf, r.ptr);
      out += ':';
      out += v.text();
    } else {
      out += "a;";
    }
  }
  return out;
}

ParseResult deserialize(std::string_view s) {
  ParseResult res;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    char tag = s[i++];
    if (tag == 'a') {
      if (i >= n || s[i] != ';') { res.ok = false; return res; }
      ++i;
      res.values.add(Value());
    } else if (tag == 'n') {
      std::size_t end = s.find(';', i);
      if (end == std::string_view::npos) { res.ok = false; return res; }
      double d = 0;
      auto r = std::from_chars(s.data() + i, s.data() + end, d);
      // from_chars stops quietly at the first character it can't use, so r.ptr must have reached
      // the ';' or "n1x;" would pass as 1.
      if (r.ec != std::errc() || r.ptr != s.data() + end || std::isnan(d)) {
        res.ok = false;
        return res;
      }
      res.values.add(Value(d));
      i = end + 1;
    } else if (tag == 't') {
      std::size_t colon = s.find(':', i);
      // A count needs at least one digit, and more than 12 characters are refused before they are
      // parsed.
      if (colon == std::string_view::npos || colon == i || colon - i > 12) {
        res.ok = false;
        return res;
      }
      std::size_t len = 0;
      auto r = std::from_chars(s.data() + i, s.data() + colon, len);
      if (r.ec != std::errc() || r.ptr != s.data() + colon) { res.ok = false; return res; }
      i = colon + 1;
      // The colon lies inside the input, so i is at most n and n - i can't wrap; i + len could for
      // a huge len.
      if (len > n - i) { res.ok = false; return res; }
      res.values.add(Value(std::string(s.substr(i, len))));
      i += len;
    } else {
      res.ok = false;
      return res;
    }
  }
  return res;
}

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' as well, which is how padding in the wrong place gets refused.
int decode_char(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string base64_encode(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  std::size_t i = 0;
  while (i + 3 <= in.size()) {
    // Without the unsigned casts a byte above 127 would be sign-extended and spoil the bits of its
    // neighbours. "Man" gives the six-bit groups 19, 22, 5 and 46, written "TWFu".
    unsigned v = (static_cast<unsigned char>(in[i]) << 16) |
                 (static_cast<unsigned char>(in[i + 1]) << 8) | static_cast<unsigned char>(in[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
    i += 3;
  }
  std::size_t rest = in.size() - i;
  if (rest == 1) {
    // One byte fills the first letter and two bits of the second, whose other four bits stay zero:
    // "M" gives "TQ==".
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view in) {
  // A file written by hand may end with a line break; nothing else is forgiven.
  while (!in.empty() && (in.back() == '\n' || in.back() == '\r')) in.remove_suffix(1);
  if (in.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(in.size() / 4 * 3);
  for (std::size_t i = 0; i < in.size(); i += 4) {
    // Padding is accepted in the final group only.
    bool last = i + 4 == in.size();
    int a = decode_char(in[i]);
    int b = decode_char(in[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    char c3 = in[i + 2], c4 = in[i + 3];
    if (last && c3 == '=' && c4 == '=') {
      // These four bits belong to no byte and must be zero, so each byte string has a single
      // accepted spelling: "TQ==" is "M", "TR==" is refused.
      if (b & 15) return std::nullopt;
      out += static_cast<char>((a << 2) | (b >> 4));
      break;
    }
    int c = decode_char(c3);
    if (c < 0) return std::nullopt;
    if (last && c4 == '=') {
      // Same rule for the two spare bits here: "TWE=" is "Ma", "TWF=" is refused.
      if (c & 3) return std::nullopt;
      out += static_cast<char>((a << 2) | (b >> 4));
      out += static_cast<char>(((b & 15) << 4) | (c >> 2));
      break;
    }
    int d = decode_char(c4);
    if (d < 0) return std::nullopt;
    out += static_cast<char>((a << 2) | (b >> 4));
    out += static_cast<char>(((b & 15) << 4) | (c >> 2));
    out += static_cast<char>(((c & 3) << 6) | d);
  }
  return out;
}

}  // namespace hm
