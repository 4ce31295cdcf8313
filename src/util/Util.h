#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "util/GameUtility.h"
#include "util/MathUtil.h"
#include "util/OSUtil.h"

namespace engine {
class Bundle;
class Panel;
class ScriptValue;
class Widget;
}  // namespace engine

namespace orvane {

/// The scripts' toolbox. Given no object, a member does nothing or answers none; given a text that it cannot read, it
/// answers 0 or none with an error line. Main thread only.
///
/// `Int`, `Float`, `Random` and `IsNumeric` are those of `MathUtil`.
class Util : public MathUtil {
public:
    using Node = engine::Ref<engine::SceneObject>;

    /// Reads hexadecimal, even when a script passes a number: 10 gives 16. Scripts rely on that.
    static std::int64_t Long(std::string_view digits);
    /// Whether there is nothing but "0" to "9", so also for the empty text.
    static bool IsNumber(std::string_view text);
    /// What follows the last "_".
    static std::string Uid(std::string_view uid);

    /// The milliseconds since 1970, in UTC.
    static std::int64_t GetTime();
    /// The local time as "09:05:03.042".
    static std::string GetCurrTime();

    /// Base64.
    static std::string Encode(std::string_view message);
    static std::optional<std::string> Decode(std::string_view message);
    /// 32 lower-case digits.
    static std::string md5(std::string_view source);
    static std::string HashToMD5Hex(std::string_view sourceStr) { return md5(sourceStr); }
    /// Upper-case digits, of the text with "?" for each character outside ASCII.
    static std::string Md5Sum(std::string_view input);
    /// Throws when the file cannot be read.
    static std::string md5file(const std::string& file);

    // Preferences, under the key that `GetKey` gives. Setting saves at once; removing does not.

    static std::string GetKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void RemoveData(std::string_view key);

    /// The scripts' data folder, and the packaged files; both end with "/".
    static std::string DataPath();
    static std::string AppContentPath();
    static std::optional<std::string> GetFileText(const std::string& path);
    /// Where an editor project keeps the module "a.b".
    static std::string LuaPath(std::string_view name);
    /// A folder is listed once, with a last "/"; it is removed by the text as listed.
    static void AddLuaPath(std::string path);
    static void RemoveLuaPath(const std::string& path);
    /// The first of the listed folders' files that exists; else the last that was tried, or `fileName` itself.
    static std::string SearchLuaPath(const std::string& fileName);
    /// In the editor: -1 while the packaged files are not built, -2 while the bindings are not generated. Otherwise 0.
    static int CheckRuntimeFile();

    static void ClearMemory() { OSUtil::ClearMemory(); }
    static bool NetAvailable() { return OSUtil::NetAvailable(); }
    static bool IsWifi() { return OSUtil::IsWifi(); }
    static bool isApplePlatform();
    /// Scripts call it, and expect nothing of it.
    static void Vibrate() {}

    /// Calls the script function `module`.`func`, less every "(Clone)", with the array as its one argument.
    static void CallMethod(std::string_view module, std::string_view func, const engine::ScriptValue& args);

    // Text filters (UtilFilters.cpp). One that is missing, or has no list yet, lets everything pass.

    /// Has the `ForbidString` at `index`, counted from 0, download its list. An index beyond the last adds a filter
    /// right after that one; a negative one does nothing.
    static void ReqForbidConfig(std::string url, int index);
    static bool IsForbidConfigInit(int index);
    static bool IsStringForbid(std::string_view str, int index);
    static std::string ReplaceForbidString(std::string str, int index);
    /// These go to the one `SensitiveString`.
    static void ReqSensitiveConfig(std::string url);
    static bool InitSensitiveString(std::string_view text);
    static bool IsSensitiveConfigInit();
    static std::string ReplaceSensitiveString(std::string str);

    // Scene objects (UtilScene.cpp). Where one is taken as an `engine::Object`, any of its components stands for it.

    /// The object at a path below `go`, or below its parent.
    static Node Child(engine::Object* go, std::string_view subnode);
    static Node Peer(engine::Object* go, std::string_view subnode);
    /// The names from below `target`, or from the root, down to `trs`, each followed by "/".
    static std::optional<std::string> GetNodePath(engine::SceneObject* trs, const engine::SceneObject* target);
    /// The last of them whose object's name holds `subName`.
    static engine::Object* FindForSubName(const std::vector<engine::Object*>& cs, std::string_view subName);

    /// The component of that type on the child.
    template <class T>
    static T* Get(engine::Object* go, std::string_view subnode) {
        const Node child = Child(go, subnode);
        return child ? child->Get<T>() : nullptr;
    }
    /// Adds a component in place of all those of its type.
    static engine::Ref<engine::Component> Add(engine::Object* go, const engine::ComponentType& type);
    template <class T>
    static engine::Ref<T> Add(engine::Object* go) {
        return Add(go, engine::ComponentType::Of<T>()).template As<T>();
    }
    /// All component classes are in one program, so `classname` alone finds one.
    static engine::Ref<engine::Component> AddComponent(engine::Object* go, std::string_view assembly,
                                                       std::string_view classname);
    /// Destroys the children at the end of the frame.
    static void ClearChild(engine::Object* go);

    static void SetPos(engine::Object* go, engine::Vector3 position);
    static void SetLocalPos(engine::Object* go, engine::Vector3 position);
    static void SetRotation(engine::Object* go, engine::Vector3 degrees);
    static void SetLocalRotation(engine::Object* go, engine::Vector3 degrees);
    static void SetLocalScale(engine::Object* go, engine::Vector3 scale);
    /// Along the object's own axes.
    static void SetTrsTranslate(engine::Object* go, engine::Vector3 offset);

    static void SetGOActive(engine::Object* go, bool active);
    static void SetTrsActive(engine::Object* go, bool active) { SetGOActive(go, active); }
    static void SetComActive(engine::Object* go, bool active) { SetGOActive(go, active); }
    static void RecursiveSetLayer(engine::SceneObject* obj, int layer) { GameUtility::SetChildLayer(obj, layer); }
    static void RecursiveSetLayer(engine::SceneObject* obj, const engine::SceneObject* layerOf);

    /// The scripts know it by four names: `SetUILabelColor`, `SetUISpriteColor`, `SetTextureColor` and
    /// `SetUIBasicSpriteColor`.
    static void SetWidgetColor(engine::Widget* widget, engine::Color color);
    /// The size of the screen in UI units, rounded up; in pixels while there is no UI root.
    static engine::Vector2 VexaSize();
    /// The left, bottom, right and top of the panel's clip region, in world units from its UI root.
    static std::optional<engine::Vector4> GetClipArea(const engine::Panel* panel);
    /// Adds to the click handlers of the object's event listener.
    static void AddClick(engine::SceneObject* go, std::function<void()> luafuc);

    /// Sets the shader vector "_Area" in the own material of each mesh renderer of the hierarchy.
    static void SetAreaMeshRenderer(engine::SceneObject* go, engine::Vector4 area);
    /// The same for each particle system.
    static void SetAreaParticleSystem(engine::SceneObject* go, engine::Vector4 area);
    /// See `ParticleScalerNew::SetParticleScale`.
    static void SetParticleScale(engine::SceneObject* transform, float particleScale, float prevScale,
                                 bool shadow_On_Off);

    /// A template among the built-in resources, or in a bundle; none for any other asset.
    static Node LoadPrefab(std::string_view name);
    static Node LoadAsset(engine::Bundle* bundle, std::string_view name);
};

}  // namespace orvane
