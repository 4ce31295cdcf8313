#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

class Collider;
struct Pointer;

/// What lifts a drag item. In a scroll view, choose one that scrolling does not set off.
enum class DragTrigger { AnyDrag, HorizontalDrag, VerticalDrag, Hold };

constexpr auto Members(DragTrigger /*trigger*/) {
    return std::to_array<EnumMember<DragTrigger>>({{"AnyDrag", DragTrigger::AnyDrag},
                                                   {"HorizontalDrag", DragTrigger::HorizontalDrag},
                                                   {"VerticalDrag", DragTrigger::VerticalDrag},
                                                   {"Hold", DragTrigger::Hold}});
}

/// Lets the player carry its object, which needs a box collider, or a copy of it, and drop it on another. While it is
/// carried it lies above all panels and cannot be hit. Main thread only.
class DragItem : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("interactable", &DragItem::interactable);
        field("trigger", &DragItem::trigger);
        field("holdDelay", &DragItem::holdDelay);
        field("cloneOnDrag", &DragItem::cloneOnDrag);
    }

    /// Lifts the item, or a copy, and answers which; none when it is not interactable, has no parent or is carried
    /// already. The pointer that presses it, or else the current one, carries it; without one it is put down again.
    /// When a copy takes over, the item hears that it is no longer pressed or hovered.
    Ref<DragItem> StartDragging();
    bool IsDragged() const { return carry_.has_value(); }

    bool interactable = true;
    DragTrigger trigger = DragTrigger::AnyDrag;
    /// The seconds for which `Hold` waits.
    float holdDelay = 1;
    bool cloneOnDrag = false;

protected:
    /// On a copy, before it is lifted.
    virtual void OnCopiedFrom(DragItem& /*original*/) {}
    /// Raises the object above all panels. An override calls it.
    virtual void OnLift();
    /// Destroys a copy, and takes any other item back to its place unless it has been given another parent. `surface`
    /// is what it was released over, or null. An override calls it.
    virtual void OnPutDown(SceneObject* surface);

    void OnDisable() override { pressedAt_.reset(); }

private:
    struct Carry {
        std::optional<int> finger;
        Vector2 heldAt;  ///< the screen position up to which the object has followed the finger
        Ref<SceneObject> home;
        int siblingIndex = 0;
        Vector3 position;
        Vector3 scale;
        Ref<SceneObject> layer;
        std::vector<Ref<Collider>> colliders;
    };

    void OnFrame() override;
    void OnPress(bool pressed) override;
    void OnDragStart() override;

    Ref<DragItem> LiftCopy(Pointer* pointer);
    void Lift(Pointer* pointer);
    void Follow();

    std::optional<Carry> carry_;
    std::optional<double> pressedAt_;
    bool isCopy_ = false;
};

}  // namespace engine
