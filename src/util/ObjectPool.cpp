#include "util/ObjectPool.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/objects/Object.h"

namespace orvane {
namespace {

using Records = std::vector<std::shared_ptr<IClear>>;

struct Pools {
    std::mutex mutex;
    std::map<std::type_index, Records> pool;
};

Pools& ThePools() {
    // Never destroyed, so that other single instances can return records from their destructors.
    static Pools& pools = *new Pools;
    return pools;
}

/// Answers false when the record is held already.
bool Hold(const std::shared_ptr<IClear>& record, const std::type_info& type) {
    const std::lock_guard lock(ThePools().mutex);
    Records& held = ThePools().pool[type];
    if (held.size() > ObjectPool::maxNum) return true;
    // A held record is shared with the pool, so one with a single owner needs no search.
    if (record.use_count() > 1 && std::ranges::find(held, record) != held.end()) return false;
    held.push_back(record);
    return true;
}

}  // namespace

std::shared_ptr<IClear> ObjectPool::Take(const std::type_info& type) {
    const std::lock_guard lock(ThePools().mutex);
    Records& held = ThePools().pool[type];
    if (held.empty()) return nullptr;
    std::shared_ptr<IClear> record = std::move(held.back());
    held.pop_back();
    return record;
}

void ObjectPool::ReturnInstance(std::shared_ptr<IClear> record) {
    if (!record) return;
    IClear& returned = *record;
    const std::type_info& type = typeid(returned);
    returned.Clear();
    if (!Hold(record, type)) engine::Log::Error("ReturnInstance Exists:type={0}", engine::TypeName(type));
}

void ObjectPool::Clear() {
    decltype(Pools::pool) dropped;  // freed after the lock is released
    const std::lock_guard lock(ThePools().mutex);
    dropped.swap(ThePools().pool);
}

void ObjectPool::Clear(const std::type_info& type) {
    decltype(Pools::pool)::node_type dropped;  // freed after the lock is released
    const std::lock_guard lock(ThePools().mutex);
    dropped = ThePools().pool.extract(type);
}

}  // namespace orvane
