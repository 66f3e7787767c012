#pragma once
// How templates make components: every component type that can appear in a template registers its
// name, how to add it to an object and how to read its fields. Register from the component's own
// .cpp file:
//
//   static const engine::ComponentRegistration<Slot> registration(
//       "Slot", [](Slot& slot, const engine::FieldReader& fields) {
//           slot.isAvailable = fields.Bool("isAvailable", true);
//       });
//
// A reader takes the component's current values as the defaults of the fields it reads, so that
// a template override (Template.h) changes only the fields it names.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::function<Component&(GameObject&)> add;
    // The object's first component of this type, or null.
    std::function<Component*(GameObject&)> find;
    std::function<void(Component&, const FieldReader&)> read;
};

class ComponentRegistry {
public:
    static void Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
};

template <class T>
struct ComponentRegistration {
    ComponentRegistration(std::string name, void (*read)(T&, const FieldReader&) = nullptr) {
        ComponentRegistry::Register(
            {std::move(name), [](GameObject& go) -> Component& { return go.AddComponent<T>(); },
             [](GameObject& go) -> Component* { return go.GetComponent<T>(); },
             [read](Component& c, const FieldReader& f) {
                 if (read)
                     read(static_cast<T&>(c), f);
             }});
    }
};

}  // namespace engine
