#pragma once

#include <string>

#include "engine/script/binding/Binder.h"

namespace orvane::reference {

/// All that the scripts can use, as a Lua file of language-server annotations: the binder's classes in the order of
/// their names, then the looper, the waits and the modules. The binder knows no parameter's name, so each is named
/// after its type.
std::string Annotations(const engine::Binder& binder);

}  // namespace orvane::reference
