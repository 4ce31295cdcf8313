/*
 * Switches registered objects on and off by whether their boxes meet the frustum of a camera.
 * Everything works on one shared registry: adding an object measures its box, an update takes the
 * frustum anew and marks the entries through Look, and SwitchPending then does the switching, as
 * it does for EnableType. A camera has to be there before an update, through InitScene or
 * SetCamera. The box tests answer from the frustum that the last update left.
 */
#include "scene/camera/CameraActiveMgr.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/physics/BoxCollider.h"

namespace orvane {
namespace {

using engine::Bounds;
using engine::Camera;
using engine::Log;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

struct ActiveInfo {
    Ref<SceneObject> go;
    Bounds bounds;
    int type = 0;
    bool canMove = false;
    bool enable = true;
    std::optional<bool> pending;  ///< what the object is about to be switched to
};

struct Registry {
    auto Find(SceneObject& go) { return std::ranges::find(actives, Ref<SceneObject>(go), &ActiveInfo::go); }
    bool Holds(SceneObject& go) { return Find(go) != actives.end(); }
    int Count() const { return static_cast<int>(actives.size()); }

    Ref<Camera> camera;
    engine::Frustum planes;
    std::vector<ActiveInfo> actives;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Bounds GetBounds(SceneObject& go) {
    if (const auto* renderer = go.GetInChildren<engine::Renderer>()) {
        Bounds drawn = renderer->WorldBounds();
        // A renderer counts only when neither centre nor size is zero; otherwise the collider, and
        // then a unit cube, stands in.
        if (drawn.center != Vector3() && drawn.size != Vector3()) return drawn;
    }
    if (const auto* box = go.Get<engine::BoxCollider>())
        return {go.Position() + box->center, box->size * go.WorldScale()};
    return {go.Position(), Vector3(1)};
}

/// "Tree-12,Rock-3,": how many of each name are registered, the names in the order in which they were first registered.
std::string outprintGos() {
    std::vector<std::pair<std::string, int>> counts;
    std::unordered_map<std::string, std::size_t> places;
    for (const ActiveInfo& info : TheRegistry().actives) {
        if (!info.go) continue;
        // `counts.size()` is the place a new name will take. Tree, Rock, Tree gives Tree place 0
        // and Rock place 1, and the summary "Tree-2,Rock-1,".
        const auto [place, isNew] = places.try_emplace(info.go->Name(), counts.size());
        if (isNew) counts.emplace_back(info.go->Name(), 0);
        ++counts[place->second].second;
    }
    std::string summary;
    for (const auto& [name, count] : counts) summary += engine::Format("{0}-{1},", name, count);
    return summary;
}

/// Switches the objects that are `pending`, from the last to the first. Their callbacks may change the list, which only
/// ever moves an entry towards its front: none is missed.
void SwitchPending() {
    std::vector<ActiveInfo>& actives = TheRegistry().actives;
    // The second limit matters when callbacks remove entries: if three of five go during the first
    // switch, `left` becomes 2 instead of 4.
    for (std::size_t left = actives.size(); left > 0; left = std::min(left - 1, actives.size())) {
        ActiveInfo& info = actives[left - 1];
        // Taken out before the switch, so that a nested SwitchPending does not repeat it. `info`
        // must not be used after SetActive, since the list may have moved.
        const std::optional<bool> active = std::exchange(info.pending, std::nullopt);
        if (active && info.go) info.go->SetActive(*active);
    }
}

void Look(std::optional<int> type) {
    Registry& registry = TheRegistry();
    if (!registry.camera) throw std::logic_error("no camera is set: call InitScene or SetCamera first");
    registry.planes = registry.camera->ViewFrustum();
    // Without a type, each entry is compared with its own and so matches.
    const auto isDue = [&](const ActiveInfo& info) { return info.enable && info.type == type.value_or(info.type); };
    std::erase_if(registry.actives, [&](const ActiveInfo& info) { return isDue(info) && !info.go; });
    for (ActiveInfo& info : registry.actives) {
        if (!isDue(info)) continue;
        if (info.canMove) info.bounds.center = info.go->Position();
        // Marked now and switched later, since a callback that adds or removes entries would break
        // this loop.
        info.pending = registry.planes.Meets(info.bounds);
    }
    SwitchPending();
}

}  // namespace

void CameraActiveMgr::InitScene() {
    Ref<Camera>& camera = TheRegistry().camera;
    if (!camera) camera = Camera::Main();
    const std::vector<Camera*> cameras = Camera::AllRunning();
    for (auto other = cameras.rbegin(); !camera && other != cameras.rend(); ++other) {
        if ((*other)->clearMode == engine::ClearMode::Skybox) camera = *other;
    }
}

void CameraActiveMgr::SetCamera(Camera* c) {
    TheRegistry().camera = c;
}

void CameraActiveMgr::AddActive(SceneObject* go, int type, bool canMove) {
    Registry& registry = TheRegistry();
    if (!go) return;
    if (registry.Holds(*go)) return Log::Error("AddActive Exists, go={0}", go->Name());
    if (registry.Count() >= maxActive) return Log::Error("AddActive max,outprintGos={0}", outprintGos());
    registry.actives.push_back({go, GetBounds(*go), type, canMove});
}

void CameraActiveMgr::AddActives(const std::vector<Ref<SceneObject>>& gs, int type, bool canMove) {
    Registry& registry = TheRegistry();
    for (auto go = gs.rbegin(); go != gs.rend(); ++go) {
        if (!*go) continue;
        // Ends the whole call: with a, b, c and b registered already, c is added and a is not.
        if (registry.Holds(**go)) return Log::Error("AddActives Exists, go={0}", (*go)->Name());
        registry.actives.push_back({*go, GetBounds(**go), type, canMove});
    }
    if (registry.Count() > maxActive) Log::Error("AddActives max,outprintGos={0}", outprintGos());
}

void CameraActiveMgr::RemoveActive(SceneObject* go) {
    Registry& registry = TheRegistry();
    // The object stays on or off, as the last switch left it.
    if (go && registry.Holds(*go)) registry.actives.erase(registry.Find(*go));
}

void CameraActiveMgr::EnableType(int type, bool val) {
    std::vector<ActiveInfo>& actives = TheRegistry().actives;
    std::erase_if(actives, [&](const ActiveInfo& info) { return info.type == type && !info.go; });
    for (ActiveInfo& info : actives) {
        // Switching on does not look at the view; the next update does. Switching off also keeps
        // updates away.
        if (info.type == type) info.pending = info.enable = val;
    }
    SwitchPending();
}

void CameraActiveMgr::UpdateAll() {
    Look(std::nullopt);
}

void CameraActiveMgr::Update(int type) {
    Look(type);
}

bool CameraActiveMgr::TestPlanesAABB(SceneObject* go) {
    // Measures the object afresh, so it needs no registration; null gives false.
    return go && TestPlanesAABB(GetBounds(*go));
}

bool CameraActiveMgr::TestPlanesAABB(Vector3 pos) {
    return TestPlanesAABB(Bounds{pos, Vector3(1)});
}

bool CameraActiveMgr::TestPlanesAABB(const Bounds& bounds) {
    return TheRegistry().planes.Meets(bounds);
}

void CameraActiveMgr::Clear() {
    // The frustum stays, and the objects keep the state they are in.
    TheRegistry().camera = nullptr;
    TheRegistry().actives.clear();
}

}  // namespace orvane
