#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/objects/Ref.h"
#include "update/UpdateReports.h"
#include "update/VersionMgr.h"

namespace engine {
class Download;
}

namespace orvane {

class AssetMgr;
class LoadingPanel;

/// The face of the update: starts `VersionMgr`, shows its states and progress on the loading screen, and asks the
/// player its questions. It steps the update and the asset services for the whole run, and lends its two dialogs to
/// the rest of the framework and to the scripts. Main thread only.
class AssetsBehaviour {
public:
    using Action = std::function<void()>;

    /// Chooses this build's line of the store list.
    static inline std::string channelId = "99999";
    /// The panel depths of the update's dialogs, and of all others.
    static inline int alertDepth = 220;
    static inline int alertDepth2 = 81;

    static AssetsBehaviour& instance();

    /// Starts the road, which ends in `Engine::StartUp`. Without `useUpdate` assets come from the built-in resources.
    void Init(bool useUpdate);
    void Step();
    /// Looks for new content during play, behind the loading screen. Without any it calls back; with some, the player
    /// is told to start the app again.
    void RecheckUpdate(Action callback);
    void DestroyLoadPanel();

    /// A dialog with an OK button and a close button, in place of the open one. An unusable template is logged.
    static void Alert(const std::string& title, const std::string& msg, Action onOk, bool isupdate);
    /// An alert for content with which the game cannot start; its button quits.
    static void AlertAndQuit(const std::string& msg, std::string_view titleKey = "AssetsBehaviour/desc_1");
    /// A dialog with two texts, and OK and cancel.
    static void Confirm(const std::string& title, const std::string& msg, const std::string& msg2, Action onOk,
                        Action onCancel, bool isupdate, const std::optional<std::string>& okText = std::nullopt,
                        const std::optional<std::string>& cancelText = std::nullopt);
    static void CloseConfirm();

    static VersionMgr& GetVersionMgr() { return VersionMgr::instance(); }
    /// The display version of the installed content; "--" before `Init`.
    std::string GetClientVersion() const;

    /// Takes the state texts of the first-run reset and of the preload from the fourth and fifth of the device's tips,
    /// which "_" separates.
    void SetTips(std::string_view tips);
    /// On iOS, asks the device side for them.
    void GetTipsMsg();

    // What the scripts may read of the road.
    LoadingPanel* loadPanel() const { return loadPanel_.Get(); }
    /// From `Init` on; null before.
    VersionMgr* vm() const;
    AssetMgr* am() const;
    UpdateState currentState() const { return currentState_; }
    bool useUpdate() const { return useUpdate_; }
    /// The unit in which sizes are shown, what a size is divided by for it, and the number's format: "", "F2" or "F1".
    std::string_view totalDes() const { return unit_.name; }
    float unit() const { return unit_.divisor; }
    std::string_view unitDes() const { return unit_.description; }
    /// The text of the state, which the loading screen shows.
    const std::string& state() const { return stateText_; }
    bool reUpdate() const { return reUpdate_; }
    const Action& reCheckCB() const { return reCheckCB_; }
    int reClearFlg() const { return reClearFlg_; }
    /// The request for the store's links, while it is pending.
    const std::shared_ptr<engine::Download>& storeList() const { return storeList_; }
    /// The state texts of the first-run reset and of the preload.
    std::string msg4() const;
    std::string msg5() const;
    const UpdateReports& reports() const { return reports_; }

private:
    /// How a number of bytes is shown.
    struct SizeUnit {
        static SizeUnit For(std::int64_t bytes);
        std::string Number(std::int64_t bytes) const;

        std::string_view name = "KB";
        float divisor = 1024;
        std::string_view format = "{0}";
        std::string_view description;  ///< `format` as the scripts know it
    };

    AssetsBehaviour() = default;

    void StartUpdate();
    void StartRoad(bool useUpdate, VersionMgr::CheckHandler checked);
    void ShowLoadPanel();

    // The callbacks of the update manager.
    void State(UpdateState state);
    void Progerss(int current, int total);
    void CheckedUpdate(bool hasUpdate);
    void RecheckedUpdateComplete(bool hasUpdate);
    void AppUpdate();
    void Error(ErrorType kind, const std::string& text);
    void Complete();

    std::optional<std::string> StateText(UpdateState state) const;
    void ShowBytes(std::int64_t done);
    void ShowCount(int current, int total);
    void AskAboutSize();
    void UpdateSources();
    void HandleStoreList();
    void ClearGame();
    void ReStartGame();

    bool initialized_ = false;
    bool useUpdate_ = true;
    engine::Ref<LoadingPanel> loadPanel_;
    UpdateState currentState_ = UpdateState::none;
    std::string stateText_;
    SizeUnit unit_;
    UpdateReports reports_;
    /// The device's texts for the first-run reset and the preload, in place of the table's.
    std::optional<std::string> msg4_;
    std::optional<std::string> msg5_;

    /// Stays set after a re-check, until a clear-and-restart.
    bool reUpdate_ = false;
    Action reCheckCB_;
    int reClearFlg_ = 0;  ///< the frames left of a clear-and-restart
    std::shared_ptr<engine::Download> storeList_;
};

}  // namespace orvane
