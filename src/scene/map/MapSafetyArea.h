#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/values/Math.h"

namespace orvane {

/// The part of a map where characters count as safe: a set of whole-metre points of the world's ground plane.
class MapSafetyArea {
public:
    /// Reads a safety-area file. Throws `ContentError` when it is malformed.
    explicit MapSafetyArea(std::string_view data);

    /// Whether a safe point is less than a metre away on both axes. A position that is beyond the radius on both axes
    /// is never safe; one beyond it on a single axis may be.
    bool IsInSafetyArea(engine::Vector3 pos) const;
    static bool InGrid(engine::Vector3 pos, engine::Vector3 gridPos);

    engine::Vector3 centerPoint() const { return center_; }
    int iRadius() const { return radius_; }

private:
    bool IsSafePoint(std::int64_t x, std::int64_t z) const;

    engine::Vector3 center_;
    int radius_ = 0;
    std::int64_t minX_ = 0;
    std::int64_t minZ_ = 0;
    std::int64_t sizeX_ = 0;
    std::int64_t sizeZ_ = 0;
    std::string cells_;  ///< as in the file
};

}  // namespace orvane
