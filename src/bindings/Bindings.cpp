#include "bindings/Bindings.h"

namespace orvane {

void BindAll(engine::Binder& lua) {
    BindAudio(lua);
    BindContent(lua);
    BindCore(lua);
    BindFiles(lua);
    BindMath(lua);
    BindPhysics(lua);
}

}  // namespace orvane
