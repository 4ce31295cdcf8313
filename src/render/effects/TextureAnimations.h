#pragma once

#include "engine/core/objects/Component.h"
#include "engine/graphics/materials/Material.h"

// Components that animate the main texture in the own material of their object's renderer. Without a renderer or a
// material they do nothing.

namespace orvane {

/// Slides the texture, from the start again whenever it is enabled.
class UvAnimation : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("xspeed", &UvAnimation::xspeed);
        field("yspeed", &UvAnimation::yspeed);
    }

    /// The renderer's own material, as it was when first asked for.
    engine::Ref<engine::Material> material();

    // In sides of the texture a second.
    float xspeed = 0;
    float yspeed = 0;

protected:
    engine::Ref<engine::Material> material_;

private:
    void OnEnable() override { offset_ = {}; }
    void OnFrame() override;

    engine::Vector2 offset_;
};

/// The same, and its material goes with it.
class UvRoll final : public UvAnimation {
private:
    void OnDestroy() override;
};

/// Shows the cells of the texture in turn, from left to right and the top row first. It follows the game time, so all
/// sheets of one rate are in step.
class AnimationSpriteSheetNew final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("uvX", &AnimationSpriteSheetNew::uvX);
        field("uvY", &AnimationSpriteSheetNew::uvY);
        field("fps", &AnimationSpriteSheetNew::fps);
    }

    // The columns and rows. Unless both are positive, nothing changes.
    int uvX = 4;
    int uvY = 4;
    float fps = 26;

private:
    void OnFrame() override;
};

}  // namespace orvane
