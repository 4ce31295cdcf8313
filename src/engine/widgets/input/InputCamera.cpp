/*
 * Finds what lies under a screen position, as an object or as a point on an object's plane, and
 * gives access to the one EventRouter. The static functions keep no state of their own: they read
 * or change the router's pointers, selection and callbacks. An input camera stands in the router's
 * list from OnEnable to OnDisable. Pick answers for a single camera, by casting a ray and ranking
 * what it hits.
 */
#include "engine/widgets/input/InputCamera.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/graphics/cameras/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/EventRouter.h"

namespace engine {

namespace {

/// Greater for what is drawn later. An object without a widget counts as the first widget below it.
auto DrawingRank(SceneObject& object, const Panel* panel) {
    const Widget* widget = object.GetInChildren<Widget>();
    // Tuples compare from the left, so the panel outweighs the widget: with equal sorting orders,
    // a widget of depth 0 in a panel of depth 2 beats one of depth 9 in a panel of depth 1.
    // Serials break ties.
    return std::tuple(panel ? std::tuple(panel->sortingOrder, panel->depth, panel->Serial())
                            : std::tuple(INT32_MIN, 0, std::uint64_t{0}),
                      widget ? widget->Depth() : 0, widget ? widget->Serial() : 0);
}

/// Where a screen position lies on the plane z = 0 of an object, in the world.
std::optional<Vector3> OnPlane(const Pointer& pointer, Vector2 screenPosition, const SceneObject& plane) {
    const Camera* camera = pointer.camera ? pointer.camera->FindCamera() : InputCamera::CurrentCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenRay(screenPosition);
    const Vector3 normal = plane.Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would mean dividing by nearly zero below.
    if (std::abs(approach) < 1e-6F) return std::nullopt;
    return ray.At(glm::dot(plane.Position() - ray.origin, normal) / approach);
}

template <class Test>
Pointer* FindPointer(Test test) {
    std::list<Pointer>& pointers = EventRouter::Instance().pointers;
    const auto found = std::ranges::find_if(pointers, test);
    return found == pointers.end() ? nullptr : &*found;
}

}  // namespace

Vector2 Pointer::TravelOn(const SceneObject& plane, Vector2 from) const {
    const std::optional<Vector3> start = OnPlane(*this, from, plane);
    const std::optional<Vector3> end = OnPlane(*this, position, plane);
    if (!start || !end || !IsFinite(*end - *start)) return {};
    // With w = 0 the object's position stays out of the transform, since this is a movement and
    // not a point.
    return plane.WorldToLocal() * Vector4(*end - *start, 0);
}

std::optional<Vector2> Pointer::PositionOn(const SceneObject& plane) const {
    const std::optional<Vector3> point = OnPlane(*this, position, plane);
    if (!point) return std::nullopt;
    return plane.PointToLocal(*point);
}

Ref<SceneObject> InputCamera::HitTest(Vector2 screenPosition) {
    return EventRouter::Instance().HitTest(screenPosition).object;
}

Pointer* InputCamera::CurrentPointer() {
    return EventRouter::Instance().current;
}

Pointer* InputCamera::PointerOn(const SceneObject& object) {
    // A released pointer may still be in the list, but no longer counts as holding the object;
    // PointerOf does find it.
    return FindPointer([&](const Pointer& pointer) { return !pointer.released && pointer.pressed.Get() == &object; });
}

Pointer* InputCamera::PointerOf(int finger) {
    return FindPointer([&](const Pointer& pointer) { return pointer.finger == finger; });
}

Camera* InputCamera::CurrentCamera() {
    const EventRouter& router = EventRouter::Instance();
    if (router.lastCamera && router.lastCamera->IsRunning()) return router.lastCamera->FindCamera();
    return router.cameras.empty() ? nullptr : router.cameras.front()->FindCamera();
}

Ref<SceneObject> InputCamera::Selected() {
    return EventRouter::Instance().selected;
}

void InputCamera::SetSelected(SceneObject* object) {
    EventRouter::Instance().Select(object);
}

void InputCamera::Send(const WidgetEvent& event) {
    EventRouter::Instance().globalCallbacks[event.kind].Emit(event);
    if (event.target) event.target->Notify<InputHandler>([&](InputHandler& handler) { handler.OnInput(event); });
}

Connection InputCamera::OnAny(EventKind kind, std::function<void(const WidgetEvent&)> call) {
    return EventRouter::Instance().globalCallbacks[kind].Connect(std::move(call));
}

void InputCamera::ClearGlobalCallbacks() {
    EventRouter::Instance().globalCallbacks.Clear();
}

Camera* InputCamera::FindCamera() const {
    return Owner().Get<Camera>();
}

void InputCamera::OnEnable() {
    EventRouter::Instance().cameras.push_back(this);
}

void InputCamera::OnDisable() {
    std::erase(EventRouter::Instance().cameras, this);
}

// Needs a Camera on the same object, since the result of FindCamera() is used without a test.
SceneObject* InputCamera::Pick(Vector2 screenPosition) const {
    const Camera& camera = *FindCamera();
    if (camera.targetTexture || !camera.PixelViewport().Contains(screenPosition)) return nullptr;

    const Ray ray = camera.ScreenRay(screenPosition);
    // The clip planes are measured along the view axis, so a slanted ray must go further: a depth
    // of 100 at a dot product of 0.5 takes a reach of 200.
    const float reach = (camera.farClip - camera.nearClip) / glm::dot(ray.direction, Owner().Forward());
    SceneObject* best = nullptr;
    decltype(DrawingRank(Owner(), nullptr)) bestRank;
    for (const RayHit& hit : Physics::CastAll(ray, reach, camera.cullingMask & camera.eventMask & eventMask)) {
        SceneObject& object = hit.collider->Owner();
        const Panel* panel = object.GetInParents<Panel>();
        // A hit that its panel does not show lets the search go on to what lies behind it.
        if (panel && !panel->Shows(hit.point)) continue;
        // Relies on the hits coming from near to far.
        if (hitOrder == HitOrder::Distance) return &object;
        const auto rank = DrawingRank(object, panel);
        // On equal ranks the earlier hit stays. Testing `best` first lets the first hit in even
        // without a panel, when its rank lies below the zeros in bestRank.
        if (best && rank <= bestRank) continue;
        best = &object;
        bestRank = rank;
    }
    return best;
}

}  // namespace engine
