#pragma once
// Stable identity for engine objects (game objects and components).
//
// Every live object owns one slot in a process-wide table. A slot's generation is bumped when its
// object is destroyed, so an id kept past its object's lifetime is detected as stale instead of
// being followed into freed memory. Handles (Handle.h) are built on this.

#include <cstdint>
#include <functional>

namespace engine {

class Object;

struct ObjectId {
    uint32_t index = 0;       // slot in the table; 0 is never used, so a default id is null
    uint32_t generation = 0;  // must match the slot's generation for the id to be live

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// The table behind ObjectId. Objects register themselves on construction and release their slot
// on destruction; nothing else writes to it.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Release(ObjectId id);
    // The live object for `id`, or null when the id is null or stale.
    static Object* Lookup(ObjectId id);
    static bool IsAlive(ObjectId id) { return Lookup(id) != nullptr; }
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<uint64_t>{}((uint64_t{id.generation} << 32) | id.index);
    }
};
