/*
 * Gathers the meshes that one camera draws and turns them into a sorted list with fewer, larger
 * items. A Collect starts with Begin, which resets the shared values to those of one renderer or
 * loose mesh, and the Adds that follow copy them into new items. An Add made outside a Collect
 * would therefore carry the values of the previous one. Finish comes last: it sorts, joins and
 * replaces the collected items.
 */
#include "engine/graphics/cameras/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/Camera.h"

namespace engine {
namespace {

using Item = DrawList::Item;

auto DrawingOrder(const Item& item) {
    // False sorts before true, so opaque items lead. Others go from far to near, as blending
    // needs: distances 10 and 4 become -10 and -4, and the one at 10 is drawn first. Opaque items
    // ignore distance, which leaves mergeable neighbours together.
    return std::tuple(!item.IsOpaque(), item.sortingOrder, item.queue, item.IsOpaque() ? 0 : -item.distance, item.rank);
}

bool Continues(const Item& item, const Item& next) {
    // An item that starts at sub-mesh 2 and spans 3 is continued only by one that starts at 5.
    return next.mesh == item.mesh && next.subMesh == item.subMesh + item.subMeshCount &&
           next.material == item.material && next.layer == item.layer && next.receivesShadows == item.receivesShadows &&
           next.localToWorld == item.localToWorld;
}

}  // namespace

DrawList::DrawList(const Camera& camera) : camera_(camera), worldToCamera_(camera.WorldToCamera()) {}

void DrawList::Add(Mesh& mesh, const Matrix4& localToWorld) {
    const int lastSubMesh = mesh.Shape().SubMeshCount() - 1;
    int index = 0;
    for (const Ref<Material>& material : renderer_->SharedMaterials()) {
        // Three materials on two sub-meshes give the sub-meshes 0, 1 and 1. An empty slot draws
        // nothing but still uses up its index.
        if (material) Add(mesh, std::min(index, lastSubMesh), *material, localToWorld);
        ++index;
    }
}

void DrawList::Add(Mesh& mesh, int subMesh, Material& material, const Matrix4& localToWorld) {
    Item& item = items_.emplace_back(shared_);
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.queue = material.RenderQueue();
    item.localToWorld = localToWorld;
}

void DrawList::AddBatched(Mesh& joined, int subMesh, Material& material) {
    Add(joined, subMesh, material, Matrix4());
    // Above every component's serial, and in the order of the sub-meshes, so that neighbours end up side by side.
    items_.back().rank = std::uint64_t{joined.Id().slot} << 40U | static_cast<std::uint32_t>(subMesh);
}

void DrawList::Collect(Renderer& renderer) {
    Begin(renderer.WorldBounds(), renderer.Owner().Layer(), renderer.sortingOrder);
    shared_.rank = renderer.Serial();
    shared_.receivesShadows = renderer.receiveShadows;
    renderer_ = &renderer;
    renderer.Submit(*this);
}

void DrawList::Collect(const LooseMesh& loose) {
    Begin(loose.WorldBounds(), loose.layer, loose.sortingOrder);
    // One item spans the whole mesh from sub-mesh 0, as there is a single material.
    shared_.subMeshCount = loose.mesh->Shape().SubMeshCount();
    Add(*loose.mesh, 0, *loose.material, loose.localToWorld);
}

const std::vector<Item>& DrawList::Finish() {
    std::vector<Item*> order;
    for (Item& item : items_) order.push_back(&item);
    // Stability keeps items with equal keys in the order in which they were added.
    std::ranges::stable_sort(order, {}, [](const Item* item) { return DrawingOrder(*item); });

    std::vector<Item> joined;
    joined.reserve(order.size());
    for (Item* item : order) {
        if (joined.empty() || !Continues(joined.back(), *item)) {
            joined.push_back(std::move(*item));
            continue;
        }
        joined.back().subMeshCount += item->subMeshCount;
        joined.back().worldBounds = joined.back().worldBounds.Joined(item->worldBounds);
    }
    items_ = std::move(joined);
    return items_;
}

void DrawList::Begin(const Bounds& worldBounds, int layer, int sortingOrder) {
    const float distance = -(worldToCamera_ * Vector4(worldBounds.center, 1)).z;
    // The assignment also puts the unnamed fields back to their defaults, such as a span of one
    // sub-mesh. A NaN distance would break the ordering that the sort relies on, so it becomes 0.
    shared_ = {.worldBounds = worldBounds,
               .sortingOrder = sortingOrder,
               .layer = layer,
               .distance = std::isnan(distance) ? 0 : distance};
}

}  // namespace engine
