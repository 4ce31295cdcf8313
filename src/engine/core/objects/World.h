#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/objects/SceneObject.h"

namespace engine {

/// Owns the scene objects and their components, and frees those that were destroyed between frames.
/// Main thread only.
class World {
public:
    /// The objects without a parent, in the order they became so.
    static const std::vector<SceneObject*>& Roots() { return Instance().roots_; }

    /// The components of active objects that are a T, in the order made. It walks the whole scene.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Component* component : ActiveComponents()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    /// How many scene objects live, those of templates included.
    static std::size_t ObjectCount() { return Instance().objectCount_; }

    /// Destroys every hierarchy that was not asked to outlive level loads.
    static void DestroyLevel();
    /// Destroys every object in the scene.
    static void DestroyAll();

    static void AnnounceLevel(int buildIndex);
    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    /// Carries out the deferred destructions that are due, and frees what is dead. No callback may be running.
    static void EndFrame();

private:
    friend class Component;
    friend class HierarchyBuilder;
    friend class SceneObject;

    struct Doomed {
        ObjectId id;
        double time;
    };

    static World& Instance();
    static std::vector<Component*> ActiveComponents();
    static void Announce(const std::function<void(Component&)>& call);
    void Doom(Object& object, float seconds);
    /// Answers whether any was due.
    bool DestroyDoomed();

    std::vector<SceneObject*> roots_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Object>> dead_;
    std::size_t objectCount_ = 0;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
