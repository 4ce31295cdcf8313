#include "ui/components/SymbolLabel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/drawing/Sprite.h"
#include "util/ObjectPool.h"
#include "util/text/Pattern.h"

namespace orvane {
namespace {

using namespace engine;

constexpr std::string_view kInvisible = "[00000000]";
constexpr std::string_view kVisibleAgain = "[-]";

const Pattern& CodePattern() {
    static const Pattern pattern(R"((#\d{2}#))");
    return pattern;
}

/// Where a character lies; for one that is not shown, where the first does.
Vector2 PositionOf(int index, const std::vector<CharacterPosition>& characters) {
    const auto found = std::ranges::lower_bound(characters, index, {}, &CharacterPosition::index);
    if (found != characters.end() && found->index == index) return found->position;
    return characters.empty() ? Vector2() : characters.front().position;
}

/// Marks the hidden holder of the unused sprites. It is forgotten as soon as its destruction begins, since the labels
/// of the same interface may follow, and can no longer hand it anything.
class SymbolPool final : public Component {
public:
    static SceneObject* Find() { return holder_.Get(); }

    static SceneObject& FindOrMake() {
        if (holder_) return *holder_;
        const WidgetRoot* root = WidgetRoot::First();
        holder_ = SceneObject::Create("symbolPool", root ? &root->Owner() : nullptr);
        holder_->Add<SymbolPool>();
        holder_->SetActive(false);
        return *holder_;
    }

private:
    void OnDestroy() override {
        if (Find() == &Owner()) holder_ = nullptr;
    }

    static inline Ref<SceneObject> holder_;
};

}  // namespace

/// One sprite object: in a label, or in the pool and then below a hidden holder.
class SymbolLabel::SymbolInfo final : public IClear {
public:
    ~SymbolInfo() override {
        if (sprite_) sprite_->Owner().Destroy();
    }

    /// The sprite, made when there is none, as a child of `parent`.
    Sprite& MoveTo(SceneObject& parent) {
        SceneObject& holder = SymbolPool::FindOrMake();
        if (!sprite_) sprite_ = SceneObject::Create({}, &holder)->Add<Sprite>();
        sprite_->Owner().SetParent(&parent, Keep::LocalPlacement);
        return *sprite_;
    }

    void Clear() override {
        if (!sprite_) return;
        sprite_->SetAtlas(nullptr);
        if (SceneObject* holder = SymbolPool::Find()) return sprite_->Owner().SetParent(holder, Keep::LocalPlacement);
        std::exchange(sprite_, nullptr)->Owner().Destroy();
    }

private:
    Ref<Sprite> sprite_;
};

bool SymbolLabel::UpdateLabel() {
    ReturnSymbols();
    if (!label) label = Owner().Get<Label>();
    if (!label) throw std::runtime_error(Format("the symbol label \"{0}\" has no label", Name()));
    if (!CodePattern().IsFoundIn(label->Text())) return false;
    Init();
    ShowSymbols(HideCodes());
    return true;
}

void SymbolLabel::Clear() {
    ReturnSymbols();
    symbolParent = nullptr;
    label = nullptr;
    atlas = nullptr;
}

void SymbolLabel::Init() {
    if (!atlas) throw std::runtime_error(Format("the symbol label \"{0}\" has no atlas", Name()));
    if (!symbolParent) symbolParent = Owner();
    if (symbolSize == -1) symbolSize = 2 * label->FontSize();
}

std::vector<SymbolLabel::Placeholder> SymbolLabel::HideCodes() {
    // The places are counted, not searched for afterwards: a player may have typed the placeholder's own text.
    const std::string hidden = Format("{0}{1}{2}", kInvisible, symbolPlace, kVisibleAgain);
    std::vector<Placeholder> placeholders;
    const char* counted = label->Text().data();
    std::size_t characters = 0;
    label->SetText(CodePattern().Replace(label->Text(), [&](std::string_view code) {
        const std::string_view name = code.substr(1, code.size() - 2);
        if (!atlas->Find(name)) return std::string(code);
        characters += CountCharacters({counted, code.data()});
        placeholders.push_back({std::string(name), static_cast<int>(characters + kInvisible.size())});
        characters += CountCharacters(hidden);
        counted = code.data() + code.size();
        return std::string(hidden);
    }));
    return placeholders;
}

void SymbolLabel::ShowSymbols(const std::vector<Placeholder>& placeholders) {
    const std::vector<CharacterPosition> characters = label->CharacterPositions();
    for (const auto& [name, index] : placeholders) {
        Sprite& sprite = symbols_.emplace_back(ObjectPool::GetInstance<SymbolInfo>())->MoveTo(*symbolParent);
        sprite.SetAtlas(atlas);
        sprite.SetSpriteName(name);
        sprite.SetSize(symbolSize, symbolSize);
        sprite.SetDepth(SaturateToInt(label->Depth() + 1.0));
        sprite.SetEnabled(true);
        SceneObject& object = sprite.Owner();
        object.SetName(name);
        object.SetLocalScale(Vector3(1));
        object.SetLocalPosition(Vector3(PositionOf(index + 1, characters) + Vector2(offsetX, offsetY), 0));
    }
}

void SymbolLabel::ReturnSymbols() {
    for (auto& symbol : std::exchange(symbols_, {})) ObjectPool::ReturnInstance(std::move(symbol));
}

}  // namespace orvane
