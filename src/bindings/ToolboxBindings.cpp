#include "bindings/Bindings.h"
#include "bindings/ScriptFormat.h"
#include "engine/content/Bundle.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "util/ComponentLookup.h"
#include "util/GameUtility.h"
#include "util/MathUtil.h"
#include "util/OSUtil.h"
#include "util/TimeUtil.h"
#include "util/Util.h"

namespace orvane {
namespace {

using namespace engine;

/// A script's boolean or nil, as a number.
int NumberOf(std::optional<bool> flag) {
    return flag == true ? 1 : 0;
}

Component* ComponentOn(const Ref<SceneObject>& object, std::string_view type) {
    return object ? FindComponent(*object, type) : nullptr;
}

void SetWidgetColor(Widget* widget, float r, float g, float b, float a) {
    Util::SetWidgetColor(widget, {r, g, b, a});
}

/// What `MathUtil` and `Util` have in common.
ClassBinder<Binder> BindNumbers(Binder& lua, std::string_view name) {
    return lua.Table(name)
        .Static("Int", Pick<double>(&MathUtil::Int))
        .Static("Int", Pick<std::string_view>(&MathUtil::Int))
        .Static("Int", &NumberOf)
        .Static("Float", Pick<double>(&MathUtil::Float))
        .Static("Float", Pick<std::string_view>(&MathUtil::Float))
        .Static("Float", &NumberOf)
        .Static("Long", &NumberOf)
        .Static("Random", Pick<int, int>(&MathUtil::Random))
        .Static("Random", Pick<float, float>(&MathUtil::Random))
        .Static("IsNumeric",
                [](std::optional<std::string_view> text) { return MathUtil::IsNumeric(text.value_or("")); });
}

void BindHelpers(Binder& lua) {
    BindNumbers(lua, "MathUtil")
        .Static("Long", Pick<double>(&MathUtil::Long))
        .Static("Long", Pick<std::string_view>(&MathUtil::Long));

    lua.Table("TimeUtil")
        .Constant("ONE_MS_IN_SECOND", TimeUtil::ONE_MS_IN_SECOND)
        .Constant("MILLISECOND", TimeUtil::MILLISECOND)
        .Constant("SECOND", TimeUtil::SECOND)
        .Constant("MINUTE", TimeUtil::MINUTE)
        .Constant("HOUR", TimeUtil::HOUR)
        .Constant("beginDateTime", TimeUtil::beginDateTime)
        .Static("SecondToMinute", &TimeUtil::SecondToMinute)
        .Static("SecondToHourString", &TimeUtil::SecondToHourString)
        .Static("SecondToHourMinSecString", &TimeUtil::SecondToHourMinSecString)
        .Static("MsToHourString", &TimeUtil::MsToHourString)
        .Static("SecondToHour", &TimeUtil::SecondToHour)
        .Static("SecondToMinuteInt", &TimeUtil::SecondToMinuteInt)
        .Static("GetTime", &TimeUtil::GetTime)
        .Static("GetTimeStr", &TimeUtil::GetTimeStr)
        .Static("GetTimeForStr", &TimeUtil::GetTimeForStr)
        .Static("GetStrForTime", &TimeUtil::GetStrForTime);

    lua.Table("GameUtility")
        .Static("FindChild",
                [](SceneObject* target, std::string_view name) { return GameUtility::FindChild(target, name); })
        .Static("FindChild",
                [](SceneObject* target, std::string_view name, std::string_view type) {
                    return ComponentOn(GameUtility::FindChild(target, name), type);
                })
        .Static("AddChildToTarget", &GameUtility::AddChildToTarget)
        .Static("SetChildLayer", &GameUtility::SetChildLayer)
        .Static("Distance", Pick<Vector3, Vector3>(&GameUtility::Distance))
        .Static("Distance", Pick<const SceneObject*, const SceneObject*>(&GameUtility::Distance));

    lua.Table("OSUtil")
        .StaticProperty("EncryptKey", &OSUtil::EncryptKey)
        .StaticProperty("NetAvailable", &OSUtil::NetAvailable)
        .StaticProperty("IsWifi", &OSUtil::IsWifi)
        .Static("WriteCachFile", &OSUtil::WriteCachFile)
        .Static("WriteDataFile", &OSUtil::WriteDataFile)
        .Static("ReadCachFile", &OSUtil::ReadCachFile)
        .Static("ReadDataFile", &OSUtil::ReadDataFile)
        .Static("DelCachFile", &OSUtil::DelCachFile)
        .Static("DelDataFile", &OSUtil::DelDataFile)
        .Static("ClearMemory", &OSUtil::ClearMemory);
}

void BindUtilValues(Binder& lua) {
    BindNumbers(lua, "Util")
        .StaticProperty("DataPath", &Util::DataPath)
        .StaticProperty("NetAvailable", &Util::NetAvailable)
        .StaticProperty("IsWifi", &Util::IsWifi)
        .StaticProperty("isApplePlatform", &Util::isApplePlatform)
        .Static("Long", &Util::Long)
        .Static("IsNumber", &Util::IsNumber)
        .Static("Uid", &Util::Uid)
        .Static("GetTime", &Util::GetTime)
        .Static("GetCurrTime", &Util::GetCurrTime)
        .Static("Encode", &Util::Encode)
        .Static("Decode", &Util::Decode)
        .Static("md5", &Util::md5)
        .Static("HashToMD5Hex", &Util::HashToMD5Hex)
        .Static("Md5Sum", &Util::Md5Sum)
        .Static("md5file", &Util::md5file)
        .Static("GetKey", &Util::GetKey)
        .Static("HasKey", &Util::HasKey)
        .Static("GetInt", &Util::GetInt)
        .Static("GetInt", [](std::string_view key) { return Util::GetInt(key); })
        .Static("GetFloat", &Util::GetFloat)
        .Static("GetFloat", [](std::string_view key) { return Util::GetFloat(key); })
        .Static("GetString", &Util::GetString)
        .Static("SetInt", &Util::SetInt)
        .Static("SetFloat", &Util::SetFloat)
        .Static("SetString", &Util::SetString)
        .Static("RemoveData", &Util::RemoveData)
        .Static("AppContentPath", &Util::AppContentPath)
        .Static("GetFileText", &Util::GetFileText)
        .Static("LuaPath", &Util::LuaPath)
        .Static("AddLuaPath", &Util::AddLuaPath)
        .Static("RemoveLuaPath", &Util::RemoveLuaPath)
        .Static("SearchLuaPath", &Util::SearchLuaPath)
        .Static("CheckRuntimeFile", &Util::CheckRuntimeFile)
        .Static("ClearMemory", &Util::ClearMemory)
        .Static("Vibrate", &Util::Vibrate)
        .Static("CallMethod", [](std::string_view module, std::string_view func, const ScriptArguments& args) {
            Util::CallMethod(module, func, ArgumentArray(args));
        });
}

/// A setter of a vector, for scripts that give its three numbers.
template <void (*kSet)(Object*, Vector3)>
void FromNumbers(Object* go, float x, float y, float z) {
    kSet(go, {x, y, z});
}

void BindUtilScene(Binder& lua) {
    lua.Table("Util")
        .Static("Child", &Util::Child)
        .Static("Peer", &Util::Peer)
        .Static("GetNodePath", &Util::GetNodePath)
        .Static("FindForSubName",
                [](const std::optional<std::vector<Object*>>& cs, std::string_view subName) {
                    return cs ? Util::FindForSubName(*cs, subName) : nullptr;
                })
        .Static("Get", [](Object* go, std::string_view subnode,
                          std::string_view type) { return ComponentOn(Util::Child(go, subnode), type); })
        .Static("Add", [](Object* go, std::string_view type) { return Util::Add(go, ComponentTypeNamed(type)); })
        .Static("AddComponent", &Util::AddComponent)
        .Static("ClearChild", &Util::ClearChild)
        .Static("SetPos", &Util::SetPos)
        .Static("SetLocalPos", &Util::SetLocalPos)
        .Static("SetPos", &FromNumbers<Util::SetPos>)
        .Static("SetLocalPos", &FromNumbers<Util::SetLocalPos>)
        .Static("SetRotation", &FromNumbers<Util::SetRotation>)
        .Static("SetLocalRotation", &FromNumbers<Util::SetLocalRotation>)
        .Static("SetLocalScale", &FromNumbers<Util::SetLocalScale>)
        .Static("SetTrsTranslate", &FromNumbers<Util::SetTrsTranslate>)
        .Static("SetGOActive", &Util::SetGOActive)
        .Static("SetTrsActive", &Util::SetTrsActive)
        .Static("SetComActive", &Util::SetComActive)
        .Static("RecursiveSetLayer", Pick<SceneObject*, int>(&Util::RecursiveSetLayer))
        .Static("RecursiveSetLayer", Pick<SceneObject*, const SceneObject*>(&Util::RecursiveSetLayer))
        .Static("SetUILabelColor", &SetWidgetColor)
        .Static("SetUISpriteColor", &SetWidgetColor)
        .Static("SetTextureColor", &SetWidgetColor)
        .Static("SetUIBasicSpriteColor", &SetWidgetColor)
        .Static("VexaSize", &Util::VexaSize)
        .Static("GetClipArea", &Util::GetClipArea)
        .Static("AddClick", &Util::AddClick)
        .Static("SetAreaMeshRenderer",
                [](SceneObject* go, float x, float y, float z, float w) {
                    Util::SetAreaMeshRenderer(go, {x, y, z, w});
                })
        .Static("SetAreaParticleSystem",
                [](SceneObject* go, float x, float y, float z, float w) {
                    Util::SetAreaParticleSystem(go, {x, y, z, w});
                })
        .Static("SetParticleScale", &Util::SetParticleScale)
        .Static("LoadPrefab", &Util::LoadPrefab)
        .Static("LoadAsset", &Util::LoadAsset);
}

}  // namespace

void BindToolbox(Binder& lua) {
    BindHelpers(lua);
    BindUtilValues(lua);
    BindUtilScene(lua);
}

}  // namespace orvane
