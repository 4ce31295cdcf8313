#pragma once

#include "engine/core/objects/SceneObject.h"

// Touches as a player makes them. Each runs the frames that it takes. Positions are screen pixels from the bottom left
// corner.

namespace orvane::test {

/// Where the middle of an object's widget, or else the object, shows through the camera of its `WidgetRoot`.
engine::Vector2 ScreenPositionOf(const engine::SceneObject& object);

/// Puts a finger down, or moves it.
void FingerAt(engine::Vector2 position, int finger = 0);
void LiftFinger(engine::Vector2 position, int finger = 0);

/// Waits a frame first, since a widget cannot be hit before it has been laid out.
void Tap(engine::Vector2 position);
void Tap(const engine::SceneObject& object);

/// Drags in even steps and holds still before lifting, so that nothing glides on.
void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 8);
/// The same, lifting at full speed.
void Flick(engine::Vector2 from, engine::Vector2 to, int frames = 4);

}  // namespace orvane::test
