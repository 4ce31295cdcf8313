#pragma once

#include <array>

#include "engine/core/objects/Data.h"
#include "engine/core/values/Math.h"

namespace engine {

/// One of the nine points of a rectangle: its corners, the middles of its edges and its centre.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto Members(Pivot /*pivot*/) {
    return std::to_array<EnumMember<Pivot>>({{"TopLeft", Pivot::TopLeft},
                                             {"Top", Pivot::Top},
                                             {"TopRight", Pivot::TopRight},
                                             {"Left", Pivot::Left},
                                             {"Center", Pivot::Center},
                                             {"Right", Pivot::Right},
                                             {"BottomLeft", Pivot::BottomLeft},
                                             {"Bottom", Pivot::Bottom},
                                             {"BottomRight", Pivot::BottomRight}});
}

/// The point as shares of the width and the height: (0, 0) is the bottom left corner and (1, 1) the top right.
inline Vector2 ShareOf(Pivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return Vector2(column, 2 - row) * 0.5F;
}

inline Vector2 PointOf(const Rect& rect, Pivot pivot) {
    return rect.Min() + rect.Size() * ShareOf(pivot);
}

}  // namespace engine
