#pragma once
// `spr_gui_icon`: the interface's small icons (resources, gear, moods, the
// money bag). Only the money bag (picture 3, also the hero's loot icon) is
// drawn yet; the other pictures come with the in-game screen.

namespace hm::assets {

// The interface's range ends at 99; the icons take its last number so the
// interface's own sheets can grow from the bottom.
inline constexpr int spr_gui_icon = 99;
inline constexpr int kGuiIconPictures = 28;

struct SpriteInfo;
const SpriteInfo* gui_icon_sprite(int id);

}  // namespace hm::assets
