#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"
#include "engine/widgets/text/Label.h"

namespace engine {

/// One line that the player types while its object, which needs a box collider, is selected. What is typed is never
/// read as markup. Main thread only.
class TextInput : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("label", &TextInput::label);
        field("characterLimit", &TextInput::characterLimit);
        field("secret", &TextInput::secret);
        field("defaultText", &TextInput::DefaultText, &TextInput::SetDefaultText);
        field("value", &TextInput::Value, &TextInput::SetValue);
    }

    std::string Value() const;
    /// Control characters, and those beyond the limit, are left out.
    void SetValue(const std::string& text);
    /// Shown while the value is empty and the input is not selected.
    const std::string& DefaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);

    bool IsSelected() const { return selected_; }
    /// `label`, or else the first one on or below the object.
    Label* ShownLabel() const;

    void ClearListeners();

    // With the value. Neither is sent before the input is created.
    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

    Ref<Label> label;
    /// 0 for none.
    int characterLimit = 0;
    /// Shows a star for each character.
    bool secret = false;

    /// Whether a phone's on-screen keyboard is asked to leave out its own copy of the line.
    static inline bool hidesKeyboardField = false;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnDestroy() override { ClearListeners(); }

private:
    void OnFrame() override { TakeTyped(); }
    void OnSelect(bool selected) override;
    void OnKey(Key key) override;
    void OnSubmit() override { submitted.Emit(Value()); }

    void TakeTyped();
    void Insert(std::string_view text);
    /// Shows the line, and tells the listeners if it is no longer `before`.
    void Settle(const std::u32string& before);
    void Show() const;

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::string defaultText_;
    std::int64_t typedFrame_ = -1;
    bool selected_ = false;
};

}  // namespace engine
