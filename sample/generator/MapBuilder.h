#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Group.h"
#include "Sketch.h"
#include "engine/graphics/Mesh.h"
#include "walkmap/WalkMapFiles.h"

namespace orvane::sample {

/// A mesh of a model, and the ground that it keeps characters from.
struct Prop {
    std::string_view model;
    std::string_view part;
    float radius = 0;  ///< 0 for what can be walked through
};

/// What sets one map's land apart from another's.
struct Landscape {
    std::uint32_t seed = 1;
    float relief = 1;  ///< about how many metres lie between a hollow and a rise
    Color lowGrass;
    Color highGrass;
    Color road;
    Color sunlight;
    engine::Vector3 sunAngles;
    Color ambient;
    Color haze;  ///< of the fog and the horizon
    Color sky;
};

/// Makes a map's level, its ground and its walk map from one description, so that they agree.
///
/// Places are the world's (x, z), and can be walked from -`kReach` to `kReach`; beyond that the land rises into woods.
/// A `turn` is in degrees about the vertical. Whatever is placed stands on the ground as that is in the end.
class MapBuilder {
public:
    static constexpr int kReach = 24;
    /// The id of the gate's obstacle group.
    static constexpr int kGateId = 1;

    MapBuilder(std::string name, const Landscape& landscape);

    MapBuilder& Hill(Vector2 center, float radius, float height);
    /// Levels the ground in a circle.
    MapBuilder& Terrace(Vector2 center, float radius);
    MapBuilder& Road(const std::vector<Vector2>& points);
    /// A paved circle, in which characters are safe.
    MapBuilder& SafeZone(glm::ivec2 center, int radius);
    MapBuilder& Pond(Vector2 center, float radius);
    /// A wall across the whole map along x, with its gate, whose cells the walk grid leaves open, at `gate`.
    MapBuilder& Wall(glm::ivec2 gate);
    MapBuilder& Portal(Vector2 place, float turn);
    /// An empty object below "Markers".
    MapBuilder& Marker(std::string name, Vector2 place);
    MapBuilder& Place(const Prop& prop, Vector2 place, float turn = 0, float scale = 1);
    /// Puts props where there is room, away from the roads; and around the map.
    MapBuilder& Scatter(const Prop& prop, int count);
    MapBuilder& Woods(const Prop& prop, int count);

    /// Writes "Scenes/NAME.level", its ground in "Scenes/NAME/", "Skies/NAME.material", and four files in "Terrains/".
    void Write(const Content& content) const;

private:
    struct Circle {
        Vector2 center;
        float radius = 0;
        float height = 0;

        /// 1 inside, and falling smoothly to 0 at `margin` outside.
        float Weight(Vector2 place, float margin) const;
    };
    struct Placed {
        std::string name;
        Vector2 place;
        float turn = 0;
        float scale = 1;
        float lift = 0;
        std::string members;  ///< further JSON members of the object, each with a comma before it
    };

    float RandomBetween(float from, float to);
    void Block(const Figure& area);
    bool HasRoom(Vector2 place, float radius) const;
    float RoadDistance(Vector2 place) const;

    float WildHeight(Vector2 place) const;
    float Height(Vector2 place) const;
    Color GroundColor(Vector2 place) const;
    engine::Geometry Ground() const;

    std::string ObjectsJson(const std::vector<Placed>& objects) const;
    std::string LevelJson() const;
    void WriteWalkMap(const Content& content) const;

    std::string name_;
    Landscape landscape_;
    std::minstd_rand random_;
    std::vector<Circle> hills_;
    std::vector<Circle> terraces_;
    std::vector<Figure> roads_;
    std::vector<Circle> taken_;
    Circle safeZone_;
    Circle pond_;
    walkmap::Picture picture_;
    std::vector<Cell> gateCells_;
    std::vector<Placed> scenery_;
    std::vector<Placed> features_;  ///< what scripts switch or move, so it stays out of the batches
    std::vector<Placed> markers_;
};

}  // namespace orvane::sample
