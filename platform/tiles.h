#pragma once
// Named tile layers: a tile index per 16-pixel cell, addressed by room pixel,
// over the whole room and past its edges (interior windows can start left of
// or above 0). A cell never written reads 0, which draws nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hm {

inline constexpr int kCell = 16;

class TileLayer {
 public:
  TileLayer(std::string name, double depth, int tileset)
      : name_(std::move(name)), depth_(depth), tileset_(tileset) {}

  const std::string& name() const { return name_; }
  double depth() const { return depth_; }
  void set_depth(double d) { depth_ = d; }
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  int tileset() const { return tileset_; }
  void set_tileset(int t) { tileset_ = t; }

  // By cell.
  int get_cell(int cx, int cy) const {
    const Chunk* c = find_chunk(key(cx >> kShift, cy >> kShift));
    return c ? (*c)[(cy & kMask) * kChunk + (cx & kMask)] : 0;
  }
  void set_cell(int cx, int cy, int tile) {
    Chunk* c = find_chunk(key(cx >> kShift, cy >> kShift));
    if (!c) {
      if (tile == 0) return;
      c = add_chunk(key(cx >> kShift, cy >> kShift));
    }
    (*c)[(cy & kMask) * kChunk + (cx & kMask)] = tile;
  }
  // By room pixel: the cell that holds the pixel.
  int get(double px, double py) const { return get_cell(cell_of(px), cell_of(py)); }
  void set(double px, double py, int tile) { set_cell(cell_of(px), cell_of(py), tile); }
  void clear() {
    chunks_.clear();
    last_chunk_ = nullptr;
  }

  static int cell_of(double p);

  // Stable over runs and machines: depends only on the non-zero cells.
  std::uint64_t hash() const;
  // Visit every non-zero cell inside the cell rectangle [cx0, cx1) x [cy0, cy1).
  template <class F>
  void for_each_in(int cx0, int cy0, int cx1, int cy1, F f) const;

 private:
  // Chunks of 64 x 64 cells; a shift and a mask split a cell (negative ones
  // too) into its chunk and its place in it.
  static constexpr int kShift = 6, kChunk = 1 << kShift, kMask = kChunk - 1;
  using Chunk = std::array<std::int32_t, kChunk * kChunk>;
  static std::int64_t key(int ccx, int ccy) {
    return (static_cast<std::int64_t>(ccx) << 32) ^ static_cast<std::uint32_t>(ccy);
  }

  std::string name_;
  double depth_;
  int tileset_;
  bool visible_ = true;
  std::unordered_map<std::int64_t, std::unique_ptr<Chunk>> chunks_;
  // Generators read neighbouring cells; most reads hit the chunk read last.
  mutable std::int64_t last_key_ = 0;
  mutable Chunk* last_chunk_ = nullptr;
  Chunk* find_chunk(std::int64_t k) const {
    return last_chunk_ && last_key_ == k ? last_chunk_ : find_chunk_slow(k);
  }
  Chunk* find_chunk_slow(std::int64_t k) const;
  Chunk* add_chunk(std::int64_t k);
};

template <class F>
void TileLayer::for_each_in(int cx0, int cy0, int cx1, int cy1, F f) const {
  for (int cy = cy0; cy < cy1; ++cy)
    for (int cx = cx0; cx < cx1; ++cx) {
      int t = get_cell(cx, cy);
      if (t != 0) f(cx, cy, t);
    }
}

class TileLayers {
 public:
  // Returns the layer's id (its handle in the game's fields).
  int add(const std::string& name, double depth, int tileset, bool visible = true);
  int id(const std::string& name) const;  // -1 when missing
  TileLayer* get(int id);
  const TileLayer* get(int id) const;
  TileLayer* get(const std::string& name) { return get(id(name)); }
  std::size_t size() const { return layers_.size(); }
  void clear() { layers_.clear(); }
  // Shows the named layers and hides every other one.
  void show_only(const std::vector<std::string>& names);

  const std::vector<std::unique_ptr<TileLayer>>& all() const { return layers_; }

 private:
  std::vector<std::unique_ptr<TileLayer>> layers_;
};

}  // namespace hm
