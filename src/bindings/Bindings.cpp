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
    BindSceneRoot(lua);
    BindShell(lua);
    BindToolbox(lua);
    BindUpdate(lua);
}

}  // namespace orvane
