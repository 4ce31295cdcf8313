#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/script/ScriptLoader.h"

namespace orvane {

/// Reads the scripts from the Lua source store of `Resourcer`. Main thread only.
class LuaLoadFileOVN : public engine::ScriptLoader {
public:
    /// The loader of every host made from now on; made on first use.
    static const std::shared_ptr<LuaLoadFileOVN>& Instance();
    static void SetInstance(std::shared_ptr<LuaLoadFileOVN> loader);

    std::optional<std::string> ReadFile(const std::string& fileName) override;
};

}  // namespace orvane
