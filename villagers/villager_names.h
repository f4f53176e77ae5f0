#pragma once
// The villagers' first names, in their fixed order.


namespace hm::names {

extern const char* const kMale[123];
extern const char* const kFemale[275];

}  // namespace hm::names
