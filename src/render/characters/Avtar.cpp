/*
 * Dresses a skeleton in merged parts and drives an animator whose clips are fetched when first
 * needed. Parts collect in `skmrInfos_` until `Generate` turns them into one renderer, for which
 * `SetSkeleton` must have been called. `SetAnimation` must likewise precede `PlayAnimation`, which
 * gets clips through `GetAnimation` from a static table of clips and user counts per type and puts
 * them into the override controller. `OnLateFrame` catches states that the animator entered by
 * itself with a placeholder clip, and `OnEnable` resumes or starts what was asked for.
 */
#include "render/characters/Avtar.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/core/frame/Clock.h"
#include "engine/physics/BoxCollider.h"

namespace orvane {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Clock;
using engine::Format;
using engine::Inactive;
using engine::Mesh;
using engine::OverrideController;
using engine::Ref;
using engine::SceneObject;
using engine::SkinnedMeshRenderer;

struct CharacterType {
    Avtar::Clips clips;
    int count = 0;
};

engine::TextMap<CharacterType>& Types() {
    static engine::TextMap<CharacterType> types;
    return types;
}

void AddToCount(std::string_view type, double change) {
    int& count = Types()[std::string(type)].count;
    // The sum is formed in double, so it cannot overflow before it is saturated. The count may go
    // below 0.
    count = engine::SaturateToInt(count + change);
}

std::string DescribeState(const std::optional<Animator::StateInfo>& state) {
    return state && state->clip ? Format("\tstate: {0} weight:{1}\n", state->clip->Name(), state->weight) : "";
}

}  // namespace

Ref<AnimationClip> Avtar::GetAnimation(std::string_view type, std::string_view animName, std::string_view animDir) {
    Clips& clips = Types()[std::string(type)].clips;
    // The key is type and name alone, so a cached clip is returned whatever `animDir` says. An
    // empty entry counts as missing, and a failed load is not stored, so the next call tries
    // again.
    if (const auto cached = clips.find(animName); cached != clips.end() && cached->second) return cached->second;
    Ref<AnimationClip> clip = Resourcer::GetAnim(type, animName, animDir);
    if (clip) clips[std::string(animName)] = clip;
    return clip;
}

void Avtar::RetainAnimation(std::string_view type, int num) {
    AddToCount(type, num);
}

void Avtar::ReleaseAnimation(std::string_view type, int num) {
    // Converted before negating, because the negative of the smallest int does not fit an int.
    AddToCount(type, -static_cast<double>(num));
}

int Avtar::GetAnimationCount(std::string_view type) {
    // A lookup with `find` keeps a mere question from creating an entry for the type.
    const auto found = Types().find(type);
    return found == Types().end() ? 0 : found->second.count;
}

void Avtar::Clear() {
    for (auto& [name, type] : Types()) {
        if (type.count <= 0) Clear(type.clips);
    }
}

void Avtar::Clear(std::string_view type) {
    if (const auto found = Types().find(type); found != Types().end()) Clear(found->second.clips);
}

void Avtar::Clear(Clips& clips) {
    // The map is emptied before the first clip is unloaded, so the cache no longer offers clips
    // that are on their way out.
    for (const auto& [name, clip] : std::exchange(clips, {})) {
        if (clip) clip->Unload();
    }
}

bool Avtar::InitBoxCollider(engine::Renderer& renderer) {
    SceneObject& object = renderer.Owner();
    if (!object.IsActive()) return false;
    if (object.Get<engine::BoxCollider>()) return true;
    if (renderer.WorldBounds().size == engine::Vector3()) return false;

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // The collider's centre and size are in the object's own space, so world bounds have to be
    // transformed back into it; a skinned renderer already has local ones.
    const engine::Bounds fit =
        skinned ? skinned->LocalBounds() : renderer.WorldBounds().Transformed(object.WorldToLocal());
    const Ref<engine::BoxCollider> box = object.Add<engine::BoxCollider>();
    box->center = fit.center;
    box->size = fit.size;
    return true;
}

void Avtar::SetSkeleton(SceneObject& skeleton) {
    if (skeleton_.Get() != &skeleton) combined_ = {};  // the old skeleton goes on showing it
    skeleton_ = skeleton;
    // A snapshot: objects attached to the skeleton later are not found as bones until this is
    // called again.
    const std::vector<SceneObject*> hierarchy = skeleton.Hierarchy(Inactive::Include);
    allChildTs_.assign(hierarchy.begin(), hierarchy.end());
}

void Avtar::ChangeSkinnedMesh(std::string_view name, SceneObject& prefab, bool generate) {
    const auto* renderer = prefab.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (!renderer || !renderer->sharedMesh) {
        throw std::invalid_argument(Format("'{0}' has no skinned mesh", prefab.Name()));
    }
    SkinMeshInfo part{std::string(name), renderer->SharedMaterials(), renderer->sharedMesh};
    // A missing bone still gets an empty name, so the names after it keep their positions, which
    // are the mesh's bone indices.
    for (const Ref<SceneObject>& bone : renderer->bones) part.bonesName.push_back(bone ? bone->Name() : "");

    // Removed without a rebuild, since the new part is not in the list yet. This also keeps each
    // part name unique.
    RemoveSkinMeshInfo(name, false);
    skmrInfos_.push_back(std::move(part));
    skinQuality_ = renderer->quality;
    if (generate) Generate();
}

void Avtar::RemoveSkinMeshInfo(std::string_view name, bool generate) {
    const auto part = std::ranges::find(skmrInfos_, name, &SkinMeshInfo::skinMeshName);
    if (part == skmrInfos_.end()) return;
    skmrInfos_.erase(part);
    if (generate) Generate();
}

void Avtar::Generate() {
    if (skmrInfos_.empty()) return;
    if (!skeleton_) throw std::logic_error("the character has no skeleton");

    std::vector<Ref<Mesh>> meshes;
    std::vector<Ref<engine::Material>> materials;
    std::vector<Ref<SceneObject>> bones;
    // A copy, since a missing bone's log line may reach a script that changes the parts.
    for (const std::vector<SkinMeshInfo> parts = skmrInfos_; const SkinMeshInfo& part : parts) {
        meshes.push_back(part.mesh);
        materials.insert(materials.end(), part.materials.begin(), part.materials.end());
        AddBoneTo(bones, part);
    }
    // Only a merged mesh is this character's to unload. With a single part `combined_` stays
    // empty, and the renderer shows the template's own mesh.
    const Ref<Mesh> last = std::exchange(combined_, meshes.size() > 1 ? engine::CombineSkinned(meshes) : nullptr);
    if (last) last->Unload();

    const Ref<SkinnedMeshRenderer> renderer = skeleton_->GetOrAdd<SkinnedMeshRenderer>();
    renderer->updateWhenOffscreen = true;
    renderer->SetSharedMaterials(std::move(materials));
    renderer->bones = std::move(bones);
    renderer->sharedMesh = combined_ ? combined_ : meshes.front();
    renderer->quality = skinQuality_;
}

void Avtar::SetBoneQuality(engine::SkinQuality quality) {
    if (auto* renderer = skeleton_ ? skeleton_->Get<SkinnedMeshRenderer>() : nullptr) renderer->quality = quality;
}

void Avtar::SetAnimation(Animator& animator, std::string type, std::string animDir) {
    ReleaseType();
    // The type has to be counted before the next line moves the string away.
    RetainAnimation(type, 1);
    type_ = std::move(type);
    animDir_ = std::move(animDir);
    // The folder or controller may be new, so every clip must be put into the controller again
    // before it plays.
    ClearCachedAnim();

    animator_ = animator;
    controller_ = animator.Controller().As<OverrideController>();
    if (controller_) return;
    controller_ = engine::MakeAsset<OverrideController>(animator.Controller().Get());
    animator.SetController(controller_);
}

bool Avtar::PlayAnimation(const std::string& name) {
    if (name == errorActName_) return false;
    if (!animator_ || !controller_) throw std::logic_error("the character has no animator");
    if (!HasClip(name) && !PutClip(name)) {
        errorActName_ = name;
        return false;
    }
    if (!Owner().IsActive()) {
        lastAnimationName_ = name;
        // Forgetting the current animation keeps `OnEnable` from resuming the old one before it
        // plays the waiting one.
        currActName_.reset();
        return true;
    }
    lastAnimationName_.reset();
    animator_->Play(name, 0);
    // A step of no time makes the animator take up the new state, so the length and loop flag read
    // next belong to it.
    animator_->Update(0);
    const Animator::StateInfo state = animator_->CurrentState(0).value_or(Animator::StateInfo());
    currActLength_ = state.length;
    currActLoop_ = state.loops;
    currActName_ = name;
    startPlayTime_ = Clock::Time();
    return true;
}

bool Avtar::CheckNowPlayNullAnim() {
    if (animator_) PlayIfPlaceholder(animator_->NextState(0));
    return false;
}

std::string Avtar::GetDebugInfo() const {
    std::string text =
        Format("name:{0}, actLen:{1} actLoop:{2}, starTime:{3} type:{4} dir:{5}\n", currActName_.value_or(""),
               currActLength_, currActLoop_, static_cast<float>(startPlayTime_), type_.value_or(""), animDir_);
    if (!animator_) return text;
    text += Format("animator: {0} {1}\n", animator_->Name(), animator_->LayerCount());
    for (int layer = 0; layer < animator_->LayerCount(); ++layer) {
        text += DescribeState(animator_->CurrentState(layer)) + DescribeState(animator_->NextState(layer));
    }
    return text;
}

void Avtar::OnEnable() {
    if (const auto call = onEnable) call();  // a copy, which the call cannot take away
    if (animator_ && currActName_) Resume();
    // The name is copied, because `PlayAnimation` takes a reference and resets
    // `lastAnimationName_` while still using it.
    if (const auto waiting = lastAnimationName_) PlayAnimation(*waiting);
}

void Avtar::OnLateFrame() {
    if (!animator_ || !animator_->Controller().As<OverrideController>()) return;
    if (const auto next = animator_->NextState(0)) return PlayIfPlaceholder(next);
    const auto current = animator_->CurrentState(0);
    // A current state other than the one last played means that the animator moved on by itself,
    // perhaps into a state whose clip has not been loaded.
    if (currActName_ && current && current->name != currActName_) PlayIfPlaceholder(current);
}

void Avtar::OnDestroy() {
    ReleaseType();
    skmrInfos_.clear();
    allChildTs_.clear();
    skeleton_ = {};
    animator_ = {};
    onEnable = nullptr;
    lastAnimationName_.reset();
}

void Avtar::AddBoneTo(std::vector<Ref<SceneObject>>& bones, const SkinMeshInfo& part) const {
    // Each part fills exactly its own slots, so that the bones of the later parts keep their indices.
    const std::size_t end = bones.size() + (part.mesh ? part.mesh->Skinning().bindPoses.size() : 0);
    for (const std::string& name : part.bonesName) bones.push_back(FindBone(name));
    // With 10 bones so far and a mesh of 4 bind poses, the end is 14: three names leave one slot
    // for the skeleton, and six names lose their last two.
    bones.resize(end, skeleton_);
}

Ref<SceneObject> Avtar::FindBone(const std::string& name) const {
    // When several objects share a name, the first in hierarchy order wins.
    const auto found =
        std::ranges::find_if(allChildTs_, [&](const Ref<SceneObject>& each) { return each && each->Name() == name; });
    if (found != allChildTs_.end()) return *found;
    engine::Log::Plain("no find :{0}", name);
    return skeleton_;
}

void Avtar::ReleaseType() {
    // Emptying `type_` in the same step makes a repeated call do nothing, so `OnDestroy` and the
    // destructor together lower the count once.
    if (const auto type = std::exchange(type_, std::nullopt)) ReleaseAnimation(*type, 1);
}

bool Avtar::HasClip(std::string_view name) const {
    return std::ranges::find(cachedClipNameList_, name) != cachedClipNameList_.end();
}

bool Avtar::PutClip(const std::string& name) {
    const Ref<AnimationClip> clip = GetAnimation(type_.value_or(""), name, animDir_);
    if (!clip) return false;
    controller_->SetOverride(name, clip);
    cachedClipNameList_.push_back(name);
    return true;
}

void Avtar::PlayIfPlaceholder(const std::optional<Animator::StateInfo>& state) {
    // A clip whose name was never put into the controller is taken for a placeholder; playing that
    // name loads the real clip and starts it from the beginning.
    if (state && state->clip && !HasClip(state->clip->Name())) PlayAnimation(state->clip->Name());
}

void Avtar::Resume() {
    // A length of 0 must restart, as it would otherwise be the divisor below.
    const bool restarts = currActLoop_ || currActLength_ == 0;
    const auto played = static_cast<float>(Clock::Time() - startPlayTime_);
    // A clip of 2 seconds started 0.5 seconds ago resumes at 0.25; after 3 seconds it is clamped
    // to 1, its end.
    animator_->Play(*currActName_, std::nullopt, restarts ? 0 : engine::Clamp01(played / currActLength_));
    animator_->Update(0);
}

}  // namespace orvane
