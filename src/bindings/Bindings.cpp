#include "bindings/Bindings.h"

namespace orvane {

void BindAll(engine::Binder& lua) {
    BindAssets(lua);
    BindAudio(lua);
    BindContent(lua);
    BindCore(lua);
    BindDownloads(lua);
    BindFiles(lua);
    BindGraphics(lua);
    BindMath(lua);
    BindPhysics(lua);
    BindRender(lua);
    BindShell(lua);
    BindToolbox(lua);
}

}  // namespace orvane
