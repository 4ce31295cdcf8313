#include "app/LuaLoadFileOVN.h"

#include <utility>

#include "engine/content/AssetKind.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

namespace orvane {
namespace {

std::shared_ptr<LuaLoadFileOVN>& Stored() {
    static std::shared_ptr<LuaLoadFileOVN> loader;
    return loader;
}

}  // namespace

const std::shared_ptr<LuaLoadFileOVN>& LuaLoadFileOVN::Instance() {
    if (!Stored()) Stored() = std::make_shared<LuaLoadFileOVN>();
    return Stored();
}

void LuaLoadFileOVN::SetInstance(std::shared_ptr<LuaLoadFileOVN> loader) {
    Stored() = std::move(loader);
}

std::optional<std::string> LuaLoadFileOVN::ReadFile(const std::string& fileName) {
    const auto script = engine::Resources::Load(engine::AssetPathOf("Lua/" + fileName)).As<engine::TextAsset>();
    return script ? std::optional(script->Bytes()) : std::nullopt;
}

}  // namespace orvane
