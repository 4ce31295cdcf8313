#pragma once

#include <string>
#include <string_view>

#include "engine/device/DeviceObject.h"
#include "platform/sdk/SDKParent.h"

namespace orvane {

/// The base of the Android adapters: what every activity offers, whichever publisher's SDK it carries.
class AndriodSDKParent : public SDKParent {
public:
    enum class GetPhotoType { Camera, Gallery };

    void Init(Text callBackObjectName) override;

    std::string GetLoginPos() override { return Call<std::string>("GetLoginPos"); }
    std::string GetBtnView() override { return Call<std::string>("GetBtnView"); }
    void DoExit() override { Call("exit"); }
    bool IsGamePopExitPanel() override { return Call<bool>("IsGamePopExitPanel"); }

    float GetBatteryLevel() override;
    std::string GetNetworkState() override;
    /// 0 without a network, else the strength reported last.
    float GetSignalStrength() override;
    void OnSignalStrengthsChanged(Text strength) override;
    bool hasSystemFeature(Text feature) override { return Call<bool>("hasSystemFeature", {feature}); }
    std::string callStringMethod(Text className, Text methodName, Text json) override;
    std::string GetTextureByStr(Text name) override { return Call<std::string>("GetTextureByStr", {name}); }

    bool StartLocation() override { return Call<bool>("startLocation"); }
    std::string GetLatitude() override { return Call<std::string>("GetLatitude"); }
    std::string GetLongitude() override { return Call<std::string>("GetLongitude"); }
    std::string GetLocationTime() override { return Call<std::string>("GetLocationTime"); }
    void TakePhoto() override { GetPhoto(GetPhotoType::Camera, false); }
    void OpenGallery() override { GetPhoto(GetPhotoType::Gallery, true); }
    void TakePhotoAndSave() override { GetPhoto(GetPhotoType::Gallery, false); }

    /// Starts the photo activity, which answers with the message "photoResult".
    void GetPhoto(GetPhotoType photoType, bool isCutPicture);
    /// The current activity, kept from its first use on. Throws while there is none.
    engine::DeviceObject& javaObject();
    /// -1 until the device side has reported one.
    int netStrength() const { return netStrength_; }

protected:
    template <class Result = void>
    Result Call(std::string_view method, const engine::DeviceArguments& arguments = {}) {
        return javaObject().Call<Result>(method, arguments);
    }

private:
    engine::DeviceHandle gallerySdk_;
    engine::DeviceHandle javaObject_;
    int netStrength_ = -1;
};

}  // namespace orvane
