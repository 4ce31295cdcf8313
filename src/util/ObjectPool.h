#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace orvane {

/// A record that `ObjectPool` can hold.
class IClear {
public:
    virtual ~IClear() = default;
    /// Empties the record for its next user.
    virtual void Clear() = 0;
};

/// Keeps records that are made often for reuse, in one pool for each class. Any thread; its lock is never held while
/// other code runs, so it may be used under any other lock.
class ObjectPool {
public:
    /// A pool that holds more than this takes no more, so a full one holds 8197.
    static constexpr std::size_t maxNum = 8196;

    /// The record of this class that was returned last, or a new one.
    template <std::derived_from<IClear> T>
    static std::shared_ptr<T> GetInstance() {
        if (std::shared_ptr<IClear> held = Take(typeid(T))) return std::static_pointer_cast<T>(std::move(held));
        return std::make_shared<T>();
    }

    /// Clears the record and keeps it in the pool of its own class. One that is there already gives an error line.
    static void ReturnInstance(std::shared_ptr<IClear> record);

    /// Frees the held records: all, or those of one class.
    static void Clear();
    static void Clear(const std::type_info& type);

private:
    static std::shared_ptr<IClear> Take(const std::type_info& type);
};

}  // namespace orvane
