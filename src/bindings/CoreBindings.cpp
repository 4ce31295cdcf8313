/*
 * Binds the base that other script code stands on: objects and their components, the scene
 * hierarchy, placement, and services such as clock, input, preferences and byte buffers.
 * SceneObject is built up in steps, as three of the groups open the same class name and each adds
 * its own entries. Arguments that a script may leave out arrive as std::optional, and the lambdas
 * here settle their defaults before calling the engine. Entries without an object behind them are
 * grouped in tables.
 */
#include <cstdint>
#include <stdexcept>

#include "bindings/Bindings.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/Input.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/objects/Layers.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/DateTime.h"
#include "engine/core/values/Format.h"
#include "engine/script/binding/Binder.h"
#include "engine/script/modules/ByteBuffer.h"
#include "util/ComponentLookup.h"

namespace orvane {
namespace {

using namespace engine;

// Asks FindComponent about each object in the order in which Hierarchy yields them and returns the
// first match, or null if no object has one. Later matches are never looked at, so the order of
// the walk decides which of several is returned.
Component* FindComponentInChildren(SceneObject& root, std::string_view name, std::optional<bool> includeInactive) {
    // Comparing the optional with true fails both when it is empty and when it holds false.
    // Inactive objects are therefore skipped unless the script passes true.
    for (const SceneObject* object : root.Hierarchy(includeInactive == true ? Inactive::Include : Inactive::Skip)) {
        if (Component* component = FindComponent(*object, name)) return component;
    }
    return nullptr;
}

void BindObjects(Binder& lua) {
    // IsAlive takes a raw script value, so it can be asked about anything. A value that does not
    // convert gives an empty optional, which value_or turns into null; a null object ends the same
    // way, and both answer false.
    lua.Class<Object>("Object").Property("name", &Object::Name).Static("IsAlive", [](const ScriptValue& value) {
        return value.As<Object*>().value_or(nullptr) != nullptr;
    });

    // The delay may be left out: Destroy() passes 0 seconds on, Destroy(2) passes 2. DestroyNow is
    // a separate entry and takes the engine's own method as it is.
    lua.Class<Component>("Component")
        .Property("owner", &Component::Owner)
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("running", &Component::IsRunning)
        .Method("Destroy", [](Component& self, std::optional<float> seconds) { self.Destroy(seconds.value_or(0)); })
        .Method<&Component::DestroyNow>("DestroyNow");

    // GetComponent and GetComponentInChildren are free functions bound as methods: their first
    // parameter receives the object on which the script calls them. AddComponent takes the type as
    // text, which ComponentTypeNamed resolves before Add runs.
    lua.Class<SceneObject>("SceneObject")
        .Constructor([](std::optional<std::string> name, SceneObject* parent) {
            // A missing name becomes an empty one, and the parent is passed on unchanged, null
            // included.
            return SceneObject::Create(name.value_or(""), parent);
        })
        .Static<&SceneObject::Find>("Find")
        .Static<&SceneObject::FindWithTag>("FindWithTag")
        .Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("path", &SceneObject::Path)
        .Property("active", &SceneObject::IsActive)
        .Property("activeSelf", &SceneObject::IsActiveSelf)
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::Clone>("Clone")
        .Method("Destroy", [](SceneObject& self, std::optional<float> seconds) { self.Destroy(seconds.value_or(0)); })
        .Method<&SceneObject::DestroyNow>("DestroyNow")
        .Method<&SceneObject::KeepAcrossLevels>("KeepAcrossLevels")
        .Property("components", &SceneObject::Components)
        .Method("AddComponent",
                [](SceneObject& self, std::string_view type) { return self.Add(ComponentTypeNamed(type)); })
        .Method<&FindComponent>("GetComponent")
        .Method<&FindComponentInChildren>("GetComponentInChildren");
}

void BindHierarchy(Binder& lua) {
    // Opens SceneObject again to add to it, so the name must stay the same as in BindObjects.
    // Assigning `parent` leaves the second argument of SetParent to its C++ default, while the
    // SetParent method lets the script choose it. `childCount` is worked out from Children() at
    // each read.
    lua.Class<SceneObject>("SceneObject")
        .Property("parent", &SceneObject::Parent,
                  [](SceneObject& self, SceneObject* parent) { self.SetParent(parent); })
        .Method("SetParent",
                [](SceneObject& self, SceneObject* parent, std::optional<bool> keepWorldPlacement) {
                    // Only an explicit false selects the local placement. An empty optional does
                    // not equal false, so leaving the argument out has the same effect as passing
                    // true. A plain value_or(false) would turn that default round.
                    self.SetParent(parent, keepWorldPlacement == false ? Keep::LocalPlacement : Keep::WorldPlacement);
                })
        .Property("root", [](SceneObject& self) { return &self.Root(); })
        .Property("children", &SceneObject::Children)
        .Property("childCount", [](const SceneObject& self) { return self.Children().size(); })
        .Property("siblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Method<&SceneObject::FindChild>("FindChild")
        .Method<&SceneObject::IsWithin>("IsWithin");
}

void BindPlacement(Binder& lua) {
    // The world scale and the three axes have getters alone; scripts change size through
    // `localScale` and direction through the rotation entries, Rotate or LookAt. LookAt uses kUp
    // when the script names no up vector.
    lua.Class<SceneObject>("SceneObject")
        .Property("position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("rotation", &SceneObject::Rotation, &SceneObject::SetRotation)
        .Property("eulerAngles", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles)
        .Property("worldScale", &SceneObject::WorldScale)
        .Property("localPosition", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("localRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("localEulerAngles", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("localScale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Property("right", &SceneObject::Right)
        .Property("up", &SceneObject::Up)
        .Property("forward", &SceneObject::Forward)
        .Method<&SceneObject::Translate>("Translate")
        .Method<&SceneObject::Rotate>("Rotate")
        .Method("LookAt", [](SceneObject& self, Vector3 target,
                             std::optional<Vector3> up) { self.LookAt(target, up.value_or(kUp)); })
        .Method<&SceneObject::PointToWorld>("PointToWorld")
        .Method<&SceneObject::PointToLocal>("PointToLocal");
}

void BindServices(Binder& lua) {
    // Quit without a status passes 0, the customary exit code for success.
    lua.Table("App")
        .Static("Quit", [](std::optional<int> status) { Application::Quit(status.value_or(0)); })
        .StaticProperty("targetFrameRate", &Application::TargetFrameRate, &Application::SetTargetFrameRate);

    // Only `timeScale` has a setter; the frame count and the times can be read but not assigned.
    lua.Table("Clock")
        .StaticProperty("frame", &Clock::Frame)
        .StaticProperty("time", &Clock::Time)
        .StaticProperty("delta", &Clock::Delta)
        .StaticProperty("unscaledTime", &Clock::UnscaledTime)
        .StaticProperty("unscaledDelta", &Clock::UnscaledDelta)
        .StaticProperty("realTime", &Clock::RealTime)
        .StaticProperty("timeScale", &Clock::TimeScale, &Clock::SetTimeScale);

    lua.Table("Screen").StaticProperty("width", &Screen::Width).StaticProperty("height", &Screen::Height);

    lua.Table("Layers").Static<&LayerNamed>("Named").Static<&MaskOf>("MaskOf");

    // IsHeld, WasPressed and WasReleased each have an overload for mouse buttons and one for keys.
    // Here every overload gets a script name of its own, so the name and not the argument decides
    // which one runs. For touches, scripts get just their number, taken from the size of the list.
    lua.Table("Input")
        .StaticProperty("mousePosition", &Input::MousePosition)
        .StaticProperty("touchCount", [] { return Input::Touches().size(); })
        .Static("IsButtonHeld", Pick<MouseButton>(&Input::IsHeld))
        .Static("WasButtonPressed", Pick<MouseButton>(&Input::WasPressed))
        .Static("WasButtonReleased", Pick<MouseButton>(&Input::WasReleased))
        .Static("IsKeyHeld", Pick<Key>(&Input::IsHeld))
        .Static("WasKeyPressed", Pick<Key>(&Input::WasPressed))
        .Static("WasKeyReleased", Pick<Key>(&Input::WasReleased));
}

void BindDateTime(Binder& lua) {
    // Lua consults __eq when == compares two different objects of the same kind. Without it, two
    // DateTime objects with the same moment would count as unequal, since Lua would compare
    // identity.
    lua.Value<DateTime>("DateTime")
        .ReadOnly("milliseconds", &DateTime::Milliseconds)
        .ReadOnly("seconds", &DateTime::Seconds)
        .Method<&DateTime::Text>("Text")
        .Method("__eq", [](DateTime a, DateTime b) { return a == b; });
}

void BindPreferences(Binder& lua) {
    // Each getter is registered twice because a function pointer does not carry default arguments:
    // the first form expects the fallback from the script, as in GetInt(key, 5). The lambda takes
    // the key alone and lets C++ fill in the default, which makes GetInt(key) work too.
    lua.Table("Preferences")
        .Static<&Preferences::GetInt>("GetInt")
        .Static("GetInt", [](std::string_view key) { return Preferences::GetInt(key); })
        .Static<&Preferences::GetFloat>("GetFloat")
        .Static("GetFloat", [](std::string_view key) { return Preferences::GetFloat(key); })
        .Static<&Preferences::GetString>("GetString")
        .Static("GetString", [](std::string_view key) { return Preferences::GetString(key); })
        .Static<&Preferences::SetInt>("SetInt")
        .Static<&Preferences::SetFloat>("SetFloat")
        .Static<&Preferences::SetString>("SetString")
        .Static<&Preferences::Has>("Has")
        .Static<&Preferences::Delete>("Delete")
        .Static<&Preferences::DeleteAll>("DeleteAll")
        .Static<&Preferences::Save>("Save");
}

void BindByteBuffer(Binder& lua) {
    // Write and Read are templates, and each script name fixes one type. WriteByte takes an
    // unsigned 8-bit value, 0 to 255, and WriteShort a signed 16-bit one, -32768 to 32767. The two
    // lists mirror each other, so a value written with WriteShort has its match in ReadShort; a
    // new type needs an entry in both.
    lua.Class<ByteBuffer>("ByteBuffer")
        .Constructor<>()
        .Constructor<std::string>()
        .Holds<&ByteBuffer::Held>()
        .Property("remaining", &ByteBuffer::Remaining)
        .Method<&ByteBuffer::ToBytes>("ToBytes")
        .Method<&ByteBuffer::Close>("Close")
        .Method<&ByteBuffer::WriteBytes>("WriteBytes")
        .Method<&ByteBuffer::Write<std::uint8_t>>("WriteByte")
        .Method<&ByteBuffer::Write<std::int16_t>>("WriteShort")
        .Method<&ByteBuffer::Write<std::int32_t>>("WriteInt")
        .Method<&ByteBuffer::Write<std::int64_t>>("WriteLong")
        .Method<&ByteBuffer::Write<float>>("WriteFloat")
        .Method<&ByteBuffer::Write<double>>("WriteDouble")
        .Method<&ByteBuffer::ReadBytes>("ReadBytes")
        .Method<&ByteBuffer::Read<std::uint8_t>>("ReadByte")
        .Method<&ByteBuffer::Read<std::int16_t>>("ReadShort")
        .Method<&ByteBuffer::Read<std::int32_t>>("ReadInt")
        .Method<&ByteBuffer::Read<std::int64_t>>("ReadLong")
        .Method<&ByteBuffer::Read<float>>("ReadFloat")
        .Method<&ByteBuffer::Read<double>>("ReadDouble");
}

}  // namespace

void BindCore(Binder& lua) {
    // Runs first because it opens SceneObject and gives it its basic entries, which the next two
    // calls extend.
    BindObjects(lua);
    BindHierarchy(lua);
    BindPlacement(lua);
    BindServices(lua);
    BindDateTime(lua);
    BindPreferences(lua);
    BindByteBuffer(lua);
}

}  // namespace orvane
