#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Text.h"

namespace orvane {

/// A character: it merges named parts into one skinned mesh on a skeleton, and plays animations whose clips are loaded
/// on demand and shared by all characters of a type. Main thread only.
///
/// Each state of its controller is named after an animation, and has a placeholder clip of that name.
class Avtar final : public engine::Component {
public:
    using Clips = engine::TextMap<engine::Ref<engine::AnimationClip>>;

    ~Avtar() override { ReleaseType(); }  // one that was never active gets no `OnDestroy`

    /// From the shared cache, or loaded into it; none when it cannot be had.
    static engine::Ref<engine::AnimationClip> GetAnimation(std::string_view type, std::string_view animName,
                                                           std::string_view animDir);
    /// Count the users of a type's clips. Each character counts as one of its own type.
    static void RetainAnimation(std::string_view type, int num);
    static void ReleaseAnimation(std::string_view type, int num);
    static int GetAnimationCount(std::string_view type);
    /// Unloads the clips of every type whose count is 0 or less.
    static void Clear();
    /// Unloads the clips of a type, whatever its count.
    static void Clear(std::string_view type);
    static void Clear(Clips& clips);

    /// Gives an active renderer's object a box collider that fits it, unless it has one or the renderer has no size.
    /// Answers whether it is active and has one now.
    static bool InitBoxCollider(engine::Renderer& renderer);

    /// The object that gets the merged renderer. Bones are looked for by name among it and its present descendants.
    void SetSkeleton(engine::SceneObject& skeleton);
    /// Replaces or adds a part, which comes last then. Throws, changing nothing, when the template has no skinned mesh.
    /// The part shares the template's mesh and materials, which must stay loaded while it is worn.
    void ChangeSkinnedMesh(std::string_view name, engine::SceneObject& prefab, bool generate);
    void RemoveSkinMeshInfo(std::string_view name, bool generate);
    /// Rebuilds the merged renderer, unless there is no part. Of several parts, each has one material and sub-mesh.
    void Generate();
    /// Holds until the next rebuild, which takes the quality of the last part added.
    void SetBoneQuality(engine::SkinQuality quality);

    /// Gives the animator an override controller, unless it has one. `type` names the folder of the clips.
    void SetAnimation(engine::Animator& animator, std::string type, std::string animDir);
    /// Plays from the start; an inactive character does so when it is enabled. Answers false when there is no such
    /// clip. The last name that failed is refused without another look.
    bool PlayAnimation(const std::string& name);
    /// Makes the next play of every animation, or of one, put its clip into the controller again.
    void ClearCachedAnim() { cachedClipNameList_.clear(); }
    void ClearSpecialCachedAnim(std::string_view name) { std::erase(cachedClipNameList_, name); }
    /// Plays the state that is fading in, if its clip is not in the controller yet. Always answers false.
    bool CheckNowPlayNullAnim();

    std::string GetDebugInfo() const;

    /// Called each time the component is enabled.
    std::function<void()> onEnable;

private:
    struct SkinMeshInfo {
        std::string skinMeshName;
        std::vector<engine::Ref<engine::Material>> materials;
        engine::Ref<engine::Mesh> mesh;
        std::vector<std::string> bonesName;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void AddBoneTo(std::vector<engine::Ref<engine::SceneObject>>& bones, const SkinMeshInfo& part) const;
    engine::Ref<engine::SceneObject> FindBone(const std::string& name) const;
    void ReleaseType();
    bool HasClip(std::string_view name) const;
    bool PutClip(const std::string& name);
    void PlayIfPlaceholder(const std::optional<engine::Animator::StateInfo>& state);
    void Resume();

    engine::Ref<engine::SceneObject> skeleton_;
    std::vector<engine::Ref<engine::SceneObject>> allChildTs_;
    std::vector<SkinMeshInfo> skmrInfos_;
    engine::SkinQuality skinQuality_ = engine::SkinQuality::Auto;
    engine::Ref<engine::Mesh> combined_;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::OverrideController> controller_;
    std::optional<std::string> type_;
    std::string animDir_;
    std::vector<std::string> cachedClipNameList_;

    std::optional<std::string> currActName_;
    double startPlayTime_ = 0;
    float currActLength_ = 0;
    bool currActLoop_ = false;
    std::optional<std::string> errorActName_;
    std::optional<std::string> lastAnimationName_;  ///< asked for while inactive
};

}  // namespace orvane
