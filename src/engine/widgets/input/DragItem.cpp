/*
 * Moves an object, or a clone of it, with a pointer from lift to drop. A long enough press, a drag
 * or a direct call leads to StartDragging, which goes through LiftCopy or straight to Lift. From
 * then on carry_ holds the way back, and OnFrame calls Follow until the pointer is released or
 * gone. OnPutDown then empties carry_ and restores, leaves or destroys the object.
 */
#include "engine/widgets/input/DragItem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/InputCamera.h"

namespace engine {

namespace {

constexpr const char* kLayerName = "DragLayer";

/// The child of the root under which items are carried, made on first use.
SceneObject& DragLayerOf(const WidgetRoot& root) {
    if (const Ref<SceneObject> known = root.Owner().FindChild(kLayerName)) return *known;
    const Ref<SceneObject> layer = SceneObject::Create(kLayerName, &root.Owner());
    const Ref<Panel> panel = layer->Add<Panel>();
    panel->depth = std::numeric_limits<int>::max();
    panel->sortingOrder = std::numeric_limits<std::int16_t>::max();
    return *layer;
}

}  // namespace

Ref<DragItem> DragItem::StartDragging() {
    if (!interactable || !Owner().Parent() || carry_ || !IsRunning()) return {};
    // Otherwise the old press time could set off another hold once this carry is over.
    pressedAt_.reset();
    Pointer* pointer = InputCamera::PointerOn(Owner());
    if (!pointer) pointer = InputCamera::CurrentPointer();
    if (cloneOnDrag && !isCopy_) return LiftCopy(pointer);
    Ref<DragItem> self = this;
    Lift(pointer);
    return self;
}

void DragItem::OnLift() {
    if (!carry_ || !IsAlive()) return;
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        // Colliders that are off already are not recorded, so putting the item down does not turn
        // them on.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        carry_->colliders.emplace_back(collider);
    }
    const WidgetRoot* root = Owner().GetInParents<WidgetRoot>();
    if (root && &root->Owner() != &Owner()) Owner().SetParent(&DragLayerOf(*root));
    // Recorded even if the parent did not change; OnPutDown compares against it to see whether
    // someone has moved the object elsewhere.
    carry_->layer = Owner().Parent();
}

void DragItem::OnPutDown(SceneObject* /*surface*/) {
    // Emptied before anything else, so that a second or nested call finds nothing to put down.
    const std::optional<Carry> carry = std::exchange(carry_, std::nullopt);
    if (!carry || !IsAlive()) return;
    const bool moved = Owner().Parent() != carry->layer.Get();
    // An item that was not moved and whose home is gone has no place to return to.
    if (isCopy_ || (!moved && !carry->home)) return Owner().Destroy();

    for (const Ref<Collider>& collider : carry->colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (moved) return;
    // The parent comes first, because the index, position and scale are relative to it.
    Owner().SetParent(carry->home.Get());
    Owner().SetSiblingIndex(carry->siblingIndex);
    Owner().SetLocalPosition(carry->position);
    Owner().SetLocalScale(carry->scale);
}

void DragItem::OnFrame() {
    if (carry_) return Follow();
    if (trigger != DragTrigger::Hold || !pressedAt_ || Clock::UnscaledTime() - *pressedAt_ < holdDelay) return;
    const Pointer* pointer = InputCamera::PointerOn(Owner());
    // A finger that has begun to drag, as in scrolling, no longer counts as holding.
    if (pointer && !pointer->dragging) StartDragging();
}

void DragItem::OnPress(bool pressed) {
    pressedAt_ = pressed ? std::optional(Clock::UnscaledTime()) : std::nullopt;
}

void DragItem::OnDragStart() {
    const Pointer* pointer = InputCamera::CurrentPointer();
    if (!pointer || trigger == DragTrigger::Hold) return;
    // A travel of (9, 4) is horizontal; equal parts count as vertical.
    const bool horizontal = std::abs(pointer->totalDelta.x) > std::abs(pointer->totalDelta.y);
    if (trigger == DragTrigger::AnyDrag || horizontal == (trigger == DragTrigger::HorizontalDrag)) StartDragging();
}

Ref<DragItem> DragItem::LiftCopy(Pointer* pointer) {
    const Ref<SceneObject> source = Owner();
    // An object may have several drag items, and the same place in the clone's list finds this
    // one's copy.
    const std::vector<DragItem*> items = source->GetAll<DragItem>();
    const auto index = static_cast<std::size_t>(std::ranges::find(items, this) - items.begin());
    const Ref<SceneObject> clone = source->Clone(source->Parent());
    if (!clone) return {};

    Ref<DragItem> copy = clone->GetAll<DragItem>().at(index);
    // Set before the lift: it keeps the copy from being cloned again and has OnPutDown destroy it.
    copy->isCopy_ = true;
    // The final release then goes to the clone. The source is sent its own below and would
    // otherwise hear two.
    if (pointer && pointer->pressed == source) pointer->pressed = clone;
    copy->OnCopiedFrom(*this);
    copy->Lift(pointer);
    InputCamera::Send({EventKind::Press, source, false});
    InputCamera::Send({EventKind::Hover, source, false});
    return copy;
}

void DragItem::Lift(Pointer* pointer) {
    SceneObject& object = Owner();
    carry_ = Carry{.home = object.Parent(),
                   .siblingIndex = object.SiblingIndex(),
                   .position = object.LocalPosition(),
                   .scale = object.LocalScale()};
    if (pointer) {
        // The pointer's further drag events name this object, and its release no longer makes a
        // click.
        pointer->dragged = object;
        pointer->captured = true;
        pointer->mayClick = false;
        carry_->finger = pointer->finger;
        // This is where the press began, so the first Follow catches up on the travel before the
        // lift: pressed at x 100 and lifted at 112, it starts from 100.
        carry_->heldAt = pointer->position - pointer->totalDelta;
    }
    OnLift();
}

void DragItem::Follow() {
    const Pointer* pointer = carry_->finger ? InputCamera::PointerOf(*carry_->finger) : nullptr;
    if (!pointer) return OnPutDown(nullptr);
    SceneObject& object = Owner();
    if (const SceneObject* parent = object.Parent()) {
        // Storing the new position while passing the old one makes each frame add only its own
        // travel.
        const Vector2 travel = pointer->TravelOn(*parent, std::exchange(carry_->heldAt, pointer->position));
        object.SetLocalPosition(object.LocalPosition() + Vector3(travel, 0));
    }
    if (pointer->released) OnPutDown(pointer->over.Get());
}

}  // namespace engine
