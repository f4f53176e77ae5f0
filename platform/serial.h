#pragma once
// The save list's text form and base64. Numbers come back bit for bit, texts
// byte for byte; the reader never reads past its input.

#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace hm {

std::string serialize(const List& list);

struct ParseResult {
  List values;   // every value read before the input ended or broke
  bool ok = true;  // false when the input was malformed
};
ParseResult deserialize(std::string_view text);

std::string base64_encode(std::string_view bytes);
// Standard alphabet with padding; anything else yields nothing.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace hm
