#pragma once

#include "engine/core/objects/SceneObject.h"

// Components that keep a piece of an effect moving. Speeds are for a second of game time.

namespace orvane {

/// Turns its object about its own axes, at the speeds in degrees that it has in its first frame.
class EffectRotateSelf final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("rotationSpeedX", &EffectRotateSelf::rotationSpeedX);
        field("rotationSpeedY", &EffectRotateSelf::rotationSpeedY);
        field("rotationSpeedZ", &EffectRotateSelf::rotationSpeedZ);
    }

    float rotationSpeedX = 90;
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;

private:
    void OnFirstFrame() override { rotationVector_ = {rotationSpeedX, rotationSpeedY, rotationSpeedZ}; }
    void OnFrame() override;

    engine::Vector3 rotationVector_;
};

/// Turns its object about its own axes, at speeds in degrees that may change.
class RotationController final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("speedX", &RotationController::speedX);
        field("speedY", &RotationController::speedY);
        field("speedZ", &RotationController::speedZ);
    }

    float speedX = 20;
    float speedY = 30;
    float speedZ = 40;

private:
    void OnFrame() override;
};

/// Bobs its object up and down around the local height that it has in its first frame, setting out either way.
class AniTranPosY final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("Distance", &AniTranPosY::Distance);
        field("RandValue", &AniTranPosY::RandValue);
        field("Freq", &AniTranPosY::Freq);
        field("rotationSpeedX", &AniTranPosY::rotationSpeedX);
        field("rotationSpeedY", &AniTranPosY::rotationSpeedY);
        field("rotationSpeedZ", &AniTranPosY::rotationSpeedZ);
    }

    /// How far it goes each way. The first frame adds up to `RandValue`, so that neighbours fall out of step.
    float Distance = 0.5F;
    float RandValue = 0.1F;
    /// Its speed.
    float Freq = 1;
    // Content sets these, and nothing reads them.
    float rotationSpeedX = 0;
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float highest_ = 0;
    float lowest_ = 0;
    bool falling_ = false;
};

/// Keeps its object's forward axis turned to the main camera, while there is one.
class LookAtMainCamera final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("LookMode", &LookAtMainCamera::LookMode);
    }

    /// Whether the object stays upright, and turns only about the vertical axis.
    bool LookMode = false;

private:
    void OnFrame() override;
};

}  // namespace orvane
