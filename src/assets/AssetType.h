/*
 * Defines the kinds of asset and a table that pairs each with its name as text. The enum and the
 * table are separate lists, so a kind that is added, renamed or removed must be changed in both.
 */
#pragma once

#include <array>

#include "engine/core/objects/Data.h"

namespace orvane {

/// The kinds of asset, each of which lives in a folder of its own (`AssetConst::GetAssetDir`).
enum class AssetType {
    // Being first, this is 0, which is also what a value-initialised `AssetType` holds. The others
    // count up from it, so one inserted in the middle renumbers all that follow.
    def,  ///< of no known folder
    font,
    shader,
    appSources,
    comUITexture,
    comAtla,
    uiModule,
    common,
    comTexture,
    scene,
    effect,
    equ,
    role,
    prefab,
    texture,
    sound,
    lua,
    terrain,
    anim,
    preloadFile,
    VexaAtlas,
    VexaAtlas_OS,
    texture_OS,
    ZqLanguages,
};

// The argument's value is ignored; its type alone selects this overload. A kind without a row
// still compiles, but is absent from the array.
constexpr auto Members(AssetType /*type*/) {
    return std::to_array<engine::EnumMember<AssetType>>({
        {"def", AssetType::def},
        {"font", AssetType::font},
        {"shader", AssetType::shader},
        {"appSources", AssetType::appSources},
        {"comUITexture", AssetType::comUITexture},
        {"comAtla", AssetType::comAtla},
        {"uiModule", AssetType::uiModule},
        {"common", AssetType::common},
        {"comTexture", AssetType::comTexture},
        {"scene", AssetType::scene},
        {"effect", AssetType::effect},
        {"equ", AssetType::equ},
        {"role", AssetType::role},
        {"prefab", AssetType::prefab},
        {"texture", AssetType::texture},
        {"sound", AssetType::sound},
        {"lua", AssetType::lua},
        {"terrain", AssetType::terrain},
        {"anim", AssetType::anim},
        {"preloadFile", AssetType::preloadFile},
        {"VexaAtlas", AssetType::VexaAtlas},
        {"VexaAtlas_OS", AssetType::VexaAtlas_OS},
        {"texture_OS", AssetType::texture_OS},
        {"ZqLanguages", AssetType::ZqLanguages},
    });
}

}  // namespace orvane
