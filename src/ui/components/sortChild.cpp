/*
 * Each frame puts child `index` at column index % row, line index / row: by default child 12 gets
 * x 6, z 4.
 */
#include "ui/components/sortChild.h"

#include <algorithm>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

void sortChild::OnFrame() {
    row = std::max(row, 1);
    for (int index = 0; engine::SceneObject * child : Owner().Children()) {
        child->SetLocalPosition(engine::Vector3(index % row + 1, 0, index / row + 1) * distance);
        ++index;
    }
}

}  // namespace orvane
