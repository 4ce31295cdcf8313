#pragma once

#include <vector>

#include "engine/widgets/drawing/WidgetGeometry.h"

namespace orvane {

/// Keeps the lists of widget geometry for reuse, so that one that is rebuilt need not grow new ones. The pools have no
/// limit and are never emptied. Main thread only.
class CacheGeometries {
public:
    using Positions = std::vector<engine::Vector3>;
    using Uvs = std::vector<engine::Vector2>;
    using Colors = std::vector<engine::Color>;

    /// Takes the lists, with their memory. `mRtpVerts` is a second list of positions.
    static void PushToCachedGeometries(engine::WidgetGeometry& geometry);
    static void PushToCachedGeometries(Positions& verts, Uvs& uvs, Colors& cols, Positions* mRtpVerts = nullptr);

    /// Replaces each list by the smallest pooled one that has room for `vertexCount` elements, emptied; among equals by
    /// the one pushed last. Where there is none, the list keeps its elements and is given that room.
    static void PopFromCachedGeometries(int vertexCount, engine::WidgetGeometry& geometry);
    static void PopFromCachedGeometries(int vertexCount, Positions& verts, Uvs& uvs, Colors& cols);
};

}  // namespace orvane
