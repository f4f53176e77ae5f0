#include "core/save_file.h"

#include <cmath>

#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_records.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/serial.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/deposits.h"
#include "world/dungeon.h"

namespace hm {

namespace {

// The largest file and counts a sound save can hold; anything past them is
// damage, not a game.
constexpr std::size_t kMaxFileBytes = 16u << 20;
constexpr double kMaxVillagers = 1000;

bool is_whole(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

bool write_save_file(Runtime& rt, const std::string& path, const std::string& serialised) {
  if (rt.device().is_android()) {
    // The two folders, made whenever they are missing.
    if (!files::dir_exists("/sdcard/Brindlewick")) files::make_dirs("/sdcard/Brindlewick");
    if (files::dir_exists("/sdcard/Brindlewick")) files::make_dirs("/sdcard/Brindlewick/Hollowmere");
  }
  const std::string tmp = path + ".tmp", bak = path + ".bak";
  if (!files::write_text(tmp, base64_encode(serialised))) {
    files::remove(tmp);
    return false;
  }
  if (files::exists(path)) {
    if (files::exists(bak)) files::remove(bak);
    if (!files::rename(path, bak)) {
      files::remove(tmp);
      return false;
    }
  }
  if (!files::rename(tmp, path)) {
    // Put the previous save back where it was.
    if (files::exists(bak) && !files::exists(path)) files::rename(bak, path);
    files::remove(tmp);
    return false;
  }
  return true;
}

std::optional<CheckedSave> read_save_file(Runtime& rt, const std::string& path, std::string& why) {
  auto line = files::read_first_line(path, kMaxFileBytes + 1);
  if (!line) {
    why = "the file cannot be read";
    return std::nullopt;
  }
  if (line->size() > kMaxFileBytes) {
    why = "the file is too large";
    return std::nullopt;
  }
  auto text = base64_decode(*line);
  if (!text) {
    why = "the file is not base64";
    return std::nullopt;
  }
  ParseResult parsed = deserialize(*text);
  if (!parsed.ok) {
    why = "the save list is malformed";
    return std::nullopt;
  }
  return check_save_list(rt, std::move(parsed.values), why);
}

std::optional<CheckedSave> check_save_list(Runtime& rt, List values, std::string& why) {
  save::Reader r(values);
  auto number = [&](const char* name, double& out) {
    Value v = r.next();
    if (!v.is_number() || !std::isfinite(v.num())) {
      why = std::string(name) + (v.is_absent() ? " is missing" : " is not a number");
      return false;
    }
    out = v.num();
    return true;
  };
  // The map header.
  Value lingua = r.next();
  if (!lingua.is_text()) {
    why = "the language is not a text";
    return std::nullopt;
  }
  double seed, slot, nvillager, nrisorse;
  if (!number("the world seed", seed)) return std::nullopt;
  if (!valid_seed(seed)) {
    why = "the world seed is not a seed";
    return std::nullopt;
  }
  for (int i = 1; i <= 10; ++i) {
    if (!number("a seed slot", slot)) return std::nullopt;
    if (slot != NONE && !valid_seed(slot)) {
      why = "a seed slot holds no seed";
      return std::nullopt;
    }
  }
  if (!number("the villager count", nvillager) || !number("the extraction-point count", nrisorse))
    return std::nullopt;
  if (!is_whole(nvillager) || nvillager < 0 || nvillager > kMaxVillagers || !is_whole(nrisorse) ||
      nrisorse < 0 || nrisorse > 3) {
    why = "a count is out of range";
    return std::nullopt;
  }
  if (!save::check_run(r, why)) return std::nullopt;
  std::size_t deposits_start = r.pos();
  std::size_t deposit_values = 0;
  if (!save::check_run(r, why, &deposit_values)) return std::nullopt;
  // Deposit records: a kind, then whole pixel coordinates inside the world.
  if (deposit_values % 3 != 0) {
    why = "the deposit run is not made of records";
    return std::nullopt;
  }
  List deposits;
  for (std::size_t i = 0; i < deposit_values; i += 3) {
    Value kind = values.at(static_cast<long>(deposits_start + i));
    Value px = values.at(static_cast<long>(deposits_start + i + 1));
    Value py = values.at(static_cast<long>(deposits_start + i + 2));
    // The replay's own test, so the sites counted here are the ones it makes.
    if (!deposits::record_ok(kind, px, py)) {
      why = "a deposit record is damaged";
      return std::nullopt;
    }
    deposits.add(kind);
    deposits.add(px);
    deposits.add(py);
  }
  CheckedSave out;
  out.K = r.pos();

  // The world state: the clock, then every record.
  Lilith clock(rt);
  if (!save::check_record(clock, r, why)) return std::nullopt;
  if (!save::check_run(r, why)) return std::nullopt;
  village vproto(rt);
  if (!save::check_record(vproto, r, why)) return std::nullopt;
  for (int i = 0; i < static_cast<int>(nvillager); ++i) {
    villager p(rt);
    if (!save::check_record(p, r, why)) return std::nullopt;
  }
  if (!check_dungeon_blocks(rt, r, deposits, why)) return std::nullopt;
  BRINDLE_LIGHT_SYSTEM light(rt);
  if (!save::check_record(light, r, why)) return std::nullopt;
  if (!r.at_end()) {
    why = "values follow the darkness";
    return std::nullopt;
  }
  out.values = std::move(values);
  return out;
}

}  // namespace hm
