/*
 * Keeps the table of slots through which a handle learns that its object is gone. The constructor
 * takes a slot from the free list and copies its generation into the id; Retire clears the slot
 * and raises the generation, so that older ids no longer match.
 */
#include "engine/core/objects/Object.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "engine/core/values/Text.h"

namespace engine {

// Slot 0 is never handed out: an empty handle finds null there, without a test of its own.
Object::Slot Object::noSlot_{};
Object::Slot* Object::slots_ = &noSlot_;
std::uint32_t Object::slotCount_ = 1;
std::uint32_t Object::firstFree_ = 0;

Object::Object() {
    if (firstFree_ == 0) GrowSlots();
    Slot& slot = slots_[firstFree_];
    id_ = {firstFree_, slot.generation};
    slot.object = this;
    firstFree_ = slot.nextFree;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Release retires an object before its destructor does so again; a second pass would put the
    // slot on the free list twice.
    if (!IsAlive()) return;
    Slot& slot = slots_[id_.slot];
    slot.object = nullptr;
    if (++slot.generation == 0) return;  // its generations are used up
    slot.nextFree = std::exchange(firstFree_, id_.slot);
}

void Object::GrowSlots() {
    const std::uint32_t count = std::max(slotCount_ * 2, 1024U);
    Slot* grown = new Slot[count];
    std::copy_n(slots_, slotCount_, grown);
    // Going downwards leaves the lowest new slot at the head of the list: the first growth links
    // 1023 down to 1, and 1 is handed out next.
    for (std::uint32_t slot = count - 1; slot >= slotCount_; --slot) {
        grown[slot] = {nullptr, 1, std::exchange(firstFree_, slot)};
    }
    // The first table is the static noSlot_, which did not come from new.
    if (slots_ != &noSlot_) delete[] slots_;
    slots_ = grown;
    slotCount_ = count;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Cutting at the first < or * comes before the search for the last colon, so colons in
    // template arguments do not matter.
    const std::string_view name = full ? full.get() : type.name();
    return std::string(AfterLast(name.substr(0, name.find_first_of("<*")), ':'));
}

DeadObjectError::DeadObjectError(const std::type_info& pointerType, bool wasSet)
    : std::runtime_error("the " + TypeName(pointerType) + (wasSet ? " has been destroyed" : " is not set")) {}

}  // namespace engine
