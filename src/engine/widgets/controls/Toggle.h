#pragma once

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

/// A check box or a tab, which a click on its object turns over. Main thread only.
class Toggle : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("group", &Toggle::group);
        field("mark", &Toggle::mark);
        field("value", &Toggle::Value, &Toggle::SetValue);
    }

    bool Value() const { return value_; }
    void SetValue(bool value);

    /// Not sent before the toggle is created.
    Signal<bool> changed;

    /// Of the active toggles that share a group other than 0, at most one is on, and a click does not turn it off.
    int group = 0;
    /// Active while the toggle is on.
    Ref<SceneObject> mark;

protected:
    void OnEnable() override { Show(); }
    void OnDestroy() override { changed.Clear(); }

private:
    void OnClick() override { SetValue(group != 0 || !value_); }
    void Show();

    bool value_ = false;
};

}  // namespace engine
