#pragma once

#include <string>

#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/drawing/Atlas.h"

namespace engine {

/// Shows a sprite of an atlas; nothing while the atlas lacks it.
class Sprite : public ImageWidget {
public:
    template <class Field>
    static void ListFields(Field& field) {
        ImageWidget::ListFields(field);
        field("atlas", &Sprite::SharedAtlas, &Sprite::SetAtlas);
        field("spriteName", &Sprite::SpriteName, &Sprite::SetSpriteName);
        field("sliced", &Sprite::IsSliced, &Sprite::SetSliced);
    }

    Ref<Atlas> SharedAtlas() const { return atlas_; }
    void SetAtlas(Ref<Atlas> atlas) { Change(atlas_, std::move(atlas)); }
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { Change(spriteName_, std::move(name)); }
    /// Whether the sprite's border keeps its size while the middle stretches. It is on at first.
    bool IsSliced() const { return sliced_; }
    void SetSliced(bool sliced) { Change(sliced_, sliced); }

    /// The atlas's entry for the sprite, or null.
    const AtlasSprite* Source() const;
    /// Takes the size that the sprite has in the atlas.
    void UseSourceSize();

private:
    Look Fill(WidgetGeometry& geometry) override;
    bool IsOutdated() const override { return filled_ && !atlas_; }

    Ref<Atlas> atlas_;
    std::string spriteName_;
    bool sliced_ = true;
    bool filled_ = false;
};

}  // namespace engine
