/*
 * Loads each sample level together with its walk map and checks that the two describe the same
 * place. The walk map is set up in three parts, terrain, obstacles and safety area, and then
 * questioned at the positions of named objects in the level. A map added to the list at the end
 * needs objects with the same names.
 */
#include "assets/AssetMgr.h"
#include "assets/Resourcer.h"
#include "engine/content/Levels.h"
#include "engine/core/Files.h"
#include "engine/graphics/materials/Material.h"
#include "scene/map/MapTerrain.h"
#include "support/EngineTest.h"
#include "support/Package.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

class SampleMapsTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    SampleMapsTest() {
        FileMap content;
        for (const std::string& name : ListFiles(SampleContentFolder())) {
            // Only shared content and files whose name contains the map's are packed, so a map
            // that uses files of the other one fails here.
            const bool wanted = name.starts_with("Scenery/") || name == "Shader/Mirror.shader" ||
                                name.starts_with("Scenes/vale_com/") || name.find(GetParam()) != std::string::npos;
            if (wanted) content[name] = ReadFile(SampleContentFolder() / name);
        }
        MakePackage(App(), content);
        AssetMgr::useUpdate = true;
    }

    static Vector3 PlaceOf(std::string_view path) { return SceneObject::Find(path)->Position(); }
};

TEST_P(SampleMapsTest, TheLevelAndItsWalkMapAgree) {
    AssetMgr::instance().LoadUpdateSceneEx(GetParam(), nullptr, nullptr);
    ASSERT_TRUE(Levels::Load(GetParam()));
    MapTerrain& terrain = MapTerrain::GetInstance();
    terrain.InitTerrain(GetParam(), GetParam());
    terrain.InitObstacle(GetParam());
    ASSERT_TRUE(terrain.InitSafetyArea(GetParam()));

    for (const char* path : {"Markers/Start", "Markers/Arrival", "Features/Gate", "Features/Portal"}) {
        const Vector3 place = PlaceOf(path);
        EXPECT_TRUE(terrain.IsWalkable(place)) << path;
        // The height is sampled from one unit above the marker, and must meet it within 0.05.
        EXPECT_NEAR(MapTerrain::SampleTerrainPosition(place + kUp).y, place.y, 0.05) << path;
    }
    EXPECT_TRUE(Resourcer::GetMaterial("Skies/" + GetParam()));

    const Vector3 start = PlaceOf("Markers/Start");
    const Vector3 portal = PlaceOf("Features/Portal");
    const Vector3 pond = PlaceOf("Features/Pond");
    EXPECT_TRUE(terrain.IsInSafetyArea(start));
    EXPECT_FALSE(terrain.IsInSafetyArea(portal));
    EXPECT_FALSE(terrain.IsWalkable(pond));
    // The ground lies below the pond's marker, so the pond has depth.
    EXPECT_LT(MapTerrain::SampleTerrainPosition(pond).y, pond.y);

    EXPECT_NE(terrain.FindPath(start, portal), "");
    // An empty path means that there is no way. Closing this one obstacle has to cut the only
    // connection between start and portal.
    terrain.ChangeObstacleState(1, false);
    EXPECT_EQ(terrain.FindPath(start, portal), "");
}

INSTANTIATE_TEST_SUITE_P(Maps, SampleMapsTest, testing::Values("vale_village", "vale_ruins"));

}  // namespace
}  // namespace orvane::test
