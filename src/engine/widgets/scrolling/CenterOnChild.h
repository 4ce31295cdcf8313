#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"

namespace engine {

class ScrollView;

/// Makes the scroll view on or above its object come to rest with one of the object's active children in its middle:
/// in the first frame, and after each drag. A flick carries on to the child at which its glide would have ended.
/// Main thread only.
class CenterOnChild : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("springStrength", &CenterOnChild::springStrength);
    }

    /// Springs to the nearest child, if there is one.
    void Recenter();
    void CenterOn(SceneObject& child);
    /// The child that is, or is on its way to be, in the middle.
    Ref<SceneObject> Centered() const { return centered_; }

    float springStrength = 8;
    /// Called each time that a child has arrived.
    std::function<void()> onFinished;

protected:
    void OnFirstFrame() override { Recenter(); }

private:
    void OnFrame() override;
    ScrollView* FindView() const;

    Ref<SceneObject> centered_;
    Ref<ScrollView> followed_;
    Connection released_;
};

}  // namespace engine
