/*
 * Recycles vectors of vertex data through one static pool per element type, sorted by capacity. A
 * push moves the memory into the pool and leaves the caller's list empty; a pop moves a large
 * enough list back out. Push old lists before popping new ones, since a pop that finds a match
 * drops the memory its target held.
 */
#include "ui/CacheGeometries.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orvane {

namespace {

/// The lists of one kind of element by their capacity. No stack in it is empty.
template <class T>
auto& Pool() {
    static std::map<std::size_t, std::vector<std::vector<T>>> pool;
    return pool;
}

template <class T>
void _PushToCachedGeometies(std::vector<T>& list) {
    auto& stack = Pool<T>()[list.capacity()];
    stack.push_back(std::exchange(list, {}));
}

template <class T>
void _PopFromCachedGeometries(int count, std::vector<T>& list) {
    const auto room = static_cast<std::size_t>(std::max(count, 0));
    // Picks the smallest sufficient capacity: with 64 and 256 pooled, a request for 100 takes the
    // 256.
    const auto found = Pool<T>().lower_bound(room);
    if (found == Pool<T>().end()) return list.reserve(room);
    auto& stack = found->second;
    list = std::move(stack.back());
    list.clear();
    stack.pop_back();
    // An emptied stack has to go, or a later pop would call back() on it.
    if (stack.empty()) Pool<T>().erase(found);
}

}  // namespace

void CacheGeometries::PushToCachedGeometries(engine::WidgetGeometry& geometry) {
    PushToCachedGeometries(geometry.positions, geometry.uvs, geometry.colors);
}

void CacheGeometries::PushToCachedGeometries(Positions& verts, Uvs& uvs, Colors& cols, Positions* mRtpVerts) {
    _PushToCachedGeometies(verts);
    _PushToCachedGeometies(uvs);
    _PushToCachedGeometies(cols);
    if (mRtpVerts) _PushToCachedGeometies(*mRtpVerts);
}

void CacheGeometries::PopFromCachedGeometries(int vertexCount, engine::WidgetGeometry& geometry) {
    PopFromCachedGeometries(vertexCount, geometry.positions, geometry.uvs, geometry.colors);
}

void CacheGeometries::PopFromCachedGeometries(int vertexCount, Positions& verts, Uvs& uvs, Colors& cols) {
    _PopFromCachedGeometries(vertexCount, verts);
    _PopFromCachedGeometries(vertexCount, uvs);
    _PopFromCachedGeometries(vertexCount, cols);
}

}  // namespace orvane
