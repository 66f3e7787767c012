/*
 * Maps the type names used in templates to the functions that add, find and read those components.
 * Registrations fill the map, and Find returns null for an unknown name.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Function-local, so registrations from other files' static objects find it constructed.
std::map<std::string, ComponentType, std::less<>>& registry() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

}  // namespace

void ComponentRegistry::Register(ComponentType type) {
    auto& types = registry();
    if (types.count(type.name)) {
        // The first registration stays in force; the second is only logged.
        Log::Error("component type '" + type.name + "' registered twice");
        return;
    }
    // The key is copied out first because type, name included, is moved into the map.
    std::string name = type.name;
    types.emplace(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& types = registry();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

}  // namespace engine
