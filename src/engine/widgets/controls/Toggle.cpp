#include "engine/widgets/controls/Toggle.h"

#include <utility>

#include "engine/core/objects/World.h"

namespace engine {

void Toggle::SetValue(bool value) {
    if (std::exchange(value_, value) == value || !IsCreated()) return;
    Show();
    // A listener of another toggle may have turned this one back, and has then told of that.
    if (value_ == value) changed.Emit(value);
}

void Toggle::Show() {
    if (mark) mark->SetActive(value_);
    if (!value_ || group == 0 || !IsRunning()) return;
    for (Toggle* other : World::FindAll<Toggle>()) {
        if (value_ && other != this && other->IsAlive() && other->group == group) other->SetValue(false);
    }
}

}  // namespace engine
