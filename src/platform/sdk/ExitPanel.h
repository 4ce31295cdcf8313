#pragma once

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/widgets/controls/Button.h"

namespace orvane {

/// The game's own exit question, on the template "MAIN/UI_ExitPanel". Main thread only.
class ExitPanel final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("btnOk", &ExitPanel::btnOk);
        field("btnCancle", &ExitPanel::btnCancle);
    }

    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCancle;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    engine::Connection okClicked_;
    engine::Connection cancelClicked_;
};

}  // namespace orvane
