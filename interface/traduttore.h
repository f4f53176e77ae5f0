#pragma once
// Every text the interface shows is written in Italian and passed through here.

#include <string>

namespace hm {

class Runtime;

// In Italian the source itself; in English the table's text, or the source
// as it stands when it has no row. "Mago" follows the sex of the selected
// villager.
std::string traduttore(Runtime& rt, const std::string& source);

}  // namespace hm
