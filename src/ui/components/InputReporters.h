#pragma once

#include <functional>
#include <string>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/input/DragItem.h"
#include "engine/widgets/scrolling/CenterOnChild.h"

// Components that answer what the player does with their object. A callback may replace itself or destroy the object.

namespace orvane {

/// A drag item that tells the scripts when it is lifted and dropped. A copy that is dragged in its place reports
/// through the same callbacks.
class UIDragDropListener final : public engine::DragItem {
public:
    /// Takes the object that is carried.
    std::function<void(engine::SceneObject*)> onDragStart;
    /// Takes what it is released over, or null.
    std::function<void(engine::SceneObject*)> onDragDrop;

private:
    void OnCopiedFrom(DragItem& original) override;
    void OnLift() override;
    void OnPutDown(engine::SceneObject* surface) override;
};

/// Centres a scroll view on a child, and tells the scripts that child's name.
class MyUICenterOnChild final : public engine::CenterOnChild {
public:
    using OnFinishedCallback = std::function<void(const std::string&)>;

    /// Calls `onPressedHandler`.
    void onPressed() const { Report(onPressedHandler); }

    /// Called each time that a child has arrived in the middle.
    OnFinishedCallback onFinishedHandler;
    OnFinishedCallback onPressedHandler;

private:
    void OnFirstFrame() override;
    void Report(const OnFinishedCallback& handler) const;
};

/// Plays an interface sound at each click.
class UIOnclickSound final : public engine::Component, public engine::InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("soundName", &UIOnclickSound::soundName);
    }

    std::string soundName;

private:
    void OnClick() override;
};

}  // namespace orvane
