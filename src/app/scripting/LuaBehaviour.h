#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Text.h"
#include "engine/script/ScriptFunction.h"

namespace orvane {

/// Holds script functions by name, for a derived component to call when something happens to its object. They are
/// dropped with the component. Main thread only.
class LuaBehaviour : public engine::Component {
public:
    /// A name that is taken keeps its function, with a warning; one left over from an earlier run of the scripts does
    /// not count.
    void RegisterDelegate(std::string name, engine::ScriptFunction function);
    /// The function may be running.
    void RemoveDelegate(std::string_view name);

    /// Calls the function of that name, if there is one, with the arguments before the first nil.
    void _CallDelegate(std::string_view name, const engine::ScriptValue& p1 = {},
                       const engine::ScriptValue& p2 = {}) const;

protected:
    void OnDestroy() override { callers_.clear(); }

private:
    engine::TextMap<engine::ScriptFunction> callers_;
};

}  // namespace orvane
