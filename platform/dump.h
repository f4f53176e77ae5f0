#pragma once
// The runner's dump: the frame, the room, the globals, every instance with its
// declared fields, and a hash of every tile layer and path grid, as JSON.

#include <string>

namespace hm {

class Runtime;
std::string dump_json(Runtime& rt);
std::string json_escape(const std::string& s);
std::string json_number(double d);
std::string hash_hex(unsigned long long h);

}  // namespace hm
