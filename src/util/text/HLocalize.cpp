/*
 * Puts the text of a key into the label on its own object and lays it out for the edition's
 * language. The first frame, later enablings and the shared signal all go through `ShowKey` to
 * `Show`. There the layout is taken first, the text is set next, and the label is measured and
 * fitted last, against the limits just taken.
 */
#include "util/text/HLocalize.h"

#include <algorithm>
#include <utility>

#include "app/config/GameConfig.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/text/Label.h"
#include "util/text/OTManager.h"

namespace orvane {

using namespace engine;

Signal<>& HLocalize::refresh() {
    static Signal<> signal;
    return signal;
}

void HLocalize::OnFirstFrame() {
    refreshing_ = refresh().Connect([this] { ShowKey(); });
    ShowKey();
}

void HLocalize::OnEnable() {
    // Before the first frame there is no connection, and `OnFirstFrame` will show the text itself.
    if (refreshing_) ShowKey();
}

void HLocalize::ShowKey() {
    if (source_ && !key.empty()) Show(source_->GetOT(key, {}));
}

void HLocalize::Show(std::string text) {
    auto* label = Owner().Get<Label>();
    if (!label) return;
    // The flag is set whether or not a search follows, so the background is looked for at most
    // once. `needSprite` is read before `TakeLayout` overwrites it.
    if (!std::exchange(isInited_, true) && needSprite && !imgBackground) FindBackground();
    TakeLayout();
    if (auto* input = Owner().GetInParents<TextInput>(); input && input->ShownLabel() == label) {
        input->SetDefaultText(std::move(text));
    } else {
        label->SetText(std::move(text));
    }
    Fit(*label);
}

void HLocalize::FindBackground() {
    const SceneObject* parent = Owner().Parent();
    if (!parent) return;
    imgBackground = parent->Get<Sprite>();
    for (const SceneObject* child : parent->Children()) {
        if (!imgBackground) imgBackground = child->Get<Sprite>();
    }
}

void HLocalize::TakeLayout() {
    const Ref<GameConfig> config = GameConfig::instance();
    const PlatformData* edition = config ? config->platformData().get() : nullptr;
    const auto own = edition ? std::ranges::find(special, edition->language, &LocalizeData::language) : special.end();
    const LocalizeData& layout = own == special.end() ? normal : *own;
    lrInterval = layout.lrInterval;
    alignment = layout.alignment;
    maxWidth = layout.maxWidth;
    needSprite = layout.needSprite;
    if (!isReLocaltion_) Owner().SetLocalPosition(layout.localPosition);
}

void HLocalize::Fit(Label& label) const {
    if (label.Width() > maxWidth) {
        label.SetOverflow(Overflow::Shrink);
        label.SetWidth(maxWidth);
    }
    if (needSprite && imgBackground) {
        // The background only grows: a label of 180 with an interval of 10 asks for 200, and a
        // background of 240 stays as it is. The 2.0 makes the sum floating point, so it cannot
        // overflow an int.
        imgBackground->SetWidth(std::max(imgBackground->Width(), SaturateToInt(label.Width() + 2.0 * lrInterval)));
    }
    switch (alignment) {
        case JZAlignment::Left: return label.SetAlignment(Alignment::Left);
        case JZAlignment::center: return label.SetAlignment(Alignment::Center);
        case JZAlignment::right: return label.SetAlignment(Alignment::Right);
    }
}

}  // namespace orvane
