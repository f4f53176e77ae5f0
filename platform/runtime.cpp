#include "platform/runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/geometry.h"

namespace hm {

// ---------------------------------------------------------------- Instance

Draw& Instance::draw() const { return rt_.draw(); }

void Instance::on_draw() {
  if (sprite_index < 0) return;
  draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                image_blend, image_alpha);
}

void Instance::set_timer(int k, double frames) {
  if (k < 0 || k >= static_cast<int>(timers_.size())) return;
  Timer& t = timers_[k];
  if (!(frames > 0)) {  // also stops on NaN
    t.running = false;
    return;
  }
  double v = frames;
  if (t.fired == rt_.frame()) {
    v += t.carry;
    t.carry = 0;
    t.fired = -1;
  }
  t.value = v;
  t.running = true;
  t.armed_in_phase = rt_.in_timer_phase() ? rt_.frame() : -1;
}

double Instance::timer(int k) const {
  if (k < 0 || k >= static_cast<int>(timers_.size())) return -1;
  return timers_[k].running ? timers_[k].value : -1;
}

bool Instance::timer_running(int k) const {
  return k >= 0 && k < static_cast<int>(timers_.size()) && timers_[k].running;
}

void Instance::run_timers() {
  const long long f = rt_.frame();
  for (int k = 0; k < static_cast<int>(timers_.size()) && alive_; ++k) {
    Timer& t = timers_[k];
    if (!t.running || t.armed_in_phase == f) continue;
    t.value -= 1;
    if (t.value <= 0) {
      t.running = false;
      t.carry = t.value;
      t.fired = f;
      on_timer(k);
    }
  }
}

void Instance::path_start(double speed) {
  path_speed_ = speed;
  path_next_ = path.size() == 1 ? 0 : 1;
  path_active_ = !path.empty();
}

void Instance::path_stop() {
  path_active_ = false;
  path_next_ = 0;
}

namespace {

// The direction of a step between two points, exact for the eight grid
// directions, so a test such as "faces right below 90 degrees" never depends
// on the last bit of an arc tangent.
double step_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (dy == 0) return dx < 0 ? 180 : 0;
  if (dx == 0) return dy < 0 ? 90 : 270;
  if (dx == dy) return dx > 0 ? 315 : 135;
  if (dx == -dy) return dx > 0 ? 45 : 225;
  return point_direction(x1, y1, x2, y2);
}

}  // namespace

// Walks the path speed in pixels along the path, over as many points as that
// reaches, and lands exactly on the last one. A path emptied or cut short by
// code ends without its notice, like path_stop.
void Instance::advance_motion() {
  if (path_active_) {
    double budget = path_speed_ > 0 ? path_speed_ : 0;
    for (;;) {
      if (path_next_ >= path.size()) {
        path_stop();
        break;
      }
      const PathPoint p = path.points[path_next_];
      if (path_next_ > 0) {
        const PathPoint& from = path.points[path_next_ - 1];
        if (from.x != p.x || from.y != p.y) direction = step_direction(from.x, from.y, p.x, p.y);
      } else if (p.x != x || p.y != y) {
        direction = step_direction(x, y, p.x, p.y);
      }
      const double dx = p.x - x, dy = p.y - y;
      const double d = dhypot(dx, dy);
      if (d > budget) {
        x += dx / d * budget;
        y += dy / d * budget;
        break;
      }
      x = p.x;
      y = p.y;
      budget -= d;
      ++path_next_;
      if (path_next_ >= path.size()) {
        path_active_ = false;
        path_next_ = 0;
        on_path_end();  // may start another path or destroy the instance
        break;
      }
      if (budget <= 0) {
        // Standing on a corner: face the segment that follows.
        const PathPoint& q = path.points[path_next_];
        if (q.x != p.x || q.y != p.y) direction = step_direction(p.x, p.y, q.x, q.y);
        break;
      }
    }
  }
  if (speed != 0 && alive_) {
    x += lengthdir_x(speed, direction);
    y += lengthdir_y(speed, direction);
  }
}

// ---------------------------------------------------------------- Runtime

Runtime::Runtime(Settings settings, std::unique_ptr<Device> device, std::unique_ptr<AdService> ads)
    : settings_(std::move(settings)),
      device_(std::move(device)),
      ads_(std::move(ads)),
      draw_(draw_list_) {
  if (!device_) device_ = std::make_unique<DesktopDevice>(settings_, 540, 960);
  if (!ads_) ads_ = std::make_unique<StandInAds>();
  random_.set_seed(seeds_.fresh());
}

Runtime::~Runtime() {
  // Instances may reach the runtime from their destructors; keep it whole.
  kinds_.clear();
  kind_order_.clear();
  instances_.clear();
}

void Runtime::define_room(int id, RoomDef def) { rooms_[id] = std::move(def); }

const RoomDef& Runtime::room_def() const {
  static const RoomDef none;
  auto it = rooms_.find(room_);
  return it == rooms_.end() ? none : it->second;
}

void Runtime::start(int room) {
  first_room_ = room;
  make_room(room);
}

void Runtime::goto_room(int room) {
  if (rooms_.count(room)) pending_room_ = room;
}

void Runtime::restart_game() { pending_restart_game_ = true; }

int Runtime::next_kind_key() {
  static std::atomic<int> next{0};
  return next++;
}

void Runtime::register_instance(std::unique_ptr<Instance> inst, int class_key) {
  inst->id = next_id_;
  next_id_ += 1;
  inst->order_ = next_order_++;
  inst->class_key_ = class_key;
  by_id_[static_cast<long long>(inst->id)] = inst.get();
  Instance* p = inst.get();
  instances_.push_back(std::move(inst));
  join_kind_lists(p);
}

// The lists a class belongs to are found once per class: a new instance only
// tries the lists made since the last of its class was created.
void Runtime::join_kind_lists(Instance* inst) {
  const std::size_t c = static_cast<std::size_t>(inst->class_key_);
  if (classes_.size() <= c) classes_.resize(c + 1);
  ClassKinds& ck = classes_[c];
  for (; ck.tried < kind_order_.size(); ++ck.tried) {
    const int k = kind_order_[ck.tried];
    if (kinds_[k]->is(inst)) ck.kinds.push_back(k);
  }
  for (int k : ck.kinds) kinds_[k]->items.push_back(inst);
}

// The first time a kind is asked for, its list is filled from every live
// instance. Every class with a live instance has tried every list so far, so
// its record can take the new one from that instance's answer.
const std::vector<Instance*>& Runtime::make_kind_list(int key, bool (*is)(const Instance*)) const {
  if (kinds_.size() <= static_cast<std::size_t>(key)) kinds_.resize(key + 1);
  auto list = std::make_unique<KindList>();
  list->is = is;
  const std::size_t made = kind_order_.size();
  for (const auto& p : instances_) {
    if (!p->alive()) continue;
    ClassKinds& ck = classes_[static_cast<std::size_t>(p->class_key_)];
    if (ck.tried == made) {
      if (is(p.get())) ck.kinds.push_back(key);
      ck.tried = made + 1;
    }
    if (!ck.kinds.empty() && ck.kinds.back() == key) list->items.push_back(p.get());
  }
  kinds_[key] = std::move(list);
  kind_order_.push_back(key);
  return kinds_[key]->items;
}

Instance* Runtime::find(double id) const {
  if (!(id >= 100001) || id != std::floor(id)) return nullptr;
  auto it = by_id_.find(static_cast<long long>(id));
  if (it == by_id_.end() || !it->second->alive()) return nullptr;
  return it->second;
}

void Runtime::destroy(Instance* inst) {
  if (!inst || !inst->alive_) return;
  inst->alive_ = false;
  inst->path_active_ = false;
  any_dead_ = true;
  inst->on_destroy();
}

std::size_t Runtime::instance_total() const {
  std::size_t n = 0;
  for (auto& p : instances_)
    if (p->alive()) ++n;
  return n;
}

void Runtime::make_room(int room) {
  room_ = room;
  auto it = rooms_.find(room);
  if (it == rooms_.end()) return;
  const RoomDef& def = it->second;
  tiles_.clear();
  for (const LayerDef& l : def.layers) tiles_.add(l.name, l.depth, l.tileset, l.visible);
  if (def.make) def.make(*this);
  each_instance([](Instance& i) { i.on_room_start(); });
}

void Runtime::change_room() {
  if (pending_restart_game_) {
    pending_restart_game_ = false;
    pending_room_ = -1;
    each_instance([](Instance& i) { i.on_room_end(); });
    for (auto& p : instances_) p->alive_ = false;
    any_dead_ = true;
    reap();
    grids_.clear();
    draw_.reset_surfaces();
    if (on_restart_) on_restart_(*this);
    make_room(first_room_);
    return;
  }
  if (pending_room_ < 0) return;
  int next = pending_room_;
  pending_room_ = -1;
  each_instance([](Instance& i) { i.on_room_end(); });
  // Teardown discards without destroy handlers: nothing may write into an
  // object that is already gone, and no object makes a replacement now.
  for (auto& p : instances_)
    if (!p->persistent) {
      p->alive_ = false;
      p->path_active_ = false;
      any_dead_ = true;
    }
  reap();
  make_room(next);
}

void Runtime::reap() {
  if (!any_dead_) return;
  any_dead_ = false;
  for (const auto& p : instances_)
    if (!p->alive()) {
      by_id_.erase(static_cast<long long>(p->id));
      for (int k : classes_[static_cast<std::size_t>(p->class_key_)].kinds) kinds_[k]->has_dead = true;
      // A room's teardown runs no destroy handlers: its camera's view goes here.
      if (p->id == shown_owner_) shown_owner_ = NONE;
    }
  for (int k : kind_order_) {
    KindList& l = *kinds_[k];
    if (!l.has_dead) continue;
    l.has_dead = false;
    std::erase_if(l.items, [](const Instance* i) { return !i->alive(); });
  }
  // In place, keeping the order of the living (a stable partition would take
  // a buffer).
  std::size_t kept = 0;
  for (std::size_t r = 0; r < instances_.size(); ++r)
    if (instances_[r]->alive()) {
      if (kept != r) instances_[kept] = std::move(instances_[r]);
      ++kept;
    }
  instances_.resize(kept);
}

void Runtime::locate(Gesture& g) const {
  double dw = device_->display_width(), dh = device_->display_height();
  if (dw <= 0 || dh <= 0) return;
  g.gui_x = g.display_x * (gui_w_ > 0 ? gui_w_ : dw) / dw;
  g.gui_y = g.display_y * (gui_h_ > 0 ? gui_h_ : dh) / dh;
  g.room_x = view_.x + g.display_x * view_.w / dw;
  g.room_y = view_.y + g.display_y * view_.h / dh;
}

void Runtime::gui_to_display(double gx, double gy, double& dx, double& dy) const {
  double dw = device_->display_width(), dh = device_->display_height();
  dx = gui_w_ > 0 ? gx * dw / gui_w_ : gx;
  dy = gui_h_ > 0 ? gy * dh / gui_h_ : gy;
}

void Runtime::room_to_display(double rx, double ry, double& dx, double& dy) const {
  double dw = device_->display_width(), dh = device_->display_height();
  dx = view_.w > 0 ? (rx - view_.x) * dw / view_.w : rx;
  dy = view_.h > 0 ? (ry - view_.y) * dh / view_.h : ry;
}

void Runtime::step() {
  if (ended_) return;
  ++frame_;

  // 1. begin of frame
  each_instance([](Instance& i) { i.on_begin_frame(); });

  // 2. timers
  in_timer_phase_ = true;
  each_instance([](Instance& i) { i.run_timers(); });
  in_timer_phase_ = false;

  // 3. answers of the services, keys and gestures
  std::vector<AdEvent> events = ads_->take_events();
  for (const AdEvent& e : events) each_instance([&e](Instance& i) { i.on_ad_event(e); });
  keys_now_.clear();
  keys_now_.swap(keys_);
  for (Key k : keys_now_) each_instance([k](Instance& i) { i.on_key(k); });
  gestures_now_.clear();
  gestures_now_.swap(gestures_);
  for (Gesture& g : gestures_now_) {
    locate(g);
    each_instance([&g](Instance& i) { i.on_gesture(g); });
  }

  // 4. frame work: the first-runners, then the rest in creation order; what
  // is made here does its first frame work next frame.
  {
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Instance* p = instances_[i].get();
      if (p->alive() && p->frame_first()) p->on_frame();
    }
    for (std::size_t i = 0; i < n; ++i) {
      Instance* p = instances_[i].get();
      if (p->alive() && !p->frame_first()) p->on_frame();
    }
  }

  // 5. path following and self-motion
  each_instance([](Instance& i) { i.advance_motion(); });

  // 6. drawing
  draw_frame();

  // 7. memory of the destroyed, then a room change asked for
  reap();
  change_room();
}

void Runtime::draw_frame() {
  draw_list_.clear();
  std::vector<DrawItem>& items = draw_items_;
  items.clear();
  for (std::size_t l = 0; l < tiles_.size(); ++l) {
    const TileLayer* tl = tiles_.get(static_cast<int>(l));
    if (tl->visible()) items.push_back({tl->depth(), 0, static_cast<long long>(l), nullptr, static_cast<int>(l)});
  }
  for (auto& p : instances_)
    if (p->alive() && p->visible) items.push_back({p->depth, 1, p->order_, p.get(), -1});
  // No two items share (kind, order), so this order is total and a plain sort
  // gives what a stable one would, without a buffer. A depth that is not a
  // number draws after every other.
  auto deeper = [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : a > b; };
  std::sort(items.begin(), items.end(), [&deeper](const DrawItem& a, const DrawItem& b) {
    if (deeper(a.depth, b.depth)) return true;
    if (deeper(b.depth, a.depth)) return false;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.order < b.order;
  });
  draw_.set_space(Space::Room);
  for (const DrawItem& it : items) {
    if (it.kind == 0) {
      draw_.tile_layer(it.layer);
    } else if (it.inst->alive()) {
      it.inst->on_draw();
    }
  }
  // A drawing handler that forgot its target or blend must not spoil the overlay.
  if (draw_.space() == Space::Surface) draw_.surface_reset_target();
  if (draw_.blend() != Blend::Normal) draw_.blend_mode(Blend::Normal);
  draw_.set_space(Space::Gui);
  each_instance([](Instance& i) {
    if (i.visible) i.on_draw_overlay();
  });
  each_instance([](Instance& i) {
    if (i.visible) i.on_draw_overlay_end();
  });
  double bx, by, bw, bh;
  if (ads_->banner_visible(bx, by, bw, bh)) draw_.banner_strip(bx, by, bw, bh);
  draw_.set_space(Space::Room);
}

}  // namespace hm
