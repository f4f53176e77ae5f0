#pragma once
// The frame-stepped runtime under the game: instances in creation order, the
// frame phases, timers, rooms with persistent objects, and the services (random
// numbers, tile layers, path grids, drawing, the view, input, device, ads).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/device.h"
#include "platform/draw.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/path_grid.h"
#include "platform/rng.h"
#include "platform/settings.h"
#include "platform/tiles.h"

namespace hm {

struct LayerDef {
  std::string name;
  double depth = 0;
  int tileset = -1;
  bool visible = true;
};

struct RoomDef {
  std::string name;
  double width = 0, height = 0;
  std::vector<LayerDef> layers;
  // Makes the room's starting instances, in a fixed order.
  std::function<void(Runtime&)> make;
};

// The camera's view onto the room, in room pixels.
struct View {
  double x = 0, y = 0, w = 0, h = 0;
};

class Runtime {
 public:
  Runtime(Settings settings, std::unique_ptr<Device> device, std::unique_ptr<AdService> ads);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- rooms ---
  void define_room(int id, RoomDef def);
  // Makes the first room; the game's first frame follows.
  void start(int room);
  int room() const { return room_; }
  const RoomDef& room_def() const;
  // Happen at the end of the frame in which they were asked for.
  void goto_room(int room);
  void restart_room() { goto_room(room_); }
  // Begins a new run from the first room, persistent objects included.
  void restart_game();
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  // --- instances ---
  template <class T, class... A>
  T* create(double x, double y, double depth = 0, A&&... args);
  void destroy(Instance* inst);  // runs the destroy handler at once
  void destroy(double id) { destroy(find(id)); }
  bool exists(double id) const { return find(id) != nullptr; }
  Instance* find(double id) const;
  // The live instance with that id if it is of kind T, else null.
  template <class T>
  T* get(double id) const {
    Instance* p = find(id);
    return p && is_kind<T>(*p) ? static_cast<T*>(p) : nullptr;
  }
  // Live instances of a kind (the class and every class derived from it), in
  // creation order. Each kind keeps its own list, so none of these looks at
  // instances of other kinds. Instances destroyed while `each` runs are
  // skipped at once; those created meanwhile are not visited.
  template <class T>
  std::vector<T*> all() const;
  template <class T>
  T* first() const;
  template <class T>
  int count() const;
  template <class T, class F>
  void each(F f) const;
  template <class T>
  T* nearest(double x, double y) const;
  std::size_t instance_total() const;
  // How many instances were ever made.
  long long created_total() const { return next_order_; }

  // --- the frame ---
  void step();  // one whole frame
  long long frame() const { return frame_; }
  double frame_rate() const { return frame_rate_; }
  void set_frame_rate(double fps) { frame_rate_ = fps; }
  bool in_timer_phase() const { return in_timer_phase_; }

  // Input for the coming frame.
  void push_gesture(const Gesture& g) { gestures_.push_back(g); }
  void push_key(Key k) { keys_.push_back(k); }
  // Fills the interface and room coordinates of a gesture from its display ones.
  void locate(Gesture& g) const;
  void gui_to_display(double gx, double gy, double& dx, double& dy) const;
  void room_to_display(double rx, double ry, double& dx, double& dy) const;

  // --- services ---
  Random& random() { return random_; }
  SeedSource& seeds() { return seeds_; }
  TileLayers& tiles() { return tiles_; }
  const TileLayers& tiles() const { return tiles_; }
  PathGrids& grids() { return grids_; }
  const PathGrids& grids() const { return grids_; }
  Draw& draw() { return draw_; }
  const Draw& draw() const { return draw_; }
  const DrawList& draw_list() const { return draw_list_; }
  Device& device() { return *device_; }
  const Device& device() const { return *device_; }
  AdService& ads() { return *ads_; }
  Settings& settings() { return settings_; }

  View& view() { return view_; }
  const View& view() const { return view_; }
  // The view as its owner (the camera) last published it. The view may move
  // within a frame; the objects' on-screen tests all see the published one.
  void publish_view(double owner) {
    shown_ = view_;
    shown_owner_ = owner;
  }
  // The owner is gone: until another publishes, nothing is on screen.
  void withdraw_view(double owner) {
    if (owner == shown_owner_) shown_owner_ = NONE;
  }
  // The instance that last published the view; NONE while none has.
  double view_owner() const { return shown_owner_; }
  // The on-screen test: (x, y) inside the published view widened by `widen`
  // pixels on every side, edges included; false while none is published.
  bool on_screen(double x, double y, double widen) const {
    return shown_owner_ != NONE && x >= shown_.x - widen && x <= shown_.x + shown_.w + widen &&
           y >= shown_.y - widen && y <= shown_.y + shown_.h + widen;
  }
  // The overlay's coordinate space (interface units) over the whole display.
  void set_gui_size(double w, double h) {
    gui_w_ = w;
    gui_h_ = h;
  }
  double gui_width() const { return gui_w_; }
  double gui_height() const { return gui_h_; }

  GlobalState* globals() { return globals_.get(); }
  void set_globals(std::unique_ptr<GlobalState> g) { globals_ = std::move(g); }
  // Called when the game restarts, to set up globals and the first room again.
  void set_on_restart(std::function<void(Runtime&)> f) { on_restart_ = std::move(f); }

 private:
  void register_instance(std::unique_ptr<Instance> inst, int class_key);
  void change_room();
  void make_room(int room);
  void draw_frame();
  void reap();
  // Runs f on every instance alive now, in creation order, skipping those
  // destroyed on the way and leaving out those made on the way.
  template <class F>
  void each_instance(F f);

  // A kind's list holds its instances alive when the list was first asked
  // for and every one made since, until the end of the frame they die in.
  struct KindList {
    bool (*is)(const Instance*);
    std::vector<Instance*> items;
    bool has_dead = false;
  };
  // What a created class belongs to: the keys of the kind lists, and how many
  // lists (in the order they were made) have been tried.
  struct ClassKinds {
    std::vector<int> kinds;
    std::size_t tried = 0;
  };
  static int next_kind_key();
  template <class T>
  static int kind_key() {
    static const int key = next_kind_key();
    return key;
  }
  template <class T>
  const std::vector<Instance*>& kind_items() const {
    const int k = kind_key<T>();
    if (k < static_cast<int>(kinds_.size()) && kinds_[k]) return kinds_[k]->items;
    return make_kind_list(k, [](const Instance* i) { return dynamic_cast<const T*>(i) != nullptr; });
  }
  const std::vector<Instance*>& make_kind_list(int key, bool (*is)(const Instance*)) const;
  // From the record of its class, without a cast: a live instance's class has
  // tried every list there is.
  template <class T>
  bool is_kind(const Instance& inst) const {
    kind_items<T>();
    const int k = kind_key<T>();
    for (int m : classes_[static_cast<std::size_t>(inst.class_key_)].kinds)
      if (m == k) return true;
    return false;
  }
  void join_kind_lists(Instance* inst);

  Settings settings_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<AdService> ads_;
  Random random_;
  SeedSource seeds_;
  TileLayers tiles_;
  PathGrids grids_;
  DrawList draw_list_;
  Draw draw_;
  View view_;
  View shown_;
  double shown_owner_ = NONE;
  double gui_w_ = 0, gui_h_ = 0;
  std::unique_ptr<GlobalState> globals_;
  std::function<void(Runtime&)> on_restart_;

  std::unordered_map<int, RoomDef> rooms_;
  int room_ = -1;
  int pending_room_ = -1;
  bool pending_restart_game_ = false;
  int first_room_ = -1;
  bool ended_ = false;

  std::vector<std::unique_ptr<Instance>> instances_;  // creation order
  mutable std::vector<std::unique_ptr<KindList>> kinds_;  // by kind key, null until asked for
  mutable std::vector<int> kind_order_;                    // keys of the lists, as made
  mutable std::vector<ClassKinds> classes_;                // by the created class's key
  bool any_dead_ = false;                                  // since the last reap
  // Reused each frame, so a steady frame allocates nothing.
  struct DrawItem {
    double depth;
    int kind;  // 0 tile layer, 1 instance
    long long order;
    Instance* inst;
    int layer;
  };
  std::vector<DrawItem> draw_items_;
  std::vector<Gesture> gestures_now_;
  std::vector<Key> keys_now_;
  std::unordered_map<long long, Instance*> by_id_;
  double next_id_ = 100001;
  long long next_order_ = 0;
  long long frame_ = 0;
  double frame_rate_ = 30;
  bool in_timer_phase_ = false;
  std::vector<Gesture> gestures_;
  std::vector<Key> keys_;
};

// --- templates ---

template <class T, class... A>
T* Runtime::create(double x, double y, double depth, A&&... args) {
  auto owned = std::make_unique<T>(*this, std::forward<A>(args)...);
  T* inst = owned.get();
  inst->x = inst->xstart = x;
  inst->y = inst->ystart = y;
  inst->depth = depth;
  register_instance(std::move(owned), kind_key<T>());
  inst->on_create();
  return inst;
}

template <class T>
std::vector<T*> Runtime::all() const {
  std::vector<T*> out;
  each<T>([&out](T& t) { out.push_back(&t); });
  return out;
}

template <class T>
T* Runtime::first() const {
  for (Instance* p : kind_items<T>())
    if (p->alive()) return static_cast<T*>(p);
  return nullptr;
}

template <class T>
int Runtime::count() const {
  int n = 0;
  for (Instance* p : kind_items<T>()) n += p->alive();
  return n;
}

template <class T, class F>
void Runtime::each(F f) const {
  // By position: the list may grow while f runs, and only grows.
  const std::vector<Instance*>& items = kind_items<T>();
  for (std::size_t i = 0, n = items.size(); i < n; ++i) {
    Instance* p = items[i];
    if (p->alive()) f(*static_cast<T*>(p));
  }
}

template <class T>
T* Runtime::nearest(double x, double y) const {
  T* best = nullptr;
  double bd = 0;
  for (Instance* p : kind_items<T>()) {
    if (!p->alive()) continue;
    T* t = static_cast<T*>(p);
    double dx = t->x - x, dy = t->y - y;
    double d = dx * dx + dy * dy;
    if (!best || d < bd) {
      best = t;
      bd = d;
    }
  }
  return best;
}

template <class F>
void Runtime::each_instance(F f) {
  for (std::size_t i = 0, n = instances_.size(); i < n; ++i) {
    Instance* p = instances_[i].get();
    if (p->alive()) f(*p);
  }
}

}  // namespace hm
