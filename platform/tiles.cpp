/*
 * Stores tiles in chunks that are made when a non-zero tile is first written, and keeps the layers
 * in a vector whose index is the layer's id. A cell lookup tries the chunk read last and then the
 * map. Adding a name again empties and reuses its layer, so ids hold until the whole set is
 * cleared.
 */
#include "platform/tiles.h"

#include <algorithm>
#include <cmath>

namespace hm {

// The floor matters left of and above 0: pixel -1 belongs to cell -1, where a bare cast would give
// 0.
int TileLayer::cell_of(double p) { return static_cast<int>(std::floor(p / kCell)); }

// A miss leaves the remembered chunk alone. The raw pointer survives a rehash, since the map owns
// each chunk through a unique_ptr.
TileLayer::Chunk* TileLayer::find_chunk_slow(std::int64_t k) const {
  auto it = chunks_.find(k);
  if (it == chunks_.end()) return nullptr;
  last_key_ = k;
  last_chunk_ = it->second.get();
  return last_chunk_;
}

TileLayer::Chunk* TileLayer::add_chunk(std::int64_t k) {
  auto chunk = std::make_unique<Chunk>();
  chunk->fill(0);
  Chunk* c = chunk.get();
  chunks_.emplace(k, std::move(chunk));
  return c;
}

std::uint64_t TileLayer::hash() const {
  // Chunks in a fixed order, then cells row by row; FNV-1a over (x, y, tile).
  std::vector<std::pair<int, int>> order;
  order.reserve(chunks_.size());
  for (auto& [k, c] : chunks_) {
    int ccx = static_cast<int>(k >> 32);
    // Undoes key(): the low half goes through int32 to get its sign back, so 0xffffffff reads as
    // -1.
    int ccy = static_cast<int>(static_cast<std::int32_t>(k & 0xffffffff));
    order.emplace_back(ccy, ccx);
  }
  // The map's own order is unspecified and would change the hash.
  std::sort(order.begin(), order.end());
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::int64_t v) {
    // Bytes are taken by shifting, lowest first, so the machine's byte order has no effect.
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (i * 8)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  for (auto [ccy, ccx] : order) {
    const Chunk& c = *chunks_.at(key(ccx, ccy));
    for (int ly = 0; ly < kChunk; ++ly)
      for (int lx = 0; lx < kChunk; ++lx) {
        int t = c[ly * kChunk + lx];
        // A cell set and later zeroed must hash like one never written.
        if (t == 0) continue;
        mix(ccx * kChunk + lx);
        mix(ccy * kChunk + ly);
        mix(t);
      }
  }
  return h;
}

int TileLayers::add(const std::string& name, double depth, int tileset, bool visible) {
  int existing = id(name);
  if (existing >= 0) {
    auto& l = layers_[existing];
    l->clear();
    l->set_depth(depth);
    l->set_tileset(tileset);
    l->set_visible(visible);
    return existing;
  }
  layers_.push_back(std::make_unique<TileLayer>(name, depth, tileset));
  layers_.back()->set_visible(visible);
  return static_cast<int>(layers_.size()) - 1;
}

int TileLayers::id(const std::string& name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i]->name() == name) return static_cast<int>(i);
  return -1;
}

TileLayer* TileLayers::get(int id) {
  if (id < 0 || id >= static_cast<int>(layers_.size())) return nullptr;
  return layers_[id].get();
}

const TileLayer* TileLayers::get(int id) const {
  if (id < 0 || id >= static_cast<int>(layers_.size())) return nullptr;
  return layers_[id].get();
}

void TileLayers::show_only(const std::vector<std::string>& names) {
  for (auto& l : layers_)
    l->set_visible(std::find(names.begin(), names.end(), l->name()) != names.end());
}

}  // namespace hm
