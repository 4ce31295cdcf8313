#include "app/logging/LogPanel.h"

#include <utility>

#include "app/Engine.h"

namespace orvane {

void LogPanel::ClearLog() {
    Show("");
    if (const auto shell = Engine::instance()) shell->ClearLogError();
}

void LogPanel::_OnBtnClick() {
    Owner().Destroy();
    if (const auto shell = Engine::instance()) shell->logPanel = nullptr;
}

bool LogPanel::Receive(std::string_view method, const std::string& /*argument*/) {
    if (method == "ClearLog") {
        ClearLog();
    } else if (method == "_OnBtnClick") {
        _OnBtnClick();
    } else {
        return false;
    }
    return true;
}

void LogPanel::OnCreate() {
    const auto shell = Engine::instance();
    Show(shell ? shell->GetLogError() : "");
}

void LogPanel::Show(std::string errors) const {
    if (errorText) errorText->SetText(std::move(errors));
    if (scroll) scroll->ResetPosition();
}

}  // namespace orvane
