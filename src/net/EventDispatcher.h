#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/values/Text.h"
#include "engine/script/ScriptFunction.h"
#include "net/NetEvents.h"

namespace orvane {

/// Lists of handlers by event type. Main thread only.
class EventDispatcher {
public:
    /// An operation of a target object, `{this, &SceneManager::OnReply}`, or a script function. Two are equal when
    /// they call the same thing.
    class OnEventHandler {
    public:
        /// The target must outlive the handler's place in a list.
        template <class Target>
        OnEventHandler(Target* target, void (Target::*operation)(Event&))
            : call_(Member<Target>{target, operation}), target_(target), same_(&Same<Member<Target>>) {}
        /// The function hears only frames. It gets a copy of each, which it may keep.
        OnEventHandler(engine::ScriptFunction function);

        void operator()(Event& event) const { call_(event); }
        bool operator==(const OnEventHandler& other) const { return same_(*this, other); }
        bool IsBoundTo(const void* target) const { return target && target == target_; }
        /// True for a script function that is none, or whose machine is gone.
        bool IsDisposed() const;

    private:
        template <class Target>
        struct Member {
            void operator()(Event& event) const { (target->*operation)(event); }
            bool operator==(const Member&) const = default;

            Target* target;
            void (Target::*operation)(Event&);
        };

        template <class Call>
        static bool Same(const OnEventHandler& own, const OnEventHandler& other) {
            const Call* call = other.call_.target<Call>();
            return call && *call == *own.call_.target<Call>();
        }

        std::function<void(Event&)> call_;
        const void* target_ = nullptr;
        bool (*same_)(const OnEventHandler&, const OnEventHandler&);
    };

    virtual ~EventDispatcher() = default;

    /// A handler that is in the list already keeps its place.
    void AddEventListener(std::string_view type, OnEventHandler handler);
    void RemoveEventListener(std::string_view type, const OnEventHandler& handler);
    /// Removes the target's handlers of every type.
    void RemoveEventListener(const void* target);
    virtual void RemoveAllListener();

    /// Calls the handlers of the event's type, the last added first. One that is removed meanwhile is not called, and
    /// one that is added waits for the next event. What a handler throws ends the dispatch.
    virtual void DispatchEvent(Event* event);

private:
    engine::TextMap<std::vector<std::shared_ptr<const OnEventHandler>>> listeners_;
};

}  // namespace orvane
