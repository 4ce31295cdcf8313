/*
 * Compares the Lua annotations generated from the engine's bindings with the stored copy, and
 * checks that they compile and describe types correctly.
 */
#include "engine/core/Files.h"
#include "reference/Annotations.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

class Reference : public ScriptTest {
protected:
    const std::string text_ = reference::Annotations(engine::Binder::Instance());
};

TEST_F(Reference, IsUpToDate) {
    // A plain comparison keeps both long texts out of the failure message, which shows the command
    // to run instead.
    EXPECT_TRUE(engine::ReadFile("orvane.d.lua") == text_)
        << "docs/orvane.d.lua is stale; run: cmake --build build/release --target refresh-reference";
}

TEST_F(Reference, IsLuaWithValidTypes) {
    EXPECT_NO_THROW(Machine().Compile(text_, "reference"));
    // These pairs would mean an optional mark that is doubled or stuck inside a larger type.
    for (const char* invalid : {"??", "?[", "?>", "?,"}) EXPECT_EQ(text_.find(invalid), std::string::npos) << invalid;
    EXPECT_NE(text_.find("---@param sceneObject? SceneObject\n---@param flag? boolean\n"
                         "function SceneObject:SetParent(sceneObject, flag) end\n"),
              std::string::npos);
    EXPECT_NE(text_.find("---@return boolean\n---@return number\nfunction MapTerrain.Raycast("), std::string::npos);
    // A constant is of its value's type, not of the class that holds it.
    EXPECT_NE(text_.find("---@field HOUR integer constant\n---@field beginDateTime DateTime constant\n"),
              std::string::npos);
}

}  // namespace
}  // namespace orvane::test
