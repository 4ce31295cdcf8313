/*
 * Publishes the application shell to Lua: the engine's life cycle and timers, the event bus, game
 * configuration, platform editions, constants and stored preferences. BindShell runs six helpers
 * on one Binder, starting with BindEngine, which registers ITickObject before BindEventBus names
 * it as the base of EventManager. Plain entries pair a script name with a C++ member; a lambda or
 * Pick stands where a default value, an overload or a static function needs adapting. Log text
 * from scripts passes through FormatForScript on its way to the engine.
 */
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
    // Add takes the listener by value and moves it into the event. Remove picks the overload that
    // takes a ScriptFunction, so a script hands over the Lua function itself rather than a
    // LogCallBack.
    lua.Class<LogCallBackEvent>("LogCallBackEvent")
        .Method("Add", [](LogCallBackEvent& self, LogCallBack listener) { self.Add(std::move(listener)); })
        .Method("Remove", Pick<const ScriptFunction&>(&LogCallBackEvent::Remove));

    lua.Class<ITickObject>("ITickObject").Method<&ITickObject::Update>("Update");

    // isValid and isPause are bound as plain properties, without a separate setter.
    lua.Class<Tick>("Tick")
        .Method<&Tick::Update>("Update")
        .Property("isValid", &Tick::isValid)
        .Property("isPause", &Tick::isPause);

    // The three readings cannot be assigned from a script. The startup time is changed by calling
    // SetStartupTime, which keeps the change inside TimeManager's own code.
    lua.Class<TimeManager>("TimeManager")
        .StaticProperty("instance", &TimeManager::instance)
        .ReadOnly("startupTime", &TimeManager::startupTime)
        .ReadOnly("nowMillisecond", &TimeManager::nowMillisecond)
        .ReadOnly("nowSecond", &TimeManager::nowSecond)
        .Method<&TimeManager::SetStartupTime>("SetStartupTime")
        .Method<&TimeManager::GetMillisecondSinceStartup>("GetMillisecondSinceStartup")
        .Method<&TimeManager::GetSecondSinceStartup>("GetSecondSinceStartup")
        .Method<&TimeManager::GetNowMillisecondSince>("GetNowMillisecondSince")
        .Method<&TimeManager::GetNowSecondSince>("GetNowSecondSince")
        .Method<&TimeManager::GetServerDateTime>("GetServerDateTime")
        .Method<&TimeManager::GetDateTime>("GetDateTime");

    // Assigning NeedDebugGameFlow or mTimeScale from a script runs the matching setter, whereas
    // luaStr and playerId are bound without one. DoAfter is overloaded in C++, so a bare member
    // pointer would be ambiguous. Pick names the parameter types, and the int and float versions
    // then share one script name while remaining separate C++ functions.
    lua.Class<Engine>("Engine")
        .StaticProperty("instance", &Engine::instance)
        .StaticProperty("isQuitting", &Engine::isQuitting)
        .StaticProperty("logCallBack", &Engine::logCallBack)
        .StaticProperty("NeedDebugGameFlow", &Engine::NeedDebugGameFlow, &Engine::SetNeedDebugGameFlow)
        .Static("DebugGameFlow",
                [](std::string_view text, const ScriptArguments& arguments) {
                    // The placeholders are filled before the engine sees the text:
                    // DebugGameFlow("{0}-{1}", "a", "b") passes on "a-b", and so does the same
                    // text with one table holding "a" and "b". The string is built on each call,
                    // whatever NeedDebugGameFlow holds, so frequent calls pay for the formatting
                    // regardless of that flag.
                    Engine::DebugGameFlow(FormatForScript(text, arguments));
                })
        .Property("luaStr", &Engine::luaStr)
        .Property("playerId", &Engine::playerId)
        .Property("mTimeScale", &Engine::mTimeScale, &Engine::SetTimeScale)
        .Method<&Engine::StartUp>("StartUp")
        .Method<&Engine::InitGame>("InitGame")
        .Method<&Engine::ReStartGame>("ReStartGame")
        .Method<&Engine::ClearGame>("ClearGame")
        .Method<&Engine::DestroyLua>("DestroyLua")
        .Method("DoAfter", Pick<int, std::function<void()>>(&Engine::DoAfter))
        .Method("DoAfter", Pick<float, std::function<void()>>(&Engine::DoAfter))
        .Method<&Engine::GetLogError>("GetLogError")
        .Method<&Engine::ShowLogPanel>("ShowLogPanel")
        .Method<&Engine::SetQuitCallback>("SetQuitCallback")
        .Method<&Engine::SetPauseCallback>("SetPauseCallback")
        .Method<&Engine::SetFocusCallback>("SetFocusCallback")
        .Method<&Engine::AddPauseDelegate>("AddPauseDelegate")
        .Method<&Engine::AddResumeDelegate>("AddResumeDelegate")
        .Method<&Engine::AddTickObject>("AddTickObject")
        .Method<&Engine::RemoveTickObject>("RemoveTickObject")
        .Method<&Engine::SetPlayerId>("SetPlayerId")
        .Method<&Engine::SetQuality>("SetQuality")
        .Method<&Engine::SetProgressPercent>("SetProgressPercent");
}

void BindEventBus(Binder& lua) {
    // Adding, removing, triggering and dispatching are static, so scripts call them on the class
    // itself. HasEventListener, Init and the queue and weak reference settings belong to an
    // object, which scripts reach through EventManager.instance.
    lua.Class<EventManager, ITickObject>("EventManager")
        .StaticProperty("instance", &EventManager::instance)
        .Static("AddListener",
                [](const EventManager::Context& context, const EventManager::Name& eventName,
                   const EventManager::Name& tag, const ScriptFunction& listener, std::optional<bool> isOnce) {
                    // A script may leave isOnce out, and it then counts as false, so a one-time
                    // listener has to be asked for.
                    return EventManager::AddListener(context, eventName, tag, listener, isOnce.value_or(false));
                })
        .Static<&EventManager::RemoveListener>("RemoveListener")
        .Static<&EventManager::HasListener>("HasListener")
        .Static<&EventManager::Trigger>("Trigger")
        .Static("Dispatch",
                [](EventManager::Context context, EventManager::Name eventName, EventManager::Data data) {
                    // The lambda owns its three arguments and moves them on, which lets Dispatch
                    // take them over without another copy.
                    return EventManager::Dispatch(std::move(context), std::move(eventName), std::move(data));
                })
        .Method<&EventManager::HasEventListener>("HasEventListener")
        .Method<&EventManager::Init>("Init")
        .Property("weakReferenceGCDelay", &EventManager::weakReferenceGCDelay)
        .Property("weakReferenceGCTime", &EventManager::weakReferenceGCTime)
        .Property("LimitQueueProcesing", &EventManager::LimitQueueProcesing)
        .Property("QueueProcessTime", &EventManager::QueueProcessTime);
}

void BindGameConfig(Binder& lua) {
    // LogLevel is nested in Logger in C++ but gets a name of its own in Lua, so scripts write it
    // without the Logger prefix.
    lua.Enum<Logger::LogLevel>("LogLevel");

    // useChineseAsset looks like a member of the object in Lua, but its getter and setter ignore
    // self and call static functions, so setting it through one GameConfig changes it for all of
    // them. Assigning platformData runs SetPlatformData, so it can do more than store the value;
    // webUrl, host and the other properties bound by pointer alone have no such step.
    lua.Class<GameConfig>("GameConfig")
        .Fields()
        .Constant("playerPrefs_useChineseAsset", GameConfig::playerPrefs_useChineseAsset)
        .StaticProperty("instance", &GameConfig::instance)
        .StaticProperty("clientSecret", &GameConfig::clientSecret)
        .Property("platformData", &GameConfig::platformData, &GameConfig::SetPlatformData)
        .Property("platformTagValue", &GameConfig::platformTagValue)
        .Property("webUrl", &GameConfig::webUrl)
        .Property("host", &GameConfig::host)
        .Method<&GameConfig::SetIOSGameCameraData>("SetIOSGameCameraData")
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
        .Method<&GameConfig::SetLogLevel>("SetLogLevel")
        .Method<&GameConfig::SetLuaLog>("SetLuaLog")
        .Method<&GameConfig::SetNativeLog>("SetNativeLog");
}

// Serves records with a default constructor and accessible key and value members. A type that
// lacks one of them fails to compile where this is called.
template <class Record>
void BindKeyAndValue(Binder& lua, std::string_view name) {
    // The template keyword is required because the type returned by Class depends on Record.
    // Without it the compiler would read the angle bracket after Constructor as a comparison.
    lua.Class<Record>(name).template Constructor<>().Property("key", &Record::key).Property("value", &Record::value);
}

void BindEditions(Binder& lua) {
    // The enums are registered ahead of PlatformData, two of whose constructors take a
    // PlatformDataEnum as their first argument.
    lua.Enum<PlatformDataEnum>("PlatformDataEnum");
    lua.Enum<PlatformId>("PlatformId");
    lua.Enum<VersionType>("VersionType");
    lua.Enum<Language>("Language");

    // The three constructors differ in argument count: none, four or six. The six-argument form
    // starts with the same four types and adds two ints. An object made without arguments can be
    // filled in through the properties below, which cover more than the constructors can set.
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

    // A Table rather than a Class, since it offers one static member and scripts create no objects
    // of it.
    lua.Table("PlatformDataAll").StaticProperty("all", &PlatformDataAll::all);
    BindKeyAndValue<PlatformDataOther>(lua, "PlatformDataOther");
    BindKeyAndValue<OtherData>(lua, "OtherData");
}

void BindConstants(Binder& lua) {
    // Constant is given the value itself, while StaticProperty is given an address. UserId, the
    // socket settings and the Lua paths can therefore change while the program runs and still be
    // read correctly by scripts. A value that starts to vary at run time has to move from the
    // first group to the second.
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
    // The Get functions are bound twice because default arguments are not part of a function
    // pointer: the directly bound GetInt needs its full argument list. The one-argument lambda
    // calls GetInt(key) in C++, where the declared default applies, so a script can write
    // GetInt("level") and get that default when C++ would. The Set functions are bound once, in
    // their full form.
    lua.Table("GamePrefs")
        .Constant("prefix", GamePrefs::prefix)
        .Static<&GamePrefs::GetInt>("GetInt")
        .Static("GetInt", [](const std::string& key) { return GamePrefs::GetInt(key); })
        .Static<&GamePrefs::GetFloat>("GetFloat")
        .Static("GetFloat", [](const std::string& key) { return GamePrefs::GetFloat(key); })
        .Static<&GamePrefs::GetString>("GetString")
        .Static("GetString", [](const std::string& key) { return GamePrefs::GetString(key); })
        .Static<&GamePrefs::SetInt>("SetInt")
        .Static<&GamePrefs::SetFloat>("SetFloat")
        .Static<&GamePrefs::SetString>("SetString")
        .Static<&GamePrefs::HasKey>("HasKey")
        .Static<&GamePrefs::DeleteKey>("DeleteKey")
        .Static<&GamePrefs::DeleteKeyEx>("DeleteKeyEx")
        .Static<&GamePrefs::DeleteAll>("DeleteAll")
        .Static<&GamePrefs::Save>("Save");

    // Scripts get the object by calling GetInstance(), unlike Engine and GameConfig, which offer
    // an instance property.
    lua.Class<UserConfig>("UserConfig")
        .Constant("dbPath", UserConfig::dbPath)
        .Static<&UserConfig::GetInstance>("GetInstance")
        .Property("configDic", &UserConfig::configDic)
        .Method<&UserConfig::GetValue>("GetValue")
        .Method<&UserConfig::SetConfig>("SetConfig")
        .Method<&UserConfig::Save>("Save");
}

}  // namespace

// A class that derives from a type registered by another helper belongs after that helper, as
// BindEventBus follows BindEngine.
void BindShell(Binder& lua) {
    BindEngine(lua);
    BindEventBus(lua);
    BindGameConfig(lua);
    BindEditions(lua);
    BindConstants(lua);
    BindStores(lua);
}

}  // namespace orvane
