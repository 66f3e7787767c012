#pragma once
// Templates: JSON trees of objects instantiated at run time (levels, views, effects).
//
//   {
//     "name": "Level 1", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [
//       { "type": "LevelHandler", "moves": 4, "ropes": [ { "ref": "Ropes/Red" } ] }
//     ],
//     "children": [ { "template": "pieces/Pin", "name": "Pin 1", "transform": { ... } } ]
//   }
//
// "rotation" is Euler degrees. A child with "template" is that template instantiated in place;
// its own name, tag, layer, active and transform replace the inner root's, and its components and
// children are added to it. Its "overrides" change objects inside the nested template, as a
// level places the pins of a rope piece:
//
//     { "template": "pieces/Rope", "name": "Red",
//       "overrides": { "Pin A": { "transform": { "position": [-1, 0, 2] } },
//                      ".": { "components": [ { "type": "RopeLook", "color": "Red" } ] } } }
//
// Each key is a path inside the nested template ("." its root); the object's name, tag, layer,
// active and transform are replaced, and each component entry reads its fields into the object's
// existing component of that type (added when there is none). A field {"ref": "Path/From/Root"} links to another object of the same
// template (or "." for the root), or to a component on it when read into a component handle;
// links are resolved after the whole tree exists and before any Awake runs.
//
// A component entry with "enabled": false is built switched off: it wakes with its object but gets
// no OnEnable until game code enables it.
//
// Each component type registers how to make it and read its fields (ComponentRegistry.h).

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    Template(std::string name, std::shared_ptr<const nlohmann::json> root)
        : name_(std::move(name)), root_(std::move(root)) {}
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return *root_; }

private:
    std::string name_;  // the resource name, used in error messages
    std::shared_ptr<const nlohmann::json> root_;
};

// Builds the template's tree under `parent` (null: the root of the active scene). Lifecycle calls
// run once the whole tree and its links exist. Malformed parts are reported through the log with
// the template's name and the path inside it, and skipped.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
// Loads the template by resource name and instantiates it; null (with an error) when missing.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);

}  // namespace engine
