#include "engine/core/Template.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LinkTable.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

using json = nlohmann::json;

void LinkTable::Add(std::string targetPath, std::string where,
                    std::function<void(GameObject&)> resolve) {
    pending_.push_back({std::move(targetPath), std::move(where), std::move(resolve)});
}

void LinkTable::ResolveAll() {
    for (Pending& link : pending_) {
        GameObject* target = nullptr;
        if (link.targetPath == ".") {
            target = root_;
        } else if (Transform* found = root_->transform().Find(link.targetPath)) {
            target = &found->gameObject();
        }
        if (target) {
            link.resolve(*target);
        } else {
            Log::Error(source_ + ": " + link.where + ": no object at '" + link.targetPath + "'");
        }
    }
    pending_.clear();
}

// Builds template trees with every lifecycle call held back until the tree and its links exist.
class TemplateInstantiator {
public:
    // The templates being built, outermost first: a template met again inside itself would be
    // built over and over (each copy holding the next), so it is refused where it is named.
    using Chain = std::vector<std::string>;

    // Builds `source` under `parent`; returns its root, still under construction.
    static GameObject* Build(const Template& source, Transform* parent, Chain& chain) {
        chain.push_back(source.name());
        LinkTable links(source.name());
        GameObject* root = BuildNode(source.root(), parent, links, source.name(), "", chain);
        chain.pop_back();
        if (!root)
            return nullptr;
        root->template_ = source.name();
        links.SetRoot(*root);
        links.ResolveAll();
        return root;
    }

    static void FinishConstruction(GameObject& root) {
        root.VisitTree(true, [](GameObject& go) {
            go.constructing_ = false;
            return true;
        });
        const Transform* parent = root.transform().Parent();
        root.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    }

private:
    // Deeper than any authored piece goes (a level holds ropes, a rope its pins).
    static constexpr size_t kMaxNesting = 16;

public:
    // Why template `inner` may not be built under `parent` inside the templates of `chain`, or
    // empty when it may. Besides the templates being built, the objects above `parent` count: a
    // level that holds the play scene would otherwise build a play scene whose controller loads
    // the level again, and so on.
    static std::string RefusedNesting(const Chain& chain, const Transform* parent,
                                      const std::string& inner) {
        auto again = std::find(chain.begin(), chain.end(), inner);
        if (again != chain.end()) {
            std::string loop;
            for (auto it = again; it != chain.end(); ++it) loop += "'" + *it + "' includes ";
            return "template " + loop + "'" + inner + "' again";
        }
        for (const Transform* above = parent; above; above = above->Parent()) {
            if (above->gameObject().template_ == inner) {
                return "template '" + inner + "' would be built inside a copy of itself ('" +
                       above->gameObject().name() + "')";
            }
        }
        if (chain.size() >= kMaxNesting)
            return "templates nested more than " + std::to_string(kMaxNesting) + " deep";
        return {};
    }

private:
    static GameObject* BuildNode(const json& node, Transform* parent, LinkTable& links,
                                 const std::string& source, const std::string& path, Chain& chain) {
        if (!node.is_object()) {
            Log::Error(source + ": " + (path.empty() ? "/" : path) + ": expected an object");
            return nullptr;
        }
        const FieldReader fields(node, source, path, &links);
        GameObject* go = nullptr;
        if (fields.Has("template")) {
            const std::string inner = fields.String("template");
            if (const std::string refused = RefusedNesting(chain, parent, inner);
                !refused.empty()) {
                Log::Error(source + ": " + path + "/template: " + refused + "; not built");
                return nullptr;
            }
            const Template* nested = Resources::LoadTemplate(inner);
            if (!nested) {
                Log::Error(source + ": " + path + "/template: cannot use template '" + inner + "'");
                return nullptr;
            }
            go = Build(*nested, parent, chain);
            if (!go)
                return nullptr;
            ApplyOverrides(*go, node, links, source, path);
        } else {
            auto fresh = std::unique_ptr<GameObject>(new GameObject("GameObject"));
            fresh->constructing_ = true;
            go = &GameObject::Place(std::move(fresh), parent);
        }
        ApplyObjectFields(*go, fields);
        ReadComponents(*go, node, links, source, path);
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) {
                fields.Error("children", "an array of objects");
            } else {
                for (size_t i = 0; i < children.size(); ++i) {
                    BuildNode(children[i], &go->transform(), links, source,
                              path + "/children/" + std::to_string(i), chain);
                }
            }
        }
        return go;
    }

    static void ApplyObjectFields(GameObject& go, const FieldReader& fields) {
        if (fields.Has("name"))
            go.SetName(fields.String("name"));
        if (fields.Has("tag"))
            go.SetTag(fields.String("tag"));
        if (fields.Has("layer"))
            go.SetLayer(fields.Int("layer"));
        if (fields.Has("active"))
            go.activeSelf_ = fields.Bool("active", true);
        if (fields.Has("transform")) {
            const FieldReader t = fields.Child("transform");
            Transform& transform = go.transform();
            // Bounded like every authored length: a pin at 1e9 gives a rope a billion units long.
            constexpr float reach = FieldReader::kMaxLength;
            transform.SetLocalPosition(
                t.Vec3InRange("position", transform.LocalPosition(), -reach, reach));
            if (t.Has("rotation"))
                transform.SetLocalEulerAngles(t.Vec3("rotation"));
            transform.SetLocalScale(t.Vec3InRange("scale", transform.LocalScale(), -reach, reach));
        }
    }

    static void ApplyOverrides(GameObject& nestedRoot, const json& node, LinkTable& links,
                               const std::string& source, const std::string& path) {
        auto it = node.find("overrides");
        if (it == node.end())
            return;
        if (!it->is_object()) {
            Log::Error(source + ": " + path + "/overrides: expected an object of paths");
            return;
        }
        for (const auto& [target, fieldsNode] : it->items()) {
            const std::string where = path + "/overrides/" + target;
            Transform* found =
                target == "." ? &nestedRoot.transform() : nestedRoot.transform().Find(target);
            if (!found) {
                Log::Error(source + ": " + where + ": no object at '" + target +
                           "' in the nested template");
                continue;
            }
            if (!fieldsNode.is_object()) {
                Log::Error(source + ": " + where + ": expected an object");
                continue;
            }
            GameObject& go = found->gameObject();
            ApplyObjectFields(go, FieldReader(fieldsNode, source, where, &links));
            ReadComponents(go, fieldsNode, links, source, where, ComponentMode::Override);
        }
    }

    // Whether the components list `list` names `typeName` before entry `index`.
    static bool AuthoredEarlier(const json& list, size_t index, const std::string& typeName) {
        for (size_t i = 0; i < index; ++i) {
            if (!list[i].is_object())
                continue;
            const auto type = list[i].find("type");
            if (type != list[i].end() && *type == typeName)
                return true;
        }
        return false;
    }

    // Add: every entry adds a component. Override: an entry reads into the object's existing
    // component of its type, and adds one only when there is none.
    enum class ComponentMode { Add, Override };

    static void ReadComponents(GameObject& go, const json& node, LinkTable& links,
                               const std::string& source, const std::string& path,
                               ComponentMode mode = ComponentMode::Add) {
        auto it = node.find("components");
        if (it == node.end())
            return;
        if (!it->is_array()) {
            Log::Error(source + ": " + path + "/components: expected an array");
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const json& entry = (*it)[i];
            const std::string where = path + "/components/" + std::to_string(i);
            const FieldReader fields(entry, source, where, &links);
            const std::string typeName = fields.String("type");
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) {
                Log::Error(source + ": " + where + "/type: unknown component type '" + typeName +
                           "'");
                continue;
            }
            if (mode == ComponentMode::Add && AuthoredEarlier(*it, i, typeName)) {
                // GetComponent sees only the first: the second would hold fields nobody reads
                // and run its behaviour twice (a click sound played twice).
                Log::Error(source + ": " + where + "/type: object '" + go.name() +
                           "' already has a '" + typeName + "' component; not added");
                continue;
            }
            Component* existing = mode == ComponentMode::Override ? type->find(go) : nullptr;
            Component& component = existing ? *existing : type->add(go);
            type->read(component, fields);
            // Authored switched off: the component never sees OnEnable until game code enables
            // it (while the object is being built, this only records the flag).
            if (fields.Has("enabled"))
                component.SetEnabled(fields.Bool("enabled", true));
        }
    }
};

GameObject& Instantiate(const Template& source, Transform* parent) {
    TemplateInstantiator::Chain chain;
    const std::string refused = TemplateInstantiator::RefusedNesting(chain, parent, source.name());
    GameObject* root = nullptr;
    if (refused.empty()) {
        root = TemplateInstantiator::Build(source, parent, chain);
    } else {
        Log::Error(source.name() + ": " + refused + "; not built");
    }
    if (!root) {
        // The template's root itself was unusable: give the caller an empty object rather than
        // nothing, so game code can carry on as it does for a missing resource.
        return GameObject::Create(source.name(), parent);
    }
    TemplateInstantiator::FinishConstruction(*root);
    return *root;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    const Template* source = Resources::LoadTemplate(templateName);
    return source ? &Instantiate(*source, parent) : nullptr;
}

}  // namespace engine
