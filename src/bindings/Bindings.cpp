#include "bindings/Bindings.h"

namespace orvane {

void BindAll(engine::Binder& lua) {
    BindContent(lua);
    BindCore(lua);
    BindMath(lua);
}

}  // namespace orvane
