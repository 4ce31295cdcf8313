/*
 * Chooses an adapter in two steps, by the edition and then, for an edition that the first step
 * does not name, by the running platform. The adapter becomes a component of the object passed in.
 */
#include "platform/sdk/SDKFactory.h"

#include "engine/core/Platform.h"
#include "platform/sdk/ChannelAdapters.h"

namespace orvane {

engine::Ref<SDKParent> SDKFactory::CreateSDKHelp(PlatformDataEnum platForm, engine::SceneObject& object) {
    switch (platForm) {
        // `SDKHelper` also passes `dorvTest` when there is no configuration, so that case ends
        // here on every platform and does not reach the second switch.
        case PlatformDataEnum::dorvTest:
        case PlatformDataEnum::AndroidFullPackage:
        case PlatformDataEnum::Government: return object.Add<DEZUAndSDKHelper>();
        case PlatformDataEnum::IOSRelease_1P: return object.Add<VNZWIOSHelper>();
        default: break;
    }
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::Android: return object.Add<AndriodSDKParent>();
        case engine::PlatformKind::Ios: return object.Add<IOSSDKParent>();
        default: return object.Add<DorvSDKHelper>();
    }
}

}  // namespace orvane
