#pragma once

#include <string>

#include "engine/core/objects/SceneObject.h"

// What a level tells the scripts about its mounts and carriers. None of these components does anything by itself.

namespace orvane {

/// A place to mount, below the object "MounLans". Both texts are Lua literals; see `GetMountLangInfos`.
class MonutLangInfo : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("trigger_radius", &MonutLangInfo::trigger_radius);
        field("mount_id", &MonutLangInfo::mount_id);
    }

    std::string trigger_radius;
    std::string mount_id;
};

/// A point on a mount's path, with the place of the camera there.
class MountPathInfo : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("trigger_type", &MountPathInfo::trigger_type);
        field("trigger_value", &MountPathInfo::trigger_value);
        field("mount_id", &MountPathInfo::mount_id);
        field("camera_x", &MountPathInfo::camera_x);
        field("camera_y", &MountPathInfo::camera_y);
        field("camera_z", &MountPathInfo::camera_z);
        field("camera_rotate_x", &MountPathInfo::camera_rotate_x);
        field("camera_rotate_y", &MountPathInfo::camera_rotate_y);
        field("camera_rotate_z", &MountPathInfo::camera_rotate_z);
        field("next_target", &MountPathInfo::next_target);
    }

    int GetId() const { return id; }

    /// How many have been made.
    static inline int ClassCount = 0;

    int id = ClassCount++;
    std::string trigger_type;
    std::string trigger_value;
    std::string mount_id;
    float camera_x = 0;
    float camera_y = 2;
    float camera_z = 0;
    float camera_rotate_x = 35;
    float camera_rotate_y = -45;
    float camera_rotate_z = 0;
    engine::Ref<engine::SceneObject> next_target;
};

/// A point on the route of a carrier, which takes a character along, with the place of the camera there.
class CarrierInfo : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("trigger_radius", &CarrierInfo::trigger_radius);
        field("camera_x", &CarrierInfo::camera_x);
        field("camera_y", &CarrierInfo::camera_y);
        field("camera_z", &CarrierInfo::camera_z);
        field("camera_rotate_x", &CarrierInfo::camera_rotate_x);
        field("camera_rotate_y", &CarrierInfo::camera_rotate_y);
        field("camera_rotate_z", &CarrierInfo::camera_rotate_z);
        field("next_target", &CarrierInfo::next_target);
    }

    int GetId() const { return id; }

    /// How many have been made.
    static inline int ClassCount = 0;

    int id = ClassCount++;
    float trigger_radius = 0;
    float camera_x = 0;
    float camera_y = 0;
    float camera_z = 0;
    float camera_rotate_x = 0;
    float camera_rotate_y = 0;
    float camera_rotate_z = 0;
    engine::Ref<engine::SceneObject> next_target;
};

}  // namespace orvane
