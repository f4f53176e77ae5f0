#include "core/save_file.h"

#include <cmath>

#include "core/global.h"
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

// The unlock run: the houses still locked, each a house kind, at most once.
bool check_unlock_run(save::Reader& r, std::string& why) {
  List locked;
  for (;;) {
    if (r.at_end() || r.pos() >= save::kRunLimit || locked.size() > static_cast<std::size_t>(kHouseKinds)) {
      why = "the unlock run has no end";
      return false;
    }
    Value v = r.next();
    if (v == save::kEndOfRun) return true;
    if (!v.is_text() || !house_kind(v.text()) || locked.find(v) >= 0) {
      why = "the unlock run holds a value that is no locked house";
      return false;
    }
    locked.add(v);
  }
}

}  // namespace

bool set_aside(const std::string& entry, const std::string& save) {
  for (int n = 0; n < 100; ++n) {
    // Appended piece by piece: GCC 12's -Wrestrict misreads "." + a
    // temporary string at -O3.
    std::string damaged = save + ".damaged";
    if (n > 0) {
      damaged += '.';
      damaged += std::to_string(n);
    }
    if (files::entry_exists(damaged)) continue;
    return files::rename(entry, damaged);
  }
  return false;
}

bool write_save_file(Runtime& rt, const std::string& path, const std::string& serialised) {
  if (rt.device().is_android()) {
    // The two folders, made whenever they are missing.
    const std::string top = files::join(rt.device().shared_storage(), "Brindlewick");
    if (!files::dir_exists(top)) files::make_dirs(top);
    if (files::dir_exists(top)) files::make_dirs(files::join(top, "Hollowmere"));
  }
  const std::string tmp = path + ".tmp", bak = path + ".bak";
  // The temporary name takes a plain file only: a link would write through to
  // its target, a folder or a FIFO would fail the write.
  if (files::entry_exists(tmp) && !files::plain_file(tmp) && !set_aside(tmp, path)) return false;
  if (!files::write_text(tmp, base64_encode(serialised))) {
    files::remove(tmp);
    return false;
  }
  // The save's name: anything but a file goes aside rather than into the
  // backup's place.
  if (files::entry_exists(path) && !files::exists(path) && !set_aside(path, path)) {
    files::remove(tmp);
    return false;
  }
  if (files::exists(path)) {
    // The rotation deletes the backup: only a sound one.
    if (files::entry_exists(bak)) {
      std::string why;
      const bool sound = files::exists(bak) && read_save_file(rt, bak, why);
      if (!(sound ? files::remove(bak) : set_aside(bak, path))) {
        files::remove(tmp);
        return false;
      }
    }
    if (!files::rename(path, bak)) {
      files::remove(tmp);
      return false;
    }
  }
  if (!files::rename(tmp, path)) {
    // Put the previous save back where it was.
    if (files::exists(bak) && !files::entry_exists(path)) files::rename(bak, path);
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
  // The map header, into a scratch copy: the check changes nothing.
  Global g;
  map m(rt);
  if (!save::check_table("header", save::header_table(g, m), r, why)) return std::nullopt;
  save::Reader header(values);
  save::read_table(save::header_table(g, m), header);
  // Deposit records: a kind, then whole pixel coordinates inside the world,
  // by the replay's own test, so the sites counted here are the ones it makes.
  const List& deposits = g.List_Risorse;
  if (deposits.size() % 3 != 0) {
    why = "the deposit run is not made of records";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < deposits.size(); i += 3) {
    const long at = static_cast<long>(i);
    if (!deposits::record_ok(deposits.at(at), deposits.at(at + 1), deposits.at(at + 2))) {
      why = "a deposit record is damaged";
      return std::nullopt;
    }
  }
  CheckedSave out;
  out.K = r.pos();

  // The world state: the clock and the unlock run, then every record.
  Lilith clock(rt);
  if (!save::check_record(clock, r, why)) return std::nullopt;
  if (!check_unlock_run(r, why)) return std::nullopt;
  village vproto(rt);
  if (!save::check_record(vproto, r, why)) return std::nullopt;
  for (int i = 0; i < static_cast<int>(g.NVillager); ++i) {
    villager p(rt);
    if (!save::check_record(p, r, why)) return std::nullopt;
  }
  std::size_t points = 0;
  if (!check_dungeon_blocks(rt, r, deposits, points, why)) return std::nullopt;
  if (points != static_cast<std::size_t>(g.NRisorse)) {
    why = "the extraction-point count differs from its records";
    return std::nullopt;
  }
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
