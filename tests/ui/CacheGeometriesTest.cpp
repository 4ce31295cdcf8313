/*
 * Checks which cached geometry a pop hands out. The cache is reached through static calls, so each
 * pop sees what earlier ones left.
 */
#include <gtest/gtest.h>

#include "ui/CacheGeometries.h"

namespace orvane::test {
namespace {

using engine::WidgetGeometry;

/// Pushes a geometry of one quad with this much room, and answers where its positions lie.
const void* Push(int room) {
    WidgetGeometry geometry;
    geometry.positions.reserve(room);
    geometry.uvs.reserve(room);
    geometry.colors.reserve(room);
    geometry.AddQuad({0, 0, 1, 1}, {}, {});
    // The address is taken before the push, which may take the buffers away.
    const void* memory = geometry.positions.data();
    CacheGeometries::PushToCachedGeometries(geometry);
    return memory;
}

TEST(CacheGeometriesTest, APopTakesTheSmallestListWithRoomAndAmongEqualsTheLast) {
    const void* large = Push(256);
    const void* first = Push(128);
    const void* second = Push(128);
    const void* small = Push(64);

    WidgetGeometry grown;
    grown.AddQuad({0, 0, 1, 1}, {}, {});
    // No cached list has room for 300, so the geometry grows by itself and keeps its four
    // vertices.
    CacheGeometries::PopFromCachedGeometries(300, grown);
    EXPECT_EQ(grown.colors.capacity(), 300U);
    EXPECT_EQ(grown.colors.size(), 4U);

    // 100 takes the later 128, 128 the other one, the next 100 has just 256 left that fits, and -1
    // takes the 64.
    for (const auto& [count, memory] : {std::pair{100, second}, {128, first}, {100, large}, {-1, small}}) {
        WidgetGeometry geometry;
        CacheGeometries::PopFromCachedGeometries(count, geometry);
        EXPECT_EQ(geometry.positions.data(), memory) << count;
        EXPECT_EQ(geometry.uvs.capacity(), geometry.positions.capacity());
        EXPECT_TRUE(geometry.colors.empty());
    }
}

}  // namespace
}  // namespace orvane::test
