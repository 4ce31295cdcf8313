#include <utility>

#include "engine/core/frame/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/input/EventListener.h"
#include "util/Util.h"

namespace orvane {

using engine::Vector2;
using engine::Vector4;
using engine::WidgetRoot;

void Util::SetWidgetColor(engine::Widget* widget, engine::Color color) {
    if (widget) widget->SetColor(color);
}

Vector2 Util::VexaSize() {
    const Vector2 screen = engine::Screen::Size();
    const WidgetRoot* root = WidgetRoot::First();
    // Dividing last keeps a whole number from being rounded up for a float's error.
    return root ? glm::ceil(screen * static_cast<float>(root->ActiveHeight()) / screen.y) : screen;
}

std::optional<Vector4> Util::GetClipArea(const engine::Panel* panel) {
    if (!panel) return std::nullopt;
    const WidgetRoot* root = panel->FindRoot();
    const Vector2 origin = panel->Owner().Position() - (root ? root->Owner().Position() : engine::Vector3());
    const Vector2 center = panel->FinalClipRegion();
    const Vector2 half = panel->ViewSize() * 0.5F;
    const float scale = panel->Owner().WorldScale().x;
    return Vector4{origin + (center - half) * scale, origin + (center + half) * scale};
}

void Util::AddClick(engine::SceneObject* go, std::function<void()> luafuc) {
    if (!go || !luafuc) return;
    const auto call = [luafuc = std::move(luafuc)](const engine::WidgetEvent&) { luafuc(); };
    engine::EventListener::Of(*go).On(engine::EventKind::Click, call).Detach();
}

}  // namespace orvane
