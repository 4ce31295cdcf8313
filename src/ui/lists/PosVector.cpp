/*
 * Computes an item's position from its index: perLine items fill a line, then the next line
 * begins. Indexing divides by perLine, so IsUsable has to hold first. Onward points against the
 * direction in which the lines grow.
 */
#include "ui/lists/PosVector.h"

namespace orvane {

using namespace engine;

Vector3 PosVector::operator[](int index) const {
    const int wholeLines = index / perLine;
    const auto line = static_cast<float>(wholeLines);
    const auto cell = static_cast<float>(index % perLine);
    // With perLine 4 the cells lie at -1.5, -0.5, 0.5 and 1.5 steps from the middle.
    const float fromMiddle = cell - static_cast<float>(perLine - 1) / 2;
    if (!HasAxis()) return {itemSize.x * fromMiddle, spaceSize.y + itemSize.y + itemSize.y * line, 0};

    const Vector2 step = itemSize + spaceSize;
    const auto rightward = [&](float column) { return itemSize.x / 2 + step.x * column; };
    const auto downward = [&](float row) { return -step.y * row - itemSize.y / 2; };
    const bool centered = start == Start::EdgeCenter;
    if (IsHorizontal()) return {rightward(line), centered ? step.y * fromMiddle : downward(cell), 0};
    return {centered ? step.x * fromMiddle : rightward(cell), downward(line), 0};
}

Vector3 PosVector::Onward() const {
    if (!HasAxis()) return {};
    return IsHorizontal() ? -kRight : kUp;
}

bool PosVector::IsUsable() const {
    return perLine >= 1 && IsFinite(Vector3(itemSize + spaceSize, 0)) && (!HasAxis() || Pitch() > 0);
}

}  // namespace orvane
