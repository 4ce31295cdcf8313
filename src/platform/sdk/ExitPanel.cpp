/*
 * Connects the two buttons of the exit question at its first frame: one hands the decision to
 * `SDKHelper`, the other destroys the panel's object, whose end disconnects both.
 */
#include "platform/sdk/ExitPanel.h"

#include "engine/widgets/input/EventListener.h"
#include "platform/sdk/SDKHelper.h"

namespace orvane {

using engine::EventKind;
using engine::EventListener;

void ExitPanel::OnFirstFrame() {
    okClicked_ =
        EventListener::Of(btnOk->Owner()).On(EventKind::Click, [](const auto&) { SDKHelper::instance()->DoExit(); });
    cancelClicked_ =
        EventListener::Of(btnCancle->Owner()).On(EventKind::Click, [this](const auto&) { Owner().Destroy(); });
}

// `SDKParent::GetExitPanel` reads this flag to choose between showing and hiding. Were it left
// true after a cancel, the next request would only hide a panel that is already gone.
void ExitPanel::OnDestroy() {
    okClicked_.Disconnect();
    cancelClicked_.Disconnect();
    SDKHelper::showExitPanel = false;
}

}  // namespace orvane
