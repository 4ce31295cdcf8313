#include "bindings/Bindings.h"

namespace orvane {

void BindAll(engine::Binder& lua) {
    BindAudio(lua);
    BindContent(lua);
    BindCore(lua);
    BindFiles(lua);
    BindGraphics(lua);
    BindMath(lua);
    BindPhysics(lua);
    BindRender(lua);
}

}  // namespace orvane
