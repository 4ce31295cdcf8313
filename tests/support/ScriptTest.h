#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/script/ScriptMachine.h"
#include "support/EngineTest.h"

namespace orvane::test {

/// An engine in which a Lua host runs, with every binding, on an object "Scripts" that outlives level loads. So the
/// looper steps with the frames, and `CallLuaFunction` reaches what a test defines. Scripts come from `AddScript`;
/// "Common/Global.lua" is empty and "Main.lua" defines an empty `Main`, until a test replaces them.
class ScriptTest : public EngineTest {
protected:
    explicit ScriptTest(engine::PlatformKind platform = engine::PlatformKind::Android);

    /// The live host's machine; throws when there is none.
    static engine::ScriptMachine& Machine();

    /// Runs Lua statements. An error ends the test, with its text and traceback.
    static void Run(std::string_view source);

    /// The value of a Lua expression: `EXPECT_EQ(Eval<int>("#Bag.items"), 3)`. An error or a wrong type ends the test.
    template <class T>
    static T Eval(std::string_view expression) {
        std::optional<T> value = Compile("return " + std::string(expression)).template CallFor<T>();
        if (!value) Abandon(expression);
        return *std::move(value);
    }

    /// The text of the error that Lua statements raise; empty when they raise none.
    static std::string ErrorOf(std::string_view source);

    template <class T>
    static void SetGlobal(std::string_view name, const T& value) {
        Machine().SetGlobal(name, value);
    }

    /// Adds or replaces a file for `require` and for the next host: `AddScript("UI/Bag.lua", source)`.
    void AddScript(std::string fileName, std::string source);

    /// Tears the host down, which disposes every script function; and starts a fresh one.
    static void StopScripts();
    static void StartScripts();

private:
    class Loader;

    static engine::ScriptFunction Compile(std::string_view source);
    [[noreturn]] static void Abandon(std::string_view source);

    std::shared_ptr<Loader> loader_;
};

}  // namespace orvane::test
