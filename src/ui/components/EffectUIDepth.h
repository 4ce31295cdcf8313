#pragma once

#include <vector>

#include "engine/core/objects/SceneObject.h"

// Components that give the effect on and below their object a place in the interface's drawing order.

namespace engine {
class Renderer;
class Widget;
}  // namespace engine

namespace orvane {

/// Gives the effect a fixed place in its first frame: by default above the whole interface.
class EffectUIDepth final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("sortingOrder", &EffectUIDepth::sortingOrder);
        field("renderQueue", &EffectUIDepth::renderQueue);
    }

    void SetEffectTop(engine::SceneObject& object) const;

    int sortingOrder = 999;
    int renderQueue = 9999;

private:
    void OnFirstFrame() override { SetEffectTop(Owner()); }
};

/// Keeps the effect's render queue `offset` after that of the nearest widget above it. It looks in the frame after it
/// is enabled, and then every `kPeriod` frames; the widget and the renderers are those of its first frame.
class EffectUIDepthAnchor final : public engine::Component {
public:
    static constexpr int kPeriod = 30;

    template <class Field>
    static void ListFields(Field& field) {
        field("offset", &EffectUIDepthAnchor::offset);
    }

    /// Sets the offset of the object's anchor, which is added when missing.
    static void AddAnchor(engine::SceneObject& object, int offset);

    int offset = 1;

private:
    void OnEnable() override { frameCount_ = kPeriod; }
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::Widget> parentWidget_;
    std::vector<engine::Ref<engine::Renderer>> renderers_;
    int frameCount_ = 0;
};

}  // namespace orvane
