#pragma once

#include <optional>
#include <string>

#include "engine/core/Platform.h"

namespace orvane {

/// Constants that the scripts read, and three values that they may leave here for each other.
struct AppConst {
    static constexpr bool DebugMode = true;
    static constexpr bool ExampleMode = false;
    static constexpr bool UpdateMode = false;
    static constexpr bool AutoWrapMode = true;
    static constexpr bool UsePbc = true;
    static constexpr bool UseLpeg = true;
    static constexpr bool UsePbLua = true;
    static constexpr bool UseCJson = true;
    static constexpr bool UseSproto = true;
    static constexpr bool LuaEncode = false;
    static constexpr int TimerInterval = 1;
    static constexpr int GameFrameRate = 30;
    static constexpr char AppName[] = "OVN";
    static constexpr char AppPrefix[] = "OVN_";
    static constexpr char WebUrl[] = "http://localhost:6688/";

    static inline std::optional<std::string> UserId;
    static inline int SocketPort = 0;
    static inline std::optional<std::string> SocketAddress;

    /// Where an editor project keeps the sources of the script bindings, and the generated ones among them.
    static std::string LuaBasePath() { return engine::Platform::AppFolder() + "/Bindings/"; }
    static std::string LuaWrapPath() { return LuaBasePath() + "LuaWrap/"; }
};

/// The names of resource groups.
struct ResConfig {
    static constexpr char DLL[] = "DLL";
    static constexpr char GUI[] = "GUI";
    static constexpr char CONFIG[] = "CONFIG";
    static constexpr char LUA[] = "Lua";
    static constexpr char HERO[] = "HERO";
};

/// The names of the scripts' modules.
struct ModuleName {
    static constexpr char MAIN[] = "main";
    static constexpr char LOGIN[] = "login";
};

}  // namespace orvane
