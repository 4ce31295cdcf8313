/*
 * Runs the scene's broadcasts and the end of its objects' lives. `Doom` notes an object's id and
 * due time, and `EndFrame` first destroys what is due and then frees the dead, so pointers stay
 * good through the callbacks in between. Broadcasts go to the components of active objects, in the
 * order of their serials and each call under `Guard`.
 */
#include "engine/core/objects/World.h"

#include <algorithm>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/Scheduler.h"

namespace engine {
namespace {

/// An `OnDestroy` may leave more to destroy. Beyond so many rounds the rest waits, so that the frame ends.
constexpr int kDestructionRounds = 8;

}  // namespace

World& World::Instance() {
    static World& world = *new World;  // never destroyed: a template that a static holds may go after it would have
    return world;
}

void World::DestroyLevel() {
    // Walks a copy, since destroying a root changes the list itself.
    for (const auto roots = Roots(); SceneObject * root : roots) {
        if (root->Parent()) continue;  // an earlier callback has moved it
        // One kept object anywhere below the root, even a switched-off one, saves the whole
        // hierarchy.
        if (std::ranges::none_of(root->Hierarchy(Inactive::Include), &SceneObject::keptAcrossLevels_))
            root->DestroyNow();
    }
}

void World::DestroyAll() {
    for (int round = 0; round < kDestructionRounds; ++round) {
        // Each round copies the roots afresh, and so catches those that callbacks added during the
        // round before.
        for (const auto roots = Roots(); SceneObject * root : roots) root->DestroyNow();
    }
}

std::vector<Component*> World::ActiveComponents() {
    std::vector<Component*> components;
    for (SceneObject* root : Roots()) {
        if (!root->IsActive()) continue;
        for (const SceneObject* object : root->Hierarchy()) {
            components.insert(components.end(), object->components_.begin(), object->components_.end());
        }
    }
    // The walk yields the order of the hierarchy; sorting by serial makes it independent of where
    // objects hang.
    std::ranges::sort(components, {}, &Component::Serial);
    return components;
}

void World::Announce(const std::function<void(Component&)>& call) {
    for (Component* component : ActiveComponents()) {
        // The flags are read just before each call, because an earlier handler may have destroyed
        // a component that is still in the list.
        if (component->created_ && !component->destroying_) Guard([&] { call(*component); });
    }
}

void World::AnnounceLevel(int buildIndex) {
    Announce([=](Component& component) { component.OnLevelLoaded(buildIndex); });
}

void World::AnnouncePause(bool paused) {
    Announce([=](Component& component) { component.OnPause(paused); });
}

void World::AnnounceFocus(bool focused) {
    Announce([=](Component& component) { component.OnFocus(focused); });
}

void World::AnnounceQuit() {
    Announce(&Component::OnQuit);
}

void World::Doom(Object& object, float seconds) {
    doomed_.push_back({object.Id(), Seconds(seconds).until});
}

bool World::DestroyDoomed() {
    std::vector<ObjectId> due;
    // The due entries leave the list before anything is destroyed, since a callback may call
    // `Doom` and grow it. Entries whose object is already gone are dropped too.
    std::erase_if(doomed_, [&](const Doomed& doomed) {
        if (doomed.time <= Clock::Time()) due.push_back(doomed.id);
        return doomed.time <= Clock::Time() || !Object::Find(doomed.id);
    });
    for (const ObjectId id : due) {
        Object* object = Object::Find(id);
        if (auto* component = dynamic_cast<Component*>(object)) {
            component->DestroyNow();
        } else if (object) {
            // Whatever is not a component is taken for a scene object, so `Doom` must be given
            // nothing else.
            static_cast<SceneObject*>(object)->DestroyNow();
        }
    }
    return !due.empty();
}

void World::EndFrame() {
    World& world = Instance();
    for (int round = 0; round < kDestructionRounds && world.DestroyDoomed();) ++round;
    // `dead_` is emptied before the batch is freed, so destructors add to a fresh list and not to
    // the one being torn down. The next turn takes those, after the scheduler has again dropped
    // its leavers.
    while (true) {
        Scheduler::Instance().DropLeavers();
        if (world.dead_.empty()) return;
        // A destructor may let go of a template, whose objects then join the dead.
        const auto freed = std::exchange(world.dead_, {});
    }
}

}  // namespace engine
