/*
 * Shows one instance of a template at a time and reaches its parts by path and type. `Open` has to
 * come first, because texts and button actions are attached to the instance and vanish with it.
 */
#include "update/screens/Dialog.h"

#include <utility>

#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/core/values/Format.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "scene/Scene.h"

namespace orvane {
namespace {

using engine::Format;

constexpr int kClicksForLogPanel = 5;

}  // namespace

template <class T>
T& Dialog::Part(std::string_view path) const {
    // Looks below the open instance without checking for one, so it may be used only between
    // `Open` and `Close`.
    const engine::Ref<engine::SceneObject> child = object_->FindChild(Format("trsContent/{0}", path));
    if (T* part = child ? child->Get<T>() : nullptr) return *part;
    throw engine::ContentError(
        Format("MAIN/{0} has no {1} at trsContent/{2}", name_, engine::TypeName(typeid(T)), path));
}

void Dialog::Open(const std::string& title, int depth) {
    Close();
    // Without a scene the instance is created with no parent.
    object_ = Resourcer::Get("MAIN", name_, Scene::instance() ? Scene::instance()->uiLayer2DTop() : nullptr);
    if (!object_) throw engine::ContentError(Format("the template MAIN/{0} is missing", name_));
    object_->GetOrAdd<engine::Panel>()->depth = depth;

    SetText("txt_title", title);
    // The count lives in the handler, so each `Open` begins at 0; clicks 5, 10 and so on open the
    // panel.
    const auto countClick = [clicks = 0]() mutable {
        if (++clicks % kClicksForLogPanel == 0 && Engine::instance()) Engine::instance()->ShowLogPanel();
    };
    Part<engine::Button>("txt_title").clicked.Connect(countClick).Detach();
}

void Dialog::SetText(std::string_view label, const std::string& text) const {
    engine::Label& part = Part<engine::Label>(label);
    part.SetTextKey("");  // or a change of language would put the template's caption back
    part.SetText(text);
}

void Dialog::OnClick(std::string_view button, std::function<void()> action) {
    const auto answer = [this, action = std::move(action)] {
        // Closing first lets the action open this dialog again without losing the new instance.
        // The handler keeps `this`, so the dialog must outlive its buttons.
        Close();
        if (action) action();
    };
    Part<engine::Button>(button).clicked.Connect(answer).Detach();
}

void Dialog::Close() {
    // The reference is cleared before the object is destroyed, and a second call finds nothing to
    // do.
    if (const auto open = std::exchange(object_, nullptr)) open->DestroyNow();
}

}  // namespace orvane
