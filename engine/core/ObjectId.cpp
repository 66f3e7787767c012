/*
 * Hands out slots for live objects from one table: Register takes a freed slot or appends one,
 * Release frees it, and Lookup follows an id only while its generation matches.
 */
#include "engine/core/ObjectId.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;  // free-list link, valid while object is null
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 stays unused so that a zero id is null
    uint32_t firstFree = 0;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

ObjectId ObjectTable::Register(Object* object) {
    Table& t = table();
    uint32_t index = t.firstFree;
    // 0 ends the free list, since slot 0 is never handed out.
    if (index != 0) {
        t.firstFree = t.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

void ObjectTable::Release(ObjectId id) {
    Table& t = table();
    assert(id.index < t.slots.size() && t.slots[id.index].generation == id.generation);
    Slot& slot = t.slots[id.index];
    slot.object = nullptr;
    // Outdates the ids already given out: after slot 5 goes from generation 1 to 2, id {5, 1}
    // looks up as null, even when a new object takes the slot.
    ++slot.generation;
    slot.nextFree = t.firstFree;
    t.firstFree = id.index;
}

Object* ObjectTable::Lookup(ObjectId id) {
    const Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size())
        return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
