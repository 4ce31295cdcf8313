/*
 * Fits the design size into the picture by taking the smaller of the two pixel densities, then
 * scales the object so that the view's height spans two world units. The system repeats the
 * scaling at each layout, which picks up a resized picture.
 */
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

#include "engine/core/frame/Screen.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

WidgetRoot* WidgetRoot::First() {
    const auto& roots = WidgetSystem::Instance().roots;
    return roots.empty() ? nullptr : roots.front();
}

int WidgetRoot::ActiveHeight() const {
    return SaturateToInt(std::round(ViewSize().y));
}

Vector2 WidgetRoot::PictureSize() const {
    const Camera* camera = FindCamera();
    return camera ? glm::max(camera->PixelViewport().Size(), 1.0F) : Screen::Size();
}

float WidgetRoot::PixelDensity() const {
    const Vector2 densities = PictureSize() / Vector2(std::max(designWidth, 1), std::max(designHeight, 1));
    // A 1280 by 720 design in a 1920 by 1440 picture has densities 1.5 and 2. The smaller gives a
    // view of 1280 by 960, so nothing of the design is cut off.
    return std::min(densities.x, densities.y);
}

Camera* WidgetRoot::FindCamera() const {
    for (const SceneObject* child : Owner().Children()) {
        if (Camera* camera = child->Get<Camera>()) return camera;
    }
    return nullptr;
}

void WidgetRoot::OnCreate() {
    Owner().GetOrAdd<Panel>();
}

void WidgetRoot::OnEnable() {
    WidgetSystem::Instance().roots.push_back(this);
    Scale();
}

void WidgetRoot::OnDisable() {
    std::erase(WidgetSystem::Instance().roots, this);
}

void WidgetRoot::Scale() const {
    const Vector3 scale(2 / ViewSize().y);
    if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
}

}  // namespace engine
