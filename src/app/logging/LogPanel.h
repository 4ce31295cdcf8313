#pragma once

#include "engine/core/objects/Component.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/scrolling/ScrollView.h"
#include "engine/widgets/text/Label.h"

namespace orvane {

/// The developers' view of the captured errors, as they were when it was opened by `Engine::ShowLogPanel`. Its template
/// binds two buttons to the messages "ClearLog" and "_OnBtnClick". Main thread only.
class LogPanel : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("btn", &LogPanel::btn);
        field("errorText", &LogPanel::errorText);
        field("scroll", &LogPanel::scroll);
    }

    /// Empties the label and the shell's buffer of errors.
    void ClearLog();
    /// Closes the panel.
    void _OnBtnClick();

    bool Receive(std::string_view method, const std::string& argument) override;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Label> errorText;
    engine::Ref<engine::ScrollView> scroll;

private:
    void OnCreate() override;
    void Show(std::string errors) const;
};

}  // namespace orvane
