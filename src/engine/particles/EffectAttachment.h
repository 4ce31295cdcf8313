#pragma once

#include "engine/core/objects/SceneObject.h"

namespace engine {

/// Puts an instance of a template under its object, once, after a delay: a piece that many effects share.
class EffectAttachment final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("source", &EffectAttachment::source);
        field("delay", &EffectAttachment::delay);
    }

    /// Takes the instance away, and makes a new one after the delay.
    void Replay();
    /// Empty until it is made.
    Ref<SceneObject> Instance() const { return instance_; }

    /// A template's root. An object of the scene is an error, since a copy of it might attach copies without end.
    Ref<SceneObject> source;
    /// In seconds of game time.
    float delay = 0;

private:
    void OnFrame() override;
    void OnDestroy() override { RemoveInstance(); }
    void RemoveInstance();

    Ref<SceneObject> instance_;
    float waited_ = 0;
    bool done_ = false;
};

}  // namespace engine
