/*
 * Keeps one static list of camera and effect pairs, sorted by priority, and draws a camera's
 * effects after it has rendered. Removing a registration only empties its effect reference; the
 * entry itself is erased at the next call of handlers(), through which the other methods reach the
 * list. The entries are shared pointers, so a chain being drawn from a copy still sees a removal
 * at once.
 */
#include "render/CameraPostRender.h"

#include <algorithm>

#include "engine/core/objects/SceneObject.h"
#include "render/PostRenderEffectBase.h"

namespace orvane {

using engine::Camera;
using engine::Ref;

struct CameraPostRender::PostRenderHandler {
    Ref<Camera> postRenderCamera;
    PostRenderPriority postRenderPriority;
    Ref<PostRenderEffectBase> postRenderEffect;  ///< emptied on removal, which a running chain then sees
};

Ref<CameraPostRender> CameraPostRender::Get(engine::SceneObject& object) {
    return object.GetOrAdd<CameraPostRender>();
}

void CameraPostRender::AddHandler(Camera& camera, PostRenderEffectBase& effect, PostRenderPriority priority) {
    Get(camera.Owner());
    auto& chain = handlers();
    // The upper bound puts a new entry behind those of equal priority: adding 5 to 1, 5, 9 gives
    // 1, 5, new 5, 9.
    const auto place = std::ranges::upper_bound(chain, priority, {}, &PostRenderHandler::postRenderPriority);
    chain.insert(place, std::make_shared<PostRenderHandler>(PostRenderHandler{camera, priority, effect}));
}

void CameraPostRender::DelHandler(const PostRenderEffectBase& effect) {
    for (const auto& handler : handlers()) {
        if (handler->postRenderEffect.Get() != &effect) continue;
        handler->postRenderEffect = nullptr;
        return;
    }
}

void CameraPostRender::HandlePostRender(const Camera& camera) {
    // An effect may add or remove registrations while it draws, which changes the static vector;
    // iterating over a copy keeps the loop valid.
    for (const auto chain = handlers(); const auto& handler : chain) {
        if (handler->postRenderCamera.Get() != &camera || !handler->postRenderEffect) continue;
        engine::Guard([&] { handler->postRenderEffect->PostRender(); });
    }
}

std::vector<std::shared_ptr<CameraPostRender::PostRenderHandler>>& CameraPostRender::handlers() {
    static std::vector<std::shared_ptr<PostRenderHandler>> chain;
    std::erase_if(chain, [](const auto& handler) { return !handler->postRenderCamera || !handler->postRenderEffect; });
    return chain;
}

void CameraPostRender::OnCreate() {
    ++instanceCount_;
}

void CameraPostRender::OnDestroy() {
    if (--instanceCount_ > 0) return;
    for (const auto& handler : handlers()) handler->postRenderEffect = nullptr;
}

}  // namespace orvane
