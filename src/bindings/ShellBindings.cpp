#include "app/Engine.h"
#include "app/config/AppConst.h"
#include "app/config/GameConfig.h"
#include "app/config/GamePrefs.h"
#include "app/config/UserConfig.h"
#include "app/scripting/EventManager.h"
#include "app/ticks/Tick.h"
#include "app/ticks/TimeManager.h"
#include "bindings/Bindings.h"
#include "bindings/ScriptFormat.h"
#include "engine/script/binding/Binder.h"

namespace orvane {
namespace {

using namespace engine;

void BindEngine(Binder& lua) {
    lua.Class<LogCallBackEvent>("LogCallBackEvent")
        .Method("Add", [](LogCallBackEvent& self, LogCallBack listener) { self.Add(std::move(listener)); })
        .Method("Remove", Pick<const ScriptFunction&>(&LogCallBackEvent::Remove));

    lua.Class<ITickObject>("ITickObject").Method("Update", &ITickObject::Update);

    lua.Class<Tick>("Tick")
        .Method("Update", &Tick::Update)
        .Property("isValid", &Tick::isValid)
        .Property("isPause", &Tick::isPause);

    lua.Class<TimeManager>("TimeManager")
        .StaticProperty("instance", &TimeManager::instance)
        .ReadOnly("startupTime", &TimeManager::startupTime)
        .ReadOnly("nowMillisecond", &TimeManager::nowMillisecond)
        .ReadOnly("nowSecond", &TimeManager::nowSecond)
        .Method("SetStartupTime", &TimeManager::SetStartupTime)
        .Method("GetMillisecondSinceStartup", &TimeManager::GetMillisecondSinceStartup)
        .Method("GetSecondSinceStartup", &TimeManager::GetSecondSinceStartup)
        .Method("GetNowMillisecondSince", &TimeManager::GetNowMillisecondSince)
        .Method("GetNowSecondSince", &TimeManager::GetNowSecondSince)
        .Method("GetServerDateTime", &TimeManager::GetServerDateTime)
        .Method("GetDateTime", &TimeManager::GetDateTime);

    lua.Class<Engine>("Engine")
        .StaticProperty("instance", &Engine::instance)
        .StaticProperty("isQuitting", &Engine::isQuitting)
        .StaticProperty("logCallBack", &Engine::logCallBack)
        .StaticProperty("NeedDebugGameFlow", &Engine::NeedDebugGameFlow, &Engine::SetNeedDebugGameFlow)
        .Static("DebugGameFlow",
                [](std::string_view text, const ScriptArguments& arguments) {
                    Engine::DebugGameFlow(FormatForScript(text, arguments));
                })
        .Property("luaStr", &Engine::luaStr)
        .Property("playerId", &Engine::playerId)
        .Property("mTimeScale", &Engine::mTimeScale, &Engine::SetTimeScale)
        .Method("StartUp", &Engine::StartUp)
        .Method("InitGame", &Engine::InitGame)
        .Method("ReStartGame", &Engine::ReStartGame)
        .Method("ClearGame", &Engine::ClearGame)
        .Method("DestroyLua", &Engine::DestroyLua)
        .Method("DoAfter", Pick<int, std::function<void()>>(&Engine::DoAfter))
        .Method("DoAfter", Pick<float, std::function<void()>>(&Engine::DoAfter))
        .Method("GetLogError", &Engine::GetLogError)
        .Method("ShowLogPanel", &Engine::ShowLogPanel)
        .Method("SetQuitCallback", &Engine::SetQuitCallback)
        .Method("SetPauseCallback", &Engine::SetPauseCallback)
        .Method("SetFocusCallback", &Engine::SetFocusCallback)
        .Method("AddPauseDelegate", &Engine::AddPauseDelegate)
        .Method("AddResumeDelegate", &Engine::AddResumeDelegate)
        .Method("AddTickObject", &Engine::AddTickObject)
        .Method("RemoveTickObject", &Engine::RemoveTickObject)
        .Method("SetPlayerId", &Engine::SetPlayerId)
        .Method("SetQuality", &Engine::SetQuality)
        .Method("SetProgressPercent", &Engine::SetProgressPercent);
}

void BindEventBus(Binder& lua) {
    lua.Class<EventManager, ITickObject>("EventManager")
        .StaticProperty("instance", &EventManager::instance)
        .Static("AddListener",
                [](const EventManager::Context& context, const EventManager::Name& eventName,
                   const EventManager::Name& tag, const ScriptFunction& listener, std::optional<bool> isOnce) {
                    return EventManager::AddListener(context, eventName, tag, listener, isOnce.value_or(false));
                })
        .Static("RemoveListener", &EventManager::RemoveListener)
        .Static("HasListener", &EventManager::HasListener)
        .Static("Trigger", &EventManager::Trigger)
        .Static("Dispatch", &EventManager::Dispatch)
        .Method("HasEventListener", &EventManager::HasEventListener)
        .Method("Init", &EventManager::Init)
        .Property("weakReferenceGCDelay", &EventManager::weakReferenceGCDelay)
        .Property("weakReferenceGCTime", &EventManager::weakReferenceGCTime)
        .Property("LimitQueueProcesing", &EventManager::LimitQueueProcesing)
        .Property("QueueProcessTime", &EventManager::QueueProcessTime);
}

void BindGameConfig(Binder& lua) {
    lua.Enum<Logger::LogLevel>("LogLevel");

    lua.Class<GameConfig>("GameConfig")
        .Fields()
        .Constant("playerPrefs_useChineseAsset", GameConfig::playerPrefs_useChineseAsset)
        .StaticProperty("instance", &GameConfig::instance)
        .StaticProperty("clientSecret", &GameConfig::clientSecret)
        .Property("platformData", &GameConfig::platformData, &GameConfig::SetPlatformData)
        .Property("platformTagValue", &GameConfig::platformTagValue)
        .Property("webUrl", &GameConfig::webUrl)
        .Property("host", &GameConfig::host)
        .Method("SetIOSGameCameraData", &GameConfig::SetIOSGameCameraData)
        .Property("loginUrl", &GameConfig::loginUrl)
        .Property("serverlistUrl", &GameConfig::serverlistUrl)
        .Property("platformId", &GameConfig::platformId)
        .Property("strPlatformId", &GameConfig::strPlatformId)
        .Property("strIsDebug", &GameConfig::strIsDebug)
        .Property("useSdk", &GameConfig::useSdk)
        .Property("cachePath", &GameConfig::cachePath)
        .Property("localAssetsPath", &GameConfig::localAssetsPath)
        .Property(
            "useChineseAsset", [](GameConfig& /*self*/) { return GameConfig::useChineseAsset(); },
            [](GameConfig& /*self*/, bool chinese) { GameConfig::SetUseChineseAsset(chinese); })
        .Method("SetLogLevel", &GameConfig::SetLogLevel)
        .Method("SetLuaLog", &GameConfig::SetLuaLog)
        .Method("SetNativeLog", &GameConfig::SetNativeLog);
}

template <class Record>
void BindKeyAndValue(Binder& lua, std::string_view name) {
    lua.Class<Record>(name).template Constructor<>().Property("key", &Record::key).Property("value", &Record::value);
}

void BindEditions(Binder& lua) {
    lua.Enum<PlatformDataEnum>("PlatformDataEnum");
    lua.Enum<PlatformId>("PlatformId");
    lua.Enum<VersionType>("VersionType");
    lua.Enum<Language>("Language");

    lua.Class<PlatformData>("PlatformData")
        .Constructor<>()
        .Constructor<PlatformDataEnum, int, std::string, std::string>()
        .Constructor<PlatformDataEnum, int, std::string, std::string, int, int>()
        .StaticProperty("urlOrIpKey", &PlatformData::urlOrIpKey)
        .Property("id", &PlatformData::id)
        .Property("platformId", &PlatformData::platformId)
        .Property("versionType", &PlatformData::versionType)
        .Property("language", &PlatformData::language)
        .Property("channelId", &PlatformData::channelId)
        .Property("host", &PlatformData::host)
        .Property("isDebug", &PlatformData::isDebug)
        .Property("port", &PlatformData::port)
        .Property("webUrl", &PlatformData::webUrl)
        .Property("versionUrl", &PlatformData::versionUrl)
        .Property("webUrlR", &PlatformData::webUrlR)
        .Property("versionUrlR", &PlatformData::versionUrlR)
        .Property("errorLogUrl", &PlatformData::errorLogUrl)
        .Property("productName", &PlatformData::productName)
        .Property("bundleIdentifier", &PlatformData::bundleIdentifier)
        .Property("webUrlSuffix", &PlatformData::webUrlSuffix)
        .Property("useSdk", &PlatformData::useSdk)
        .Property("isQEXAndroid", &PlatformData::isQEXAndroid)
        .Property("isQEXIOS", &PlatformData::isQEXIOS)
        .Property("panelRes", &PlatformData::panelRes)
        .Property("defBg", &PlatformData::defBg)
        .Property("btnPos", &PlatformData::btnPos)
        .Property("btnView", &PlatformData::btnView);

    lua.Table("PlatformDataAll").StaticProperty("all", &PlatformDataAll::all);
    BindKeyAndValue<PlatformDataOther>(lua, "PlatformDataOther");
    BindKeyAndValue<OtherData>(lua, "OtherData");
}

void BindConstants(Binder& lua) {
    lua.Table("AppConst")
        .Constant("DebugMode", AppConst::DebugMode)
        .Constant("ExampleMode", AppConst::ExampleMode)
        .Constant("UpdateMode", AppConst::UpdateMode)
        .Constant("AutoWrapMode", AppConst::AutoWrapMode)
        .Constant("UsePbc", AppConst::UsePbc)
        .Constant("UseLpeg", AppConst::UseLpeg)
        .Constant("UsePbLua", AppConst::UsePbLua)
        .Constant("UseCJson", AppConst::UseCJson)
        .Constant("UseSproto", AppConst::UseSproto)
        .Constant("LuaEncode", AppConst::LuaEncode)
        .Constant("TimerInterval", AppConst::TimerInterval)
        .Constant("GameFrameRate", AppConst::GameFrameRate)
        .Constant("AppName", AppConst::AppName)
        .Constant("AppPrefix", AppConst::AppPrefix)
        .Constant("WebUrl", AppConst::WebUrl)
        .StaticProperty("UserId", &AppConst::UserId)
        .StaticProperty("SocketPort", &AppConst::SocketPort)
        .StaticProperty("SocketAddress", &AppConst::SocketAddress)
        .StaticProperty("LuaBasePath", &AppConst::LuaBasePath)
        .StaticProperty("LuaWrapPath", &AppConst::LuaWrapPath);

    lua.Table("ResConfig")
        .Constant("DLL", ResConfig::DLL)
        .Constant("GUI", ResConfig::GUI)
        .Constant("CONFIG", ResConfig::CONFIG)
        .Constant("LUA", ResConfig::LUA)
        .Constant("HERO", ResConfig::HERO);

    lua.Table("ModuleName").Constant("MAIN", ModuleName::MAIN).Constant("LOGIN", ModuleName::LOGIN);
}

void BindStores(Binder& lua) {
    lua.Table("GamePrefs")
        .Constant("prefix", GamePrefs::prefix)
        .Static("GetInt", &GamePrefs::GetInt)
        .Static("GetInt", [](const std::string& key) { return GamePrefs::GetInt(key); })
        .Static("GetFloat", &GamePrefs::GetFloat)
        .Static("GetFloat", [](const std::string& key) { return GamePrefs::GetFloat(key); })
        .Static("GetString", &GamePrefs::GetString)
        .Static("GetString", [](const std::string& key) { return GamePrefs::GetString(key); })
        .Static("SetInt", &GamePrefs::SetInt)
        .Static("SetFloat", &GamePrefs::SetFloat)
        .Static("SetString", &GamePrefs::SetString)
        .Static("HasKey", &GamePrefs::HasKey)
        .Static("DeleteKey", &GamePrefs::DeleteKey)
        .Static("DeleteKeyEx", &GamePrefs::DeleteKeyEx)
        .Static("DeleteAll", &GamePrefs::DeleteAll)
        .Static("Save", &GamePrefs::Save);

    lua.Class<UserConfig>("UserConfig")
        .Constant("dbPath", UserConfig::dbPath)
        .Static("GetInstance", &UserConfig::GetInstance)
        .Property("configDic", &UserConfig::configDic)
        .Method("GetValue", &UserConfig::GetValue)
        .Method("SetConfig", &UserConfig::SetConfig)
        .Method("Save", &UserConfig::Save);
}

}  // namespace

void BindShell(Binder& lua) {
    BindEngine(lua);
    BindEventBus(lua);
    BindGameConfig(lua);
    BindEditions(lua);
    BindConstants(lua);
    BindStores(lua);
}

}  // namespace orvane
