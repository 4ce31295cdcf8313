#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/config/Language.h"
#include "engine/core/Signal.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/drawing/Sprite.h"

namespace engine {
class Label;
}

namespace orvane {

class IOTManager;

enum class JZAlignment { Left = 1, center, right };

constexpr auto Members(JZAlignment /*alignment*/) {
    using enum JZAlignment;
    return std::to_array<engine::EnumMember<JZAlignment>>({{"Left", Left}, {"center", center}, {"right", right}});
}

/// How a label is laid out in one language; `HLocalize` explains the fields.
struct LocalizeData {
    template <class Field>
    static void ListFields(Field& field) {
        field("language", &LocalizeData::language);
        field("maxWidth", &LocalizeData::maxWidth);
        field("lrInterval", &LocalizeData::lrInterval);
        field("alignment", &LocalizeData::alignment);
        field("localPosition", &LocalizeData::localPosition);
        field("needSprite", &LocalizeData::needSprite);
    }

    Language language = Language::ZH_CN;
    int maxWidth = 0;
    int lrInterval = 0;
    JZAlignment alignment = JZAlignment::center;
    engine::Vector3 localPosition;
    bool needSprite = false;
};

/// The texts of the boot screen in one language.
struct SplashLocalize {
    template <class Field>
    static void ListFields(Field& field) {
        field("language", &SplashLocalize::language);
        field("loadingConfigError", &SplashLocalize::loadingConfigError);
        field("loadingBundleError", &SplashLocalize::loadingBundleError);
        field("tips", &SplashLocalize::tips);
    }

    std::string language;
    std::string loadingConfigError;
    std::string loadingBundleError;
    std::vector<std::string> tips;
};

/// Shows the text of a key in the label on its object, laid out for the edition's language: in its first frame, at
/// each later enabling, and on `Refresh`. Without a key or a source it leaves the label alone. Main thread only.
class HLocalize final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("key", &HLocalize::key);
        field("imgBackground", &HLocalize::imgBackground);
        field("maxWidth", &HLocalize::maxWidth);
        field("lrInterval", &HLocalize::lrInterval);
        field("alignment", &HLocalize::alignment);
        field("needSprite", &HLocalize::needSprite);
        field("isReLocaltion", &HLocalize::reLocaltion, &HLocalize::SetReLocaltion);
        field("normal", &HLocalize::normal);
        field("special", &HLocalize::special);
    }

    /// Sets the source of all these components' texts, which must outlive its use.
    static void Init(const IOTManager* manager) { source_ = manager; }
    static const IOTManager* Source() { return source_; }
    /// Has each one that has had its first frame show its text again.
    static void Refresh() { refresh().Emit(); }

    /// Lays the label out without a text.
    void UpdateContent() { Show({}); }

    /// While this is set, the label's position is left alone.
    bool reLocaltion() const { return isReLocaltion_; }
    void SetReLocaltion(bool leftAlone) { isReLocaltion_ = leftAlone; }

    std::string key;
    /// If `needSprite` is set at first, by default the sprite on the parent, or else the first on a child of that.
    engine::Ref<engine::Sprite> imgBackground;

    // These four are overwritten from the layout that is used.
    /// A wider label takes this width and shrinks its text.
    int maxWidth = 200;
    /// The least margin at each side, between the label and its background.
    int lrInterval = 10;
    JZAlignment alignment = JZAlignment::center;
    /// Whether the background is widened for that margin.
    bool needSprite = false;

    /// The layout for the languages that have none among `special`.
    LocalizeData normal;
    std::vector<LocalizeData> special;

private:
    static engine::Signal<>& refresh();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override { refreshing_.Disconnect(); }

    void ShowKey();
    void Show(std::string text);
    void FindBackground();
    void TakeLayout();
    void Fit(engine::Label& label) const;

    static inline const IOTManager* source_ = nullptr;
    engine::Connection refreshing_;  ///< from the first frame on
    bool isReLocaltion_ = false;
    bool isInited_ = false;
};

}  // namespace orvane
