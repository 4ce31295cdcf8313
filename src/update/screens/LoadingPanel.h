#pragma once

#include <string>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"

namespace orvane {

/// The loading screen, which `AssetsBehaviour` feeds. Content may leave any of its parts out.
class LoadingPanel : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("_slider", &LoadingPanel::slider);
        field("_bar", &LoadingPanel::bar);
        field("_head", &LoadingPanel::head);
        field("version", &LoadingPanel::version);
        field("newVersion", &LoadingPanel::newVersion);
        field("stateDes", &LoadingPanel::stateDes);
        field("bg1", &LoadingPanel::bg1);
        field("bg2", &LoadingPanel::bg2);
        field("showInfo", &LoadingPanel::showInfo);
        field("ageWarnObj", &LoadingPanel::ageWarnObj);
        field("waitAnimObj", &LoadingPanel::waitAnimObj);
        field("barWidth", &LoadingPanel::barWidth);
        field("imgTotal", &LoadingPanel::imgTotal);
    }

    /// True hides the version labels and the state text.
    void SetIsNormalLoader(bool normal) const;
    /// In audit mode the versions and the waiting animation stay unseen.
    void SetVersion(const std::string& ver, const std::string& newVer) const;
    /// An empty text leaves the one that is shown.
    void SetLoading(const std::string& text) const;
    void ShowSlider(bool shown) const;
    void SetSliderValue(float fraction) const;
    void SetBGDepth(int depth) const;
    /// Whether the sequence of pictures has ended. Nothing advances one, so that is when there is none.
    bool isTurnOver() const { return imgTotal <= 0; }

    /// The progress bar, its fill, and the marker at the end of the fill.
    engine::Ref<engine::SceneObject> slider;
    engine::Ref<engine::TextureWidget> bar;
    engine::Ref<engine::TextureWidget> head;
    engine::Ref<engine::Label> version;
    engine::Ref<engine::Label> newVersion;
    engine::Ref<engine::Label> stateDes;
    /// The background, and the one behind it.
    engine::Ref<engine::TextureWidget> bg1;
    engine::Ref<engine::TextureWidget> bg2;
    /// Shown while the background's depth is 0.
    engine::Ref<engine::SceneObject> showInfo;
    engine::Ref<engine::SceneObject> ageWarnObj;
    engine::Ref<engine::SceneObject> waitAnimObj;
    /// In UI units.
    float barWidth = 1280;
    int imgTotal = 0;

    /// Makes the screen remove itself in its next frame.
    bool isDestroy = false;

private:
    void OnCreate() override { SetBGDepth(0); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void PaintVersions(engine::Color color) const;
};

}  // namespace orvane
