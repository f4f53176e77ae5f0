#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/support/case_name.h"

namespace hm {
namespace {

// A probe writes what happens to it into a shared log.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

class Probe : public Instance {
 public:
  Probe(Runtime& rt, std::string name) : Instance(rt), name_(std::move(name)) {}
  const char* kind() const override { return "probe"; }
  void on_create() override { note(name_ + ":create"); }
  void on_destroy() override { note(name_ + ":destroy"); }
  void on_begin_frame() override { note(name_ + ":begin"); }
  void on_frame() override {
    note(name_ + ":frame");
    if (on_frame_fn) on_frame_fn(*this);
  }
  void on_timer(int k) override {
    note(name_ + ":timer" + std::to_string(k) + "@" + std::to_string(rt().frame()));
    if (on_timer_fn) on_timer_fn(*this, k);
  }
  void on_path_end() override { note(name_ + ":path_end"); }
  void on_draw() override { note(name_ + ":draw"); }
  void on_draw_overlay() override { note(name_ + ":overlay"); }
  void on_draw_overlay_end() override { note(name_ + ":overlay_end"); }
  void on_room_start() override { note(name_ + ":room_start"); }
  void on_room_end() override { note(name_ + ":room_end"); }
  void on_gesture(const Gesture&) override { note(name_ + ":gesture"); }
  bool frame_first() const override { return first; }

  std::function<void(Probe&)> on_frame_fn;
  std::function<void(Probe&, int)> on_timer_fn;
  bool first = false;

 private:
  std::string name_;
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : rt(Settings(), nullptr, nullptr) {
    g_log = &log;
    RoomDef a;
    a.name = "A";
    a.width = a.height = 1000;
    a.make = [this](Runtime& r) {
      if (make_a) make_a(r);
    };
    rt.define_room(0, a);
    RoomDef b = a;
    b.name = "B";
    b.make = [this](Runtime& r) {
      if (make_b) make_b(r);
    };
    rt.define_room(1, b);
  }
  ~RuntimeTest() override { g_log = nullptr; }

  // The log entries that start with `prefix`, in order.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& s : log)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }

  std::vector<std::string> log;
  std::function<void(Runtime&)> make_a, make_b;
  Runtime rt;
};

using V = std::vector<std::string>;

TEST_F(RuntimeTest, IdsCountUpFromTheFirstAndAreNeverReused) {
  rt.start(0);
  Probe* a = rt.create<Probe>(0, 0, 0, "a");
  Probe* b = rt.create<Probe>(0, 0, 0, "b");
  EXPECT_EQ(a->id, 100001);
  EXPECT_EQ(b->id, 100002);
  double gone = a->id;
  rt.destroy(a);
  rt.step();
  EXPECT_FALSE(rt.exists(gone));
  EXPECT_EQ(rt.create<Probe>(0, 0, 0, "c")->id, 100003);
  EXPECT_EQ(rt.get<Probe>(NONE), nullptr);
  EXPECT_EQ(rt.get<Probe>(100002.5), nullptr);
}

TEST_F(RuntimeTest, PhasesRunInTheirOrderWithTheFirstRunnerFirst) {
  rt.start(0);
  rt.create<Probe>(0, 0, 0, "a");
  Probe* b = rt.create<Probe>(0, 0, 0, "b");
  b->first = true;
  b->set_timer(0, 1);
  rt.push_gesture(Gesture{});
  log.clear();
  rt.step();
  EXPECT_EQ(log, (V{"a:begin", "b:begin", "b:timer0@1", "a:gesture", "b:gesture", "b:frame", "a:frame",
                    "a:draw", "b:draw", "a:overlay", "b:overlay", "a:overlay_end", "b:overlay_end"}));
}

TEST_F(RuntimeTest, MadeByTimersWorkThisFrameMadeByFrameWorkNextFrame) {
  rt.start(0);
  Probe* a = rt.create<Probe>(0, 0, 0, "a");
  a->set_timer(1, 1);
  a->on_timer_fn = [](Probe& p, int) { p.rt().create<Probe>(0, 0, 0, "t"); };
  a->on_frame_fn = [](Probe& p) {
    if (p.rt().frame() == 1) p.rt().create<Probe>(0, 0, 0, "f");
  };
  rt.step();
  EXPECT_EQ(only("t:frame").size(), 1u);
  EXPECT_EQ(only("f:frame").size(), 0u);
  rt.step();
  EXPECT_EQ(only("f:frame").size(), 1u);
}

TEST_F(RuntimeTest, DestroyRunsItsHandlerAtOnceAndLeavesEveryIteration) {
  rt.start(0);
  Probe* a = rt.create<Probe>(0, 0, 0, "a");
  Probe* b = rt.create<Probe>(0, 0, 0, "b");
  a->on_frame_fn = [b](Probe& p) { p.rt().destroy(b); };
  rt.step();
  EXPECT_EQ(only("b:destroy").size(), 1u);
  EXPECT_EQ(only("b:frame").size(), 0u);  // gone before its turn came
  EXPECT_EQ(rt.count<Probe>(), 1);
  rt.destroy(a);
  rt.destroy(a);  // a second destroy does nothing
  EXPECT_EQ(only("a:destroy").size(), 1u);
}

TEST_F(RuntimeTest, IterationFollowsCreationOrder) {
  rt.start(0);
  for (int i = 0; i < 5; ++i) rt.create<Probe>(0, 0, 5 - i, std::to_string(i));
  std::vector<double> ids;
  rt.each<Probe>([&](Probe& p) { ids.push_back(p.id); });
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // Drawing goes by depth, larger first, creation order among equals.
  log.clear();
  rt.step();
  EXPECT_EQ(only("0:draw").size(), 1u);
  V draws;
  for (auto& s : log)
    if (s.find(":draw") != std::string::npos) draws.push_back(s);
  EXPECT_EQ(draws, (V{"0:draw", "1:draw", "2:draw", "3:draw", "4:draw"}));
}

// Kinds with a shared base, to see that a base's list holds every kind under it.
class Beast : public Instance {
 public:
  Beast(Runtime& rt, std::string name) : Instance(rt), name(std::move(name)) {}
  const char* kind() const override { return "beast"; }
  std::function<void(Beast&)> on_frame_fn;
  void on_frame() override {
    if (on_frame_fn) on_frame_fn(*this);
  }
  std::string name;
};
class Wolf : public Beast {
 public:
  using Beast::Beast;
  const char* kind() const override { return "wolf"; }
};
class Rock : public Instance {
 public:
  explicit Rock(Runtime& rt) : Instance(rt) {}
  const char* kind() const override { return "rock"; }
};

template <class T>
V names(const Runtime& rt) {
  V out;
  rt.each<T>([&](T& t) { out.push_back(t.name); });
  return out;
}

TEST_F(RuntimeTest, KindListsHoldEachKindAndItsBasesInCreationOrder) {
  rt.start(0);
  rt.create<Beast>(0, 0, 0, "b1");
  EXPECT_EQ(names<Beast>(rt), (V{"b1"}));  // the beasts' list made now, the wolves' not yet
  rt.create<Rock>(0, 0);
  Wolf* w1 = rt.create<Wolf>(5, 0, 0, "w1");
  rt.create<Beast>(0, 0, 0, "b2");
  rt.create<Wolf>(9, 0, 0, "w2");
  EXPECT_EQ(names<Beast>(rt), (V{"b1", "w1", "b2", "w2"}));
  EXPECT_EQ(names<Wolf>(rt), (V{"w1", "w2"}));
  EXPECT_EQ(rt.count<Rock>(), 1);
  EXPECT_EQ(rt.count<Instance>(), 5);
  EXPECT_EQ(rt.first<Wolf>(), w1);
  EXPECT_EQ(rt.nearest<Wolf>(10, 0)->name, "w2");
  EXPECT_EQ(rt.get<Beast>(w1->id), w1);
  EXPECT_EQ(rt.get<Wolf>(rt.first<Beast>()->id), nullptr);
  EXPECT_EQ(rt.get<Rock>(w1->id), nullptr);

  // A kind first asked for while one of its own lies destroyed but not yet
  // freed, then more of it made: the list has the living, and the new ones.
  const double w1_id = w1->id;
  rt.destroy(w1);
  EXPECT_EQ(rt.all<Instance>().size(), 4u);
  rt.create<Wolf>(0, 0, 0, "w3");
  EXPECT_EQ(names<Wolf>(rt), (V{"w2", "w3"}));
  rt.step();
  EXPECT_EQ(names<Beast>(rt), (V{"b1", "b2", "w2", "w3"}));
  EXPECT_EQ(rt.count<Instance>(), 5);
  EXPECT_EQ(rt.get<Wolf>(w1_id), nullptr);
}

TEST_F(RuntimeTest, KindIterationSkipsTheDestroyedAndLeavesOutTheNewAtOnce) {
  rt.start(0);
  rt.create<Beast>(0, 0, 0, "a");
  Beast* b = rt.create<Beast>(0, 0, 0, "b");
  rt.create<Wolf>(0, 0, 0, "c");
  V seen;
  rt.each<Beast>([&](Beast& x) {
    seen.push_back(x.name);
    if (x.name == "a") {
      rt.destroy(b);
      rt.create<Wolf>(0, 0, 0, "d");
      EXPECT_EQ(names<Beast>(rt), (V{"a", "c", "d"}));  // a nested walk sees the change
    }
  });
  EXPECT_EQ(seen, (V{"a", "c"}));
  EXPECT_EQ(rt.first<Beast>()->name, "a");

  // The same in the frame work, and the lists right after the frame's end.
  Beast* c = rt.first<Wolf>();
  c->on_frame_fn = [](Beast& self) {
    self.rt().destroy(self.rt().first<Beast>());
    self.rt().create<Beast>(0, 0, 0, "e");
    self.rt().destroy(&self);
  };
  rt.step();
  EXPECT_EQ(names<Beast>(rt), (V{"d", "e"}));
  EXPECT_EQ(names<Wolf>(rt), (V{"d"}));
}

TEST_F(RuntimeTest, RoomChangeLeavesOnlyThePersistentInTheKindLists) {
  make_a = [](Runtime& r) {
    r.create<Beast>(0, 0, 0, "gone");
    r.create<Wolf>(0, 0, 0, "kept")->persistent = true;
    r.create<Wolf>(0, 0, 0, "gone too");
  };
  make_b = [](Runtime& r) { r.create<Beast>(0, 0, 0, "new"); };
  rt.start(0);
  EXPECT_EQ(names<Beast>(rt), (V{"gone", "kept", "gone too"}));
  rt.goto_room(1);
  rt.step();
  EXPECT_EQ(names<Beast>(rt), (V{"kept", "new"}));
  EXPECT_EQ(names<Wolf>(rt), (V{"kept"}));
  rt.restart_game();
  rt.step();
  EXPECT_EQ(rt.count<Instance>(), 3);  // room A made afresh
  EXPECT_EQ(names<Beast>(rt), (V{"gone", "kept", "gone too"}));
}

// The timer rules, one frame at a time.
struct TimerCase {
  const char* name;
  double arm;                  // armed in frame 0, outside the timer phase
  std::vector<long long> fires;  // frames in which it fires within 10 frames
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerRule : public RuntimeTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRule, FiresInTheFrameItIsDue) {
  const TimerCase& c = GetParam();
  rt.start(0);
  Probe* p = rt.create<Probe>(0, 0, 0, "p");
  p->set_timer(3, c.arm);
  std::vector<long long> fired;
  p->on_timer_fn = [&](Probe& q, int) { fired.push_back(q.rt().frame()); };
  for (int i = 0; i < 10; ++i) rt.step();
  EXPECT_EQ(fired, c.fires) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerRule,
                         ::testing::Values(TimerCase{"one frame", 1, {1}},
                                           TimerCase{"n frames", 4, {4}},
                                           TimerCase{"a fraction fires next frame", 0.25, {1}},
                                           TimerCase{"a real rounds up", 2.5, {3}},
                                           TimerCase{"zero stops it", 0, {}},
                                           TimerCase{"below zero stops it", -1, {}}),
                         test::case_name<TimerCase>);

TEST_F(RuntimeTest, ARearmedClockKeepsItsOvershoot) {
  rt.start(0);
  Probe* p = rt.create<Probe>(0, 0, 0, "p");
  int fired = 0;
  p->on_timer_fn = [&](Probe& q, int) {
    ++fired;
    q.set_timer(0, 1.25);
  };
  p->set_timer(0, 1.25);
  for (int i = 0; i < 100; ++i) rt.step();
  EXPECT_EQ(fired, 80);  // four times in five frames: x4 is really four times x1
}

TEST_F(RuntimeTest, ARearmInTheFrameWorkAfterFiringKeepsTheOvershootToo) {
  rt.start(0);
  Probe* p = rt.create<Probe>(0, 0, 0, "p");
  int fired = 0;
  p->on_timer_fn = [&](Probe&, int) { ++fired; };
  p->on_frame_fn = [](Probe& q) {
    if (!q.timer_running(0)) q.set_timer(0, 1.25);
  };
  for (int i = 0; i < 101; ++i) rt.step();
  EXPECT_EQ(fired, 80);
}

TEST_F(RuntimeTest, ArmingDuringTheTimerPhaseCountsFromTheNextFrame) {
  rt.start(0);
  Probe* a = rt.create<Probe>(0, 0, 0, "a");
  Probe* b = rt.create<Probe>(0, 0, 0, "b");  // its timers run after a's this frame
  a->set_timer(0, 1);
  a->on_timer_fn = [b](Probe&, int) { b->set_timer(2, 1); };
  rt.step();
  EXPECT_TRUE(only("b:timer").empty());
  rt.step();
  EXPECT_EQ(only("b:timer"), (V{"b:timer2@2"}));
}

TEST_F(RuntimeTest, APendingValueCanBeReadScaledAndRearmed) {
  rt.start(0);
  Probe* p = rt.create<Probe>(0, 0, 0, "p");
  p->set_timer(5, 30);
  rt.step(), rt.step();
  EXPECT_EQ(p->timer(5), 28);
  p->set_timer(5, p->timer(5) / 7.5);  // a speed change
  EXPECT_NEAR(p->timer(5), 28 / 7.5, 1e-12);
  for (int i = 0; i < 3; ++i) rt.step();
  EXPECT_TRUE(only("p:timer5").empty());
  rt.step();
  EXPECT_EQ(only("p:timer5").size(), 1u);
  EXPECT_EQ(p->timer(5), -1);  // a stopped timer reads -1
}

TEST_F(RuntimeTest, RoomChangeKeepsPersistentObjectsAndTheirTimers) {
  Probe* keeper = nullptr;
  make_a = [&](Runtime& r) {
    keeper = r.create<Probe>(0, 0, 0, "keep");
    keeper->persistent = true;
    r.create<Probe>(0, 0, 0, "gone");
  };
  make_b = [](Runtime& r) { r.create<Probe>(0, 0, 0, "new"); };
  rt.start(0);
  keeper->set_timer(0, 3);
  keeper->on_frame_fn = [](Probe& p) {
    if (p.rt().frame() == 1) p.rt().goto_room(1);
  };
  log.clear();
  rt.step();  // the change happens at this frame's end
  EXPECT_EQ(rt.room(), 1);
  // Room end on all, the non-persistent discarded without their destroy
  // handler, the new room's objects made, then room start on all.
  EXPECT_EQ(only("gone:destroy").size(), 0u);
  EXPECT_EQ(only("keep:room_end").size(), 1u);
  EXPECT_EQ(only("gone:room_end").size(), 1u);
  EXPECT_EQ(only("new:create").size(), 1u);
  EXPECT_EQ(only("keep:room_start").size(), 1u);
  EXPECT_EQ(only("new:room_start").size(), 1u);
  EXPECT_EQ(rt.count<Probe>(), 2);
  rt.step(), rt.step();
  EXPECT_EQ(only("keep:timer0"), (V{"keep:timer0@3"}));
}

TEST_F(RuntimeTest, RestartGameDiscardsEvenPersistentObjects) {
  int made = 0;
  make_a = [&](Runtime& r) {
    ++made;
    r.create<Probe>(0, 0, 0, "p")->persistent = true;
  };
  rt.start(0);
  rt.restart_game();
  rt.step();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(rt.count<Probe>(), 1);
  EXPECT_GT(rt.first<Probe>()->id, 100001);
}

// The on-screen test sees the view as its owner last published it, widened,
// edges included; nothing is on screen before a publish or once the owner
// is gone, by its destroy handler or by a room's teardown.
TEST_F(RuntimeTest, OnScreenIsThePublishedViewWhileItsOwnerLives) {
  rt.start(0);
  EXPECT_FALSE(rt.on_screen(0, 0, 1000));
  Probe* owner = rt.create<Probe>(0, 0, 0, "camera");
  rt.view() = View{100, 200, 300, 400};
  rt.publish_view(owner->id);
  // The view moving on within the frame leaves the published one in force.
  rt.view() = View{0, 0, 10, 10};
  struct Case {
    double x, y;
    bool on;
  };
  const Case cases[] = {
      {90, 300, true},  {89, 300, false},  // 10 px widened to the left
      {410, 300, true}, {411, 300, false},  // and to the right of x + w
      {200, 190, true}, {200, 189, false},
      {200, 610, true}, {200, 611, false},
  };
  for (const Case& c : cases) EXPECT_EQ(rt.on_screen(c.x, c.y, 10), c.on) << c.x << ", " << c.y;
  EXPECT_EQ(rt.view_owner(), owner->id);

  rt.withdraw_view(owner->id + 1);  // another's withdrawal leaves it
  EXPECT_TRUE(rt.on_screen(200, 300, 0));
  rt.withdraw_view(owner->id);
  EXPECT_FALSE(rt.on_screen(200, 300, 0));
  EXPECT_EQ(rt.view_owner(), NONE);

  rt.publish_view(owner->id);
  owner->on_frame_fn = [](Probe& p) { p.rt().goto_room(1); };
  rt.step();  // the teardown runs no destroy handler
  EXPECT_FALSE(rt.on_screen(200, 300, 0));
}

TEST_F(RuntimeTest, PathFollowingLandsExactlyAndEndsOnce) {
  rt.start(0);
  Probe* p = rt.create<Probe>(0, 0, 0, "p");
  p->path.points = {{0, 0}, {3, 4}, {3, 10}};  // 5 + 6 pixels
  p->path_start(2);
  for (int i = 0; i < 10; ++i) rt.step();
  EXPECT_EQ(p->x, 3);
  EXPECT_EQ(p->y, 10);
  EXPECT_EQ(only("p:path_end").size(), 1u);
  EXPECT_FALSE(p->path_active());
}

TEST_F(RuntimeTest, TileLayersReadZeroWhereNeverWrittenAndReachPastTheRoom) {
  rt.start(0);
  int id = rt.tiles().add("L", 0, 0);
  TileLayer* l = rt.tiles().get(id);
  EXPECT_EQ(l->get(-512, -512), 0);
  std::uint64_t empty = l->hash();
  l->set(-512, -512, 7);
  l->set(15.9, 0, 3);  // pixel positions fall into their cell
  EXPECT_EQ(l->get(-500, -500), 7);
  EXPECT_EQ(l->get_cell(0, 0), 3);
  EXPECT_NE(l->hash(), empty);
  l->set(-512, -512, 0);
  l->set(0, 0, 0);
  EXPECT_EQ(l->hash(), empty);  // the hash depends on the tiles only
}

}  // namespace
}  // namespace hm
