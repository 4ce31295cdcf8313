/*
 * Keeps one shared script loader, which can be replaced, and reads scripts from the directory that
 * `AssetConst` gives for Lua.
 */
#include "app/scripting/LuaLoadFileOVN.h"

#include <utility>

#include "assets/AssetConst.h"
#include "assets/Resourcer.h"

namespace orvane {
namespace {

std::shared_ptr<LuaLoadFileOVN>& Stored() {
    static std::shared_ptr<LuaLoadFileOVN> loader;
    return loader;
}

}  // namespace

const std::shared_ptr<LuaLoadFileOVN>& LuaLoadFileOVN::Instance() {
    // Also true after `SetInstance` was given null, so the next use makes a default loader again.
    if (!Stored()) Stored() = std::make_shared<LuaLoadFileOVN>();
    return Stored();
}

void LuaLoadFileOVN::SetInstance(std::shared_ptr<LuaLoadFileOVN> loader) {
    Stored() = std::move(loader);
}

std::optional<std::string> LuaLoadFileOVN::ReadFile(const std::string& fileName) {
    return Resourcer::GetLua(AssetConst::GetAssetDir(AssetType::lua), fileName);
}

}  // namespace orvane
