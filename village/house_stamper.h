#pragma once
// The house stamper: one house of one kind on its site, and its records in the
// house register (the global `List_Case`) and, for the unlockable kinds, in the
// village's slot pool.

#include <string>

namespace hm {

class village;

// (I, J): the site, the top-left pixel of a cell of the village's window.
// CreaCasa 1 stamps the house as built; otherwise, while the village is being
// laid out, only its yard is reserved.
void generate_village_case(village& v, double I, double J, const std::string& Casa, double CreaCasa);

}  // namespace hm
