/*
 * Finds script functions in one map by name; calling or removing an unknown name does nothing.
 */
#include "app/scripting/LuaBehaviour.h"

#include <utility>

#include "engine/script/ScriptLog.h"

namespace orvane {

void LuaBehaviour::RegisterDelegate(std::string name, engine::ScriptFunction function) {
    // A new name gets an empty function here, which tests false just as a disposed one does, so
    // both are filled below.
    engine::ScriptFunction& stored = callers_[std::move(name)];
    if (stored) return engine::ScriptLog::Warning("LuaBehaviour:RegisterDelegate - Don't add the same delegate twice.");
    stored = std::move(function);
}

void LuaBehaviour::RemoveDelegate(std::string_view name) {
    if (const auto found = callers_.find(name); found != callers_.end()) callers_.erase(found);
}

void LuaBehaviour::_CallDelegate(std::string_view name, const engine::ScriptValue& p1,
                                 const engine::ScriptValue& p2) const {
    const auto found = callers_.find(name);
    if (found == callers_.end()) return;
    // The function may remove its own entry while it runs, so the call goes through a copy and not
    // through the map.
    const engine::ScriptFunction function = found->second;
    if (p1.IsNil()) {
        function.Call();
    } else if (p2.IsNil()) {
        function.Call(p1);
    } else {
        function.Call(p1, p2);
    }
}

}  // namespace orvane
