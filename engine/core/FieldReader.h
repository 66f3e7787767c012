#pragma once
// Reads one JSON object of a template (a component's fields, or a nested record) with clear
// errors: a value of the wrong type is reported with the template name and the path inside it,
// and the default is used instead.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Component;
class LinkTable;

// A JSON number as a float, when it is one a float can hold; nothing for anything else. Every
// reader of authored floats goes through this.
std::optional<float> JsonFloat(const nlohmann::json& value);

class FieldReader {
public:
    FieldReader(const nlohmann::json& object, std::string source, std::string path,
                LinkTable* links);

    bool Has(std::string_view key) const;
    int Int(std::string_view key, int fallback = 0) const;
    float Float(std::string_view key, float fallback = 0.0f) const;
    double Double(std::string_view key, double fallback = 0.0) const;
    // Numbers that must lie in a range: a value outside it is reported ("a value of 0 or more")
    // and the fallback read instead. Every number read is finite and fits its type (an int, a
    // float) or is reported the same way.
    float FloatInRange(std::string_view key, float fallback, float min, float max) const;
    float NonNegativeFloat(std::string_view key, float fallback, float max = kLargestFloat) const;
    float PositiveFloat(std::string_view key, float fallback, float max = kLargestFloat) const;
    int IntInRange(std::string_view key, int fallback, int min, int max) const;
    // [x, y, z] with every coordinate in [min, max] (sizes: 0 to kMaxLength).
    glm::vec3 Vec3InRange(std::string_view key, glm::vec3 fallback, float min, float max) const;

    // The largest length, radius, size, position or scale a template may give anything: the
    // board is a few units across, and arithmetic on lengths up to this stays far from
    // overflowing a float.
    static constexpr float kMaxLength = 1000.0f;
    static constexpr float kLargestFloat = 3.40282347e+38f;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback = {}) const;
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback = {}) const;
    // [r, g, b] or [r, g, b, a] in 0..1, or "#rgb" / "#rrggbb" / "#rrggbbaa".
    glm::vec4 Color(std::string_view key, glm::vec4 fallback = {1, 1, 1, 1}) const;
    template <class E>
    E Enum(std::string_view key, E fallback) const {
        return static_cast<E>(Int(key, static_cast<int>(fallback)));
    }

    // Arrays of records and nested records.
    size_t Count(std::string_view key) const;
    FieldReader At(std::string_view key, size_t index) const;
    FieldReader Child(std::string_view key) const;
    std::vector<float> Floats(std::string_view key) const;
    std::vector<int> Ints(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;

    // Links, filled in after the whole template exists. `out` must stay where it is until then
    // (a field of the component being read).
    void Link(std::string_view key, Handle<GameObject>& out) const;
    template <class T>
    void Link(std::string_view key, Handle<T>& out) const {
        LinkComponent(key, [&out](GameObject& target) { out = target.template GetComponent<T>(); });
    }
    // An array of links; `out` is resized now and filled in later.
    void LinkList(std::string_view key, std::vector<Handle<GameObject>>& out) const;
    template <class T>
    void LinkList(std::string_view key, std::vector<Handle<T>>& out) const {
        out.assign(Count(key), {});
        for (size_t i = 0; i < out.size(); ++i) {
            LinkElement(key, i, [&out, i](GameObject& target) {
                out[i] = target.template GetComponent<T>();
            });
        }
    }

    // Reports a problem with `key` of this record (the template's name and path are added).
    void Error(std::string_view key, std::string_view expected) const;
    const std::string& source() const { return source_; }
    const std::string& path() const { return path_; }
    const nlohmann::json& Json() const { return object_; }

private:
    using Resolve = std::function<void(GameObject&)>;
    // `value` when it is in [min, max]; otherwise reports `key` as not `expected` and gives
    // `fallback`.
    float Bounded(std::string_view key, double value, float fallback, float min, float max,
                  std::string_view expected) const;
    void LinkComponent(std::string_view key, Resolve resolve) const;
    void LinkElement(std::string_view key, size_t index, Resolve resolve) const;
    const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& object_;
    std::string source_;
    std::string path_;
    LinkTable* links_;
};

}  // namespace engine
