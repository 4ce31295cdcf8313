#pragma once

#include <memory>
#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/script/ScriptMachine.h"

namespace engine {
class Looper;
}

namespace orvane {

/// Owns the Lua machine for one run of the scripts. Its creation runs "Common/Global.lua" and "Main.lua" and calls
/// `Main`; destroying it, or quitting, calls `DisposeGame` and `OnApplicationQuit` and disposes the machine. A script
/// may bring that about itself. There is one host at a time: a new one first tears the old one down. Main thread only.
class LuaClientOVN final : public engine::Component {
public:
    /// The live host, or null.
    static LuaClientOVN* Instance() { return instance_; }

    /// Calls the script function with a global name or a dotted path, in protected mode. It always gets nine arguments,
    /// nil for those left out. Nothing happens while there is no host, or no such function.
    template <class... Arguments>
    static void CallLuaFunction(std::string_view funcName, const Arguments&... arguments) {
        static_assert(sizeof...(arguments) <= kArgumentCount);
        if (!instance_) return;
        instance_->luaState_->Call(funcName, arguments..., engine::ScriptNils{kArgumentCount - sizeof...(arguments)});
    }

    /// Only of the live host.
    engine::ScriptMachine& luaState() const { return *luaState_; }

    ~LuaClientOVN() override;

private:
    static constexpr std::size_t kArgumentCount = 9;

    void OnCreate() override;
    void OnDestroy() override { TearDown(); }
    void OnQuit() override { TearDown(); }

    void OpenLibs();
    void StartMain();
    void CallMain();
    void TearDown();

    static inline LuaClientOVN* instance_ = nullptr;

    std::unique_ptr<engine::ScriptMachine> luaState_;
    engine::Ref<engine::Looper> loop_;
    engine::Connection levelLoaded_;
    bool tearingDown_ = false;
};

}  // namespace orvane
