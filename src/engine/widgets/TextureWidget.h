#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Texture.h"
#include "engine/widgets/ImageWidget.h"

namespace engine {

/// Shows a texture or a render texture; nothing while it has neither that nor a material.
class TextureWidget : public ImageWidget {
public:
    template <class Field>
    static void ListFields(Field& field) {
        ImageWidget::ListFields(field);
        field("texture", &TextureWidget::MainTexture, &TextureWidget::SetTexture);
        field("material", &TextureWidget::SharedMaterial, &TextureWidget::SetMaterial);
        field("uvRect", &TextureWidget::UvRect, &TextureWidget::SetUvRect);
    }

    Ref<Texture> MainTexture() const { return texture_; }
    void SetTexture(Ref<Texture> texture) { Change(texture_, std::move(texture)); }
    /// Replaces the toolkit's material, when set.
    Ref<Material> SharedMaterial() const { return material_; }
    void SetMaterial(Ref<Material> material) { Change(material_, std::move(material)); }
    /// The part of the texture that is shown: (0, 0, 1, 1) is all of it, from its bottom left corner.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { Change(uvRect_, rect); }

private:
    Look Fill(WidgetGeometry& geometry) override;

    Ref<Texture> texture_;
    Ref<Material> material_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
