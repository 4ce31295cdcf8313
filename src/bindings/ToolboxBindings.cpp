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
        .Static<&NumberOf>("Int")
        .Static("Float", Pick<double>(&MathUtil::Float))
        .Static("Float", Pick<std::string_view>(&MathUtil::Float))
        .Static<&NumberOf>("Float")
        .Static<&NumberOf>("Long")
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
        .Static<&TimeUtil::SecondToMinute>("SecondToMinute")
        .Static<&TimeUtil::SecondToHourString>("SecondToHourString")
        .Static<&TimeUtil::SecondToHourMinSecString>("SecondToHourMinSecString")
        .Static<&TimeUtil::MsToHourString>("MsToHourString")
        .Static<&TimeUtil::SecondToHour>("SecondToHour")
        .Static<&TimeUtil::SecondToMinuteInt>("SecondToMinuteInt")
        .Static<&TimeUtil::GetTime>("GetTime")
        .Static<&TimeUtil::GetTimeStr>("GetTimeStr")
        .Static<&TimeUtil::GetTimeForStr>("GetTimeForStr")
        .Static<&TimeUtil::GetStrForTime>("GetStrForTime");

    lua.Table("GameUtility")
        .Static("FindChild",
                [](SceneObject* target, std::string_view name) { return GameUtility::FindChild(target, name); })
        .Static("FindChild",
                [](SceneObject* target, std::string_view name, std::string_view type) {
                    return ComponentOn(GameUtility::FindChild(target, name), type);
                })
        .Static<&GameUtility::AddChildToTarget>("AddChildToTarget")
        .Static<&GameUtility::SetChildLayer>("SetChildLayer")
        .Static("Distance", Pick<Vector3, Vector3>(&GameUtility::Distance))
        .Static("Distance", Pick<const SceneObject*, const SceneObject*>(&GameUtility::Distance));

    lua.Table("OSUtil")
        .StaticProperty("EncryptKey", &OSUtil::EncryptKey)
        .StaticProperty("NetAvailable", &OSUtil::NetAvailable)
        .StaticProperty("IsWifi", &OSUtil::IsWifi)
        .Static<&OSUtil::WriteCachFile>("WriteCachFile")
        .Static<&OSUtil::WriteDataFile>("WriteDataFile")
        .Static<&OSUtil::ReadCachFile>("ReadCachFile")
        .Static<&OSUtil::ReadDataFile>("ReadDataFile")
        .Static<&OSUtil::DelCachFile>("DelCachFile")
        .Static<&OSUtil::DelDataFile>("DelDataFile")
        .Static<&OSUtil::ClearMemory>("ClearMemory");
}

void BindUtilValues(Binder& lua) {
    BindNumbers(lua, "Util")
        .StaticProperty("DataPath", &Util::DataPath)
        .StaticProperty("NetAvailable", &Util::NetAvailable)
        .StaticProperty("IsWifi", &Util::IsWifi)
        .StaticProperty("isApplePlatform", &Util::isApplePlatform)
        .Static<&Util::Long>("Long")
        .Static<&Util::IsNumber>("IsNumber")
        .Static<&Util::Uid>("Uid")
        .Static<&Util::GetTime>("GetTime")
        .Static<&Util::GetCurrTime>("GetCurrTime")
        .Static<&Util::Encode>("Encode")
        .Static<&Util::Decode>("Decode")
        .Static<&Util::md5>("md5")
        .Static<&Util::HashToMD5Hex>("HashToMD5Hex")
        .Static<&Util::Md5Sum>("Md5Sum")
        .Static<&Util::md5file>("md5file")
        .Static<&Util::GetKey>("GetKey")
        .Static<&Util::HasKey>("HasKey")
        .Static<&Util::GetInt>("GetInt")
        .Static("GetInt", [](std::string_view key) { return Util::GetInt(key); })
        .Static<&Util::GetFloat>("GetFloat")
        .Static("GetFloat", [](std::string_view key) { return Util::GetFloat(key); })
        .Static<&Util::GetString>("GetString")
        .Static<&Util::SetInt>("SetInt")
        .Static<&Util::SetFloat>("SetFloat")
        .Static<&Util::SetString>("SetString")
        .Static<&Util::RemoveData>("RemoveData")
        .Static<&Util::AppContentPath>("AppContentPath")
        .Static<&Util::GetFileText>("GetFileText")
        .Static<&Util::LuaPath>("LuaPath")
        .Static<&Util::AddLuaPath>("AddLuaPath")
        .Static<&Util::RemoveLuaPath>("RemoveLuaPath")
        .Static<&Util::SearchLuaPath>("SearchLuaPath")
        .Static<&Util::CheckRuntimeFile>("CheckRuntimeFile")
        .Static<&Util::ClearMemory>("ClearMemory")
        .Static<&Util::Vibrate>("Vibrate")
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
        .Static<&Util::Child>("Child")
        .Static<&Util::Peer>("Peer")
        .Static<&Util::GetNodePath>("GetNodePath")
        .Static("FindForSubName",
                [](const std::optional<std::vector<Object*>>& cs, std::string_view subName) {
                    return cs ? Util::FindForSubName(*cs, subName) : nullptr;
                })
        .Static("Get", [](Object* go, std::string_view subnode,
                          std::string_view type) { return ComponentOn(Util::Child(go, subnode), type); })
        .Static("Add", [](Object* go, std::string_view type) { return Util::Add(go, ComponentTypeNamed(type)); })
        .Static<&Util::AddComponent>("AddComponent")
        .Static<&Util::ClearChild>("ClearChild")
        .Static<&Util::SetPos>("SetPos")
        .Static<&Util::SetLocalPos>("SetLocalPos")
        .Static<&FromNumbers<Util::SetPos>>("SetPos")
        .Static<&FromNumbers<Util::SetLocalPos>>("SetLocalPos")
        .Static<&FromNumbers<Util::SetRotation>>("SetRotation")
        .Static<&FromNumbers<Util::SetLocalRotation>>("SetLocalRotation")
        .Static<&FromNumbers<Util::SetLocalScale>>("SetLocalScale")
        .Static<&FromNumbers<Util::SetTrsTranslate>>("SetTrsTranslate")
        .Static<&Util::SetGOActive>("SetGOActive")
        .Static<&Util::SetTrsActive>("SetTrsActive")
        .Static<&Util::SetComActive>("SetComActive")
        .Static("RecursiveSetLayer", Pick<SceneObject*, int>(&Util::RecursiveSetLayer))
        .Static("RecursiveSetLayer", Pick<SceneObject*, const SceneObject*>(&Util::RecursiveSetLayer))
        .Static<&SetWidgetColor>("SetUILabelColor")
        .Static<&SetWidgetColor>("SetUISpriteColor")
        .Static<&SetWidgetColor>("SetTextureColor")
        .Static<&SetWidgetColor>("SetUIBasicSpriteColor")
        .Static<&Util::VexaSize>("VexaSize")
        .Static<&Util::GetClipArea>("GetClipArea")
        .Static<&Util::AddClick>("AddClick")
        .Static("SetAreaMeshRenderer",
                [](SceneObject* go, float x, float y, float z, float w) {
                    Util::SetAreaMeshRenderer(go, {x, y, z, w});
                })
        .Static("SetAreaParticleSystem",
                [](SceneObject* go, float x, float y, float z, float w) {
                    Util::SetAreaParticleSystem(go, {x, y, z, w});
                })
        .Static<&Util::SetParticleScale>("SetParticleScale")
        .Static<&Util::LoadPrefab>("LoadPrefab")
        .Static<&Util::LoadAsset>("LoadAsset");
}

}  // namespace

void BindToolbox(Binder& lua) {
    BindHelpers(lua);
    BindUtilValues(lua);
    BindUtilScene(lua);
}

}  // namespace orvane
