/*
 * Makes the animation classes and the character class known to the scripts. BindAnimation is the
 * entry; it registers playback first and characters second. Most members are bound directly by
 * pointer, while lambdas stand where a call has several forms or arguments that a script may leave
 * out. The one special case is a clip table that has to be emptied in the script's own memory,
 * which takes a conversion of its own and raw work on the Lua stack.
 */
#include "bindings/Bindings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/script/binding/Binder.h"
#include "render/characters/Avtar.h"

namespace orvane {
namespace {

/// A script's table of clips, which `Avtar.Clear` must empty in place: an ordinary map crosses as a copy. Good until
/// the bound function returns.
struct ClipTable {
    // Borrowed from the running call; ClearClips reads and changes the table through it.
    lua_State* lua;
    // Has to be an absolute stack position. ClearClips pushes values while it uses the index, and
    // a negative one, counted from the top, would then point at something else.
    int index;
};

}  // namespace
}  // namespace orvane

// Takes over what the conversion of Avtar::Clips offers and replaces just Read, which notes where
// the table lies and copies nothing. A specialization cannot be written inside orvane, hence the
// break in the namespace, and it must come before the first use of the conversion in
// BindCharacters.
template <>
struct engine::Conversion<orvane::ClipTable> : Conversion<orvane::Avtar::Clips> {
    static orvane::ClipTable Read(lua_State* lua, int index) { return {lua, index}; }
};

namespace orvane {
namespace {

using namespace engine;

void BindPlayback(Binder& lua) {
    lua.Enum<SkinQuality>("SkinQuality");
    lua.Class<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer").Fields().Method<&SkinnedMeshRenderer::Bake>("Bake");

    lua.Class<AnimationClip>("AnimationClip")
        .Property("length", &AnimationClip::Length)
        .Property("loops", &AnimationClip::Loops);

    // Play has two forms under one name: without an argument, and with the name of a clip.
    lua.Class<ClipPlayer>("ClipPlayer")
        .Fields()
        .Property("playing", &ClipPlayer::IsPlaying)
        .Method("Play", [](ClipPlayer& player) { return player.Play(); })
        .Method("Play", [](ClipPlayer& player, std::string_view name) { return player.Play(name); })
        .Method<&ClipPlayer::Stop>("Stop");

    lua.Class<AnimatorController>("AnimatorController");
    lua.Class<OverrideController, AnimatorController>("OverrideController")
        .Method<&OverrideController::SetOverride>("SetOverride");

    using StateInfo = Animator::StateInfo;
    // A state is handed over as a value with read-only members, so a script can look at it but not
    // steer the animator through it.
    lua.Value<StateInfo>("AnimatorState")
        .ReadOnly("name", &StateInfo::name)
        .ReadOnly("clip", &StateInfo::clip)
        .ReadOnly("length", &StateInfo::length)
        .ReadOnly("loops", &StateInfo::loops)
        .ReadOnly("progress", &StateInfo::progress)
        .ReadOnly("weight", &StateInfo::weight);

    // A layer that is left out reaches Animator::Play as an empty optional, so the choice is made
    // there; a missing progress becomes 0 here.
    lua.Class<Animator>("Animator")
        .Fields()
        .Property("layerCount", &Animator::LayerCount)
        .Method("Play", [](Animator& animator, std::string_view state, std::optional<int> layer,
                           std::optional<float> progress) { return animator.Play(state, layer, progress.value_or(0)); })
        .Method("Update", [](Animator& animator, float seconds) { animator.Update(seconds); })
        .Method<&Animator::CurrentState>("CurrentState")
        .Method<&Animator::NextState>("NextState");
}

// Avtar::Clear works on a C++ copy of the clips, which leaves the script's table as it was. The
// loop afterwards removes the entries from the table itself.
void ClearClips(ClipTable table) {
    Avtar::Clips clips = Conversion<Avtar::Clips>::Read(table.lua, table.index);
    Avtar::Clear(clips);
    // lua_next takes the key from the top of the stack and pushes the next key and its value, or
    // pushes nothing at the end, so the stack is level again after the loop.
    for (lua_pushnil(table.lua); lua_next(table.lua, table.index) != 0;) {
        lua_pop(table.lua, 1);
        // lua_rawset pops the key and the nil, so it gets a copy of the key; the original stays
        // for the next lua_next. Lua allows existing fields to be set to nil during a traversal,
        // but not new ones to be added.
        lua_pushvalue(table.lua, -1);
        lua_pushnil(table.lua);
        lua_rawset(table.lua, table.index);
    }
}

// Clear has three forms: without an argument, with a type, and with a table of clips. The last
// goes through ClearClips, so that the caller's table ends up empty too.
void BindCharacters(Binder& lua) {
    lua.Class<Avtar>("Avtar")
        .Static("GetAnimation",
                [](std::string_view type, std::string_view name, std::optional<std::string> animDir) {
                    return Avtar::GetAnimation(type, name, animDir.value_or(""));
                })
        .Static<&Avtar::RetainAnimation>("RetainAnimation")
        .Static<&Avtar::ReleaseAnimation>("ReleaseAnimation")
        .Static<&Avtar::GetAnimationCount>("GetAnimationCount")
        .Static("Clear", [] { Avtar::Clear(); })
        .Static("Clear", [](std::string_view type) { Avtar::Clear(type); })
        .Static<&ClearClips>("Clear")
        .Static<&Avtar::InitBoxCollider>("InitBoxCollider")
        .Property("onEnable", &Avtar::onEnable)
        .Method<&Avtar::SetSkeleton>("SetSkeleton")
        .Method<&Avtar::ChangeSkinnedMesh>("ChangeSkinnedMesh")
        .Method<&Avtar::RemoveSkinMeshInfo>("RemoveSkinMeshInfo")
        .Method<&Avtar::Generate>("Generate")
        .Method<&Avtar::SetBoneQuality>("SetBoneQuality")
        .Method("SetAnimation",
                [](Avtar& avtar, Animator& animator, std::string type, std::optional<std::string> animDir) {
                    // The type arrives as a string of its own and is moved on, which spares a
                    // second copy.
                    avtar.SetAnimation(animator, std::move(type), animDir.value_or(""));
                })
        .Method<&Avtar::PlayAnimation>("PlayAnimation")
        .Method<&Avtar::ClearCachedAnim>("ClearCachedAnim")
        .Method<&Avtar::ClearSpecialCachedAnim>("ClearSpecialCachedAnim")
        .Method<&Avtar::GetDebugInfo>("GetDebugInfo");
}

}  // namespace

void BindAnimation(Binder& lua) {
    BindPlayback(lua);
    BindCharacters(lua);
}

}  // namespace orvane
