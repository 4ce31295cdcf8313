/*
 * Turns the update's state into what the loading screen shows: version labels, a status line, a
 * progress bar with a marker, and backgrounds. Nearly all parts are optional references that are
 * tested before use, so a layout may lack them.
 */
#include "update/screens/LoadingPanel.h"

#include "engine/widgets/controls/Button.h"
#include "platform/sdk/SDKHelper.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::Ref;
using engine::SceneObject;

/// The marker's object lies this far left of the end of the fill, in UI units.
constexpr float kHeadLag = 40;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Every twentieth click on a hidden button opens the testers' panel.
void WatchTesterEntry(const Ref<SceneObject>& entry) {
    constexpr int kClicks = 20;
    auto* button = entry ? entry->Get<engine::Button>() : nullptr;
    if (!button) return;
    const auto count = [clicks = 0]() mutable {
        // Wraps from 19 to 0, so the panel opens on click 20 and again on click 40.
        clicks = (clicks + 1) % kClicks;
        if (clicks == 0) SDKHelper::instance()->AdjustDownloadURLPanel(true);
    };
    button->clicked.Connect(count).Detach();
}

}  // namespace

void LoadingPanel::OnFirstFrame() {
    Show(ageWarnObj, false);
    Show(waitAnimObj, false);
    // Keeps the labels invisible until `SetVersion` picks their colour.
    PaintVersions(engine::kTransparent);
    WatchTesterEntry(Owner().FindChild("trsContent/openAdjustUI"));
}

void LoadingPanel::OnFrame() {
    if (isDestroy) Owner().Destroy();
}

void LoadingPanel::SetIsNormalLoader(bool normal) const {
    for (const Ref<engine::Label>& label : {version, newVersion, stateDes}) {
        if (label) label->Owner().SetActive(!normal);
    }
}

void LoadingPanel::SetVersion(const std::string& ver, const std::string& newVer) const {
    if (version) version->SetText(ver);
    if (newVersion) newVersion->SetText(newVer);
    const bool isAudit = VersionMgr::instance().isAudit;
    // In an audit the labels still receive their texts but are painted transparent, and the
    // waiting animation stays hidden.
    PaintVersions(isAudit ? engine::kTransparent : engine::kBlack);
    Show(waitAnimObj, !isAudit);
}

void LoadingPanel::PaintVersions(engine::Color color) const {
    if (version) version->SetColor(color);
    if (newVersion) newVersion->SetColor(color);
}

void LoadingPanel::SetLoading(const std::string& text) const {
    // An empty text leaves the previous status standing.
    if (stateDes && !text.empty()) stateDes->SetText(text);
}

void LoadingPanel::ShowSlider(bool shown) const {
    Show(slider, shown);
}

void LoadingPanel::SetSliderValue(float fraction) const {
    if (bar) bar->SetFillAmount(fraction);
    if (!head) return;
    engine::Vector3 headPos = head->Owner().LocalPosition();
    // With a width of 800, a fraction of 0.5 puts the marker at 360, and 0 puts it at -40. The
    // fraction is not clamped here, and the other coordinates are kept.
    headPos.x = barWidth * fraction - kHeadLag;
    head->Owner().SetLocalPosition(headPos);
}

void LoadingPanel::SetBGDepth(int depth) const {
    if (bg1) {
        bg1->SetDepth(depth);
        bg1->SetColor(engine::kWhite);
    }
    // One below the first background. The subtraction is done in floating point, because the
    // lowest int minus 1 would overflow before it could be saturated.
    if (bg2) bg2->SetDepth(engine::SaturateToInt(depth - 1.0));
    Show(showInfo, depth == 0);
}

}  // namespace orvane
