#pragma once
// The objects' references to each other: the fields of their field tables
// that hold an instance's id. Read by name, so a reference field added to a
// table is one here without anyone listing it.

#include <string_view>

#include "platform/runtime.h"

namespace hm {

// Whether a field by its name holds an instance's id (ids, targets, the
// village and camera handles). A reference names a living object or NONE.
bool is_reference_field(std::string_view name);

// Every reference to `id` in every living object's fields and in the
// globals, set to NONE: what a destroyed object leaves behind.
void forget_references(Runtime& rt, double id);

}  // namespace hm
