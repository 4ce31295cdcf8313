/*
 * Decodes a safe zone from a block of bytes and answers whether a position lies near one of its
 * marked points. The constructor rejects data too short for the sizes it states, so later lookups
 * need only a bounds check. A query compares the position with the centre and radius before it
 * tries the cells.
 */
#include "scene/map/MapSafetyArea.h"

#include <cmath>
#include <optional>

#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "io/LittleEndian.h"

namespace orvane {
namespace {

using engine::Vector3;

constexpr std::size_t kHeaderSize = 32;
constexpr char kSafe = 1;

}  // namespace

MapSafetyArea::MapSafetyArea(std::string_view data) {
    if (data.size() < kHeaderSize) throw engine::ContentError("MapSafetyArea data is wrong!");
    const auto field = [data](std::size_t index) { return Int32From(data.substr(index * kInt32Size)); };
    center_ = Vector3(field(0), field(1), field(2));
    radius_ = field(3);
    minX_ = field(4);
    minZ_ = field(5);
    // The last two header fields are exclusive upper bounds. minX_ has 64 bits, so the subtraction
    // cannot overflow.
    sizeX_ = field(6) - minX_;
    sizeZ_ = field(7) - minZ_;

    // A negative size wraps in unsigned arithmetic, and the sign tests below reject it.
    const std::uint64_t count = static_cast<std::uint64_t>(sizeX_) * static_cast<std::uint64_t>(sizeZ_);
    if (sizeX_ < 0 || sizeZ_ < 0 || count > data.size() - kHeaderSize) {
        throw engine::ContentError(engine::Format("the safe zone does not hold {0} by {1} cells", sizeX_, sizeZ_));
    }
    cells_ = data.substr(kHeaderSize, count);
}

bool MapSafetyArea::IsInSafetyArea(Vector3 pos) const {
    const auto radius = static_cast<float>(radius_);
    if (std::abs(pos.x - center_.x) > radius && std::abs(pos.z - center_.z) > radius) return false;

    // Only the four whole-metre points around the position can be near enough.
    const std::optional<int> lowX = engine::ToInt(std::floor(pos.x));
    const std::optional<int> lowZ = engine::ToInt(std::floor(pos.z));
    if (!lowX || !lowZ) return false;
    for (std::int64_t x = *lowX; x - 1 <= *lowX; ++x) {
        for (std::int64_t z = *lowZ; z - 1 <= *lowZ; ++z) {
            if (IsSafePoint(x, z) && InGrid(pos, Vector3(x, 0, z))) return true;
        }
    }
    return false;
}

bool MapSafetyArea::InGrid(Vector3 pos, Vector3 gridPos) {
    return std::abs(pos.x - gridPos.x) < 1 && std::abs(pos.z - gridPos.z) < 1;
}

bool MapSafetyArea::IsSafePoint(std::int64_t x, std::int64_t z) const {
    x -= minX_;
    z -= minZ_;
    // With sizeZ_ 10, x 2 and z 3 read cell 23. Without the test on z, z 10 would read the first
    // cell of the next x.
    return x >= 0 && x < sizeX_ && z >= 0 && z < sizeZ_ && cells_[x * sizeZ_ + z] == kSafe;
}

}  // namespace orvane
