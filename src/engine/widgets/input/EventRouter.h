#pragma once

#include <list>
#include <vector>

#include "engine/widgets/input/InputCamera.h"

namespace engine {

/// What all input cameras share: follows the pointers and the keys in `Stage::Events`, and sends the events.
class EventRouter {
public:
    struct Hit {
        Ref<SceneObject> object;
        Ref<InputCamera> camera;
    };

    static EventRouter& Instance();

    Hit HitTest(Vector2 screenPosition) const;
    void Select(SceneObject* object);

    std::vector<InputCamera*> cameras;
    /// A list, since handlers hold on to a pointer while others come and go.
    std::list<Pointer> pointers;
    Pointer* current = nullptr;
    Ref<InputCamera> lastCamera;
    Ref<SceneObject> selected;
    EventSignals globalCallbacks;

private:
    EventRouter();

    void Route();
    void RoutePointers();
    void Begin(int finger, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void End(Pointer& pointer);
    void Cancel(Pointer& pointer);
    void Click(const Ref<SceneObject>& object);
    void RouteMouse();
    void RouteTooltip();
    void RouteKeys() const;

    Ref<SceneObject> hovered_;
    bool mouseInUse_ = false;
    Ref<SceneObject> restedOn_;
    double restingSince_ = 0;
    bool tooltipShown_ = false;
    Ref<SceneObject> lastClicked_;
    double lastClickTime_ = 0;
    Connection routing_;
};

}  // namespace engine
