/*
 * Turns the fields of one JSON object into typed values, going on with a fallback when a value
 * can't be used. The field getters look a key up through Find, which treats a missing key and an
 * explicit null alike: both give the fallback without a report. A value of the wrong type or range
 * goes to Error, which logs its place in the template. Nested records become new readers with a
 * longer path and the same link table. Links are not resolved here: each one is queued in that
 * table with a callback that fills the handle later.
 */
#include "engine/core/FieldReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/HexColor.h"
#include "engine/core/LinkTable.h"
#include "engine/core/Log.h"

namespace engine {

using json = nlohmann::json;

namespace {

// A JSON whole number as an int, when it is in the int range.
std::optional<int> AsInt(const json& value) {
    // Unsigned values are tested first because is_number_integer() is true for them as well. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(number);
    }
    // A number written with a fraction is refused even when it is whole, so 2.0 gives nothing.
    if (!value.is_number_integer())
        return std::nullopt;
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

const char* const kWholeNumber = "a whole number from -2147483648 to 2147483647";
const char* const kFloatNumber = "a number from -3.4e38 to 3.4e38";

template <size_t N>
bool ReadFloats(const json& value, float (&out)[N]) {
    // The length must match exactly, which lets Color tell three channels from four. On failure
    // `out` may be partly written, so callers use it only after true.
    if (!value.is_array() || value.size() != N)
        return false;
    for (size_t i = 0; i < N; ++i) {
        const std::optional<float> number = JsonFloat(value[i]);
        if (!number)
            return false;
        out[i] = *number;
    }
    return true;
}

std::string NumberText(float value) {
    // to_chars writes the shortest text that reads back as the same float, so a limit of 1000
    // shows as "1000", where std::to_string would give "1000.000000".
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

std::optional<float> JsonFloat(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    // A double past the float range would not convert to anything defined.
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused along with
    // values such as 1e39.
    if (!(std::abs(number) <= double(FieldReader::kLargestFloat)))
        return std::nullopt;
    return static_cast<float>(number);
}

// The reader keeps a reference to `object`, not a copy, so the JSON must outlive it and the
// readers made from it.
FieldReader::FieldReader(const json& object, std::string source, std::string path, LinkTable* links)
    : object_(object), source_(std::move(source)), path_(std::move(path)), links_(links) {}

const json* FieldReader::Find(std::string_view key) const {
    if (!object_.is_object())
        return nullptr;
    // find() is used because operator[] on a const object requires the key to exist.
    auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// For path "Rope/2" and key "length" the message ends in "Rope/2/length: expected ...". Callers
// reporting an array element pass "key/index" as the key.
void FieldReader::Error(std::string_view key, std::string_view expected) const {
    Log::Error(source_ + ": " + path_ + "/" + std::string(key) + ": expected " +
               std::string(expected));
}

int FieldReader::Int(std::string_view key, int fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    // true and false are accepted as 1 and 0. Enum reads through here too, so the same holds for
    // it.
    if (v->is_boolean())
        return v->get<bool>() ? 1 : 0;
    if (const std::optional<int> number = AsInt(*v))
        return *number;
    // The limits are named only when they are the problem: 3000000000 gets the message with the
    // range, 2.5 just "a whole number".
    Error(key, v->is_number_integer() ? kWholeNumber : "a whole number");
    return fallback;
}

float FieldReader::Float(std::string_view key, float fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    if (const std::optional<float> number = JsonFloat(*v))
        return *number;
    Error(key, v->is_number() ? kFloatNumber : "a number");
    return fallback;
}

// Takes a double so that the range is checked before narrowing: 1e39 is still a plain number here
// and can be compared. The fallback passes through the same check when the key is missing, so
// callers must give one inside the range or an absent field is reported as an error.
float FieldReader::Bounded(std::string_view key, double value, float fallback, float min, float max,
                           std::string_view expected) const {
    if (value >= min && value <= max)
        return static_cast<float>(value);
    // Past the float range, the type's own limit is the one to name.
    Error(key, max == kLargestFloat && std::abs(value) > double(kLargestFloat) ? kFloatNumber
                                                                               : expected);
    return fallback;
}

float FieldReader::FloatInRange(std::string_view key, float fallback, float min, float max) const {
    return Bounded(key, Double(key, fallback), fallback, min, max,
                   "a number from " + NumberText(min) + " to " + NumberText(max));
}

float FieldReader::NonNegativeFloat(std::string_view key, float fallback, float max) const {
    return Bounded(
        key, Double(key, fallback), fallback, 0.0f, max,
        max == kLargestFloat ? "a value of 0 or more" : "a value from 0 to " + NumberText(max));
}

// Bounded includes its limits, so the smallest positive float as the minimum is what shuts out 0.
// It also refuses 1e-50, which is above 0 as a double but would become 0 as a float.
float FieldReader::PositiveFloat(std::string_view key, float fallback, float max) const {
    return Bounded(
        key, Double(key, fallback), fallback, std::numeric_limits<float>::denorm_min(), max,
        max == kLargestFloat ? "a value above 0" : "a value above 0, up to " + NumberText(max));
}

// Like the float versions, this checks the fallback too, so it has to lie within min and max.
int FieldReader::IntInRange(std::string_view key, int fallback, int min, int max) const {
    const int value = Int(key, fallback);
    if (value >= min && value <= max)
        return value;
    Error(key, max == std::numeric_limits<int>::max()
                   ? "a whole number of " + std::to_string(min) + " or more"
                   : "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return fallback;
}

// Does not check against the float range; the range getters rely on that to see the value as
// written and leave the judgement to Bounded.
double FieldReader::Double(std::string_view key, double fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    if (v->is_number())
        return v->get<double>();
    Error(key, "a number");
    return fallback;
}

bool FieldReader::Bool(std::string_view key, bool fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    if (v->is_boolean())
        return v->get<bool>();
    Error(key, "true or false");
    return fallback;
}

std::string FieldReader::String(std::string_view key, std::string_view fallback) const {
    const json* v = Find(key);
    if (!v)
        return std::string(fallback);
    if (v->is_string())
        return v->get<std::string>();
    Error(key, "a text");
    return std::string(fallback);
}

glm::vec2 FieldReader::Vec2(std::string_view key, glm::vec2 fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    float f[2];
    if (ReadFloats(*v, f))
        return {f[0], f[1]};
    Error(key, "[x, y]");
    return fallback;
}

glm::vec3 FieldReader::Vec3(std::string_view key, glm::vec3 fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    float f[3];
    if (ReadFloats(*v, f))
        return {f[0], f[1], f[2]};
    Error(key, "[x, y, z]");
    return fallback;
}

glm::vec3 FieldReader::Vec3InRange(std::string_view key, glm::vec3 fallback, float min,
                                   float max) const {
    const glm::vec3 value = Vec3(key, fallback);
    // One coordinate out of range discards the whole vector: with limits 0 and 1000, [1, 2000, 3]
    // gives the fallback, not a clamped value. Returning at once keeps it to one report.
    for (int i = 0; i < 3; ++i) {
        if (!(value[i] >= min && value[i] <= max)) {
            Error(key, "[x, y, z], each from " + NumberText(min) + " to " + NumberText(max));
            return fallback;
        }
    }
    return value;
}

glm::vec4 FieldReader::Color(std::string_view key, glm::vec4 fallback) const {
    const json* v = Find(key);
    if (!v)
        return fallback;
    float rgba[4];
    float rgb[3];
    if (ReadFloats(*v, rgba))
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    if (ReadFloats(*v, rgb))
        return {rgb[0], rgb[1], rgb[2], 1.0f};
    // A text that ParseHexColor can't read falls through to the same error as any other wrong
    // value.
    if (v->is_string()) {
        if (const auto hex = ParseHexColor(v->get<std::string>()))
            return *hex;
    }
    Error(key, "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    return fallback;
}

// A result above 0 guarantees that Find(key) is a non-null array. Floats, Ints and Strings depend
// on this when they dereference it without a check.
size_t FieldReader::Count(std::string_view key) const {
    const json* v = Find(key);
    if (!v)
        return 0;
    if (v->is_array())
        return v->size();
    Error(key, "an array");
    return 0;
}

FieldReader FieldReader::At(std::string_view key, size_t index) const {
    // Static because the returned reader holds a reference; a local object would be gone by the
    // time it is used. Reading from the empty object gives fallbacks for every field.
    static const json empty = json::object();
    const json* v = Find(key);
    const std::string where = path_ + "/" + std::string(key) + "/" + std::to_string(index);
    if (!v || !v->is_array() || index >= v->size())
        return {empty, source_, where, links_};
    return {(*v)[index], source_, where, links_};
}

FieldReader FieldReader::Child(std::string_view key) const {
    static const json empty = json::object();
    const json* v = Find(key);
    const std::string where = path_ + "/" + std::string(key);
    if (v && !v->is_object())
        Error(key, "an object");
    // Both branches are const json lvalues, so the result refers to the original object and no
    // temporary copy is made that the reader would outlive.
    return {v && v->is_object() ? *v : empty, source_, where, links_};
}

// Bad elements are reported and left out, so later ones move up: [1, "x", 3] gives {1, 3} and an
// error at index 1. Indexes in the result need not match those in the template. Ints and Strings
// work the same way.
std::vector<float> FieldReader::Floats(std::string_view key) const {
    std::vector<float> values;
    for (size_t i = 0; i < Count(key); ++i) {
        const json& item = (*Find(key))[i];
        if (const std::optional<float> number = JsonFloat(item)) {
            values.push_back(*number);
        } else {
            Error(std::string(key) + "/" + std::to_string(i),
                  item.is_number() ? kFloatNumber : "a number");
        }
    }
    return values;
}

std::vector<int> FieldReader::Ints(std::string_view key) const {
    std::vector<int> values;
    for (size_t i = 0; i < Count(key); ++i) {
        const json& item = (*Find(key))[i];
        if (const std::optional<int> number = AsInt(item)) {
            values.push_back(*number);
        } else {
            Error(std::string(key) + "/" + std::to_string(i),
                  item.is_number_integer() ? kWholeNumber : "a whole number");
        }
    }
    return values;
}

std::vector<std::string> FieldReader::Strings(std::string_view key) const {
    std::vector<std::string> values;
    for (size_t i = 0; i < Count(key); ++i) {
        const json& item = (*Find(key))[i];
        if (item.is_string()) {
            values.push_back(item.get<std::string>());
        } else {
            Error(std::string(key) + "/" + std::to_string(i), "a text");
        }
    }
    return values;
}

namespace {

// A link is {"ref": "Path/From/Root"}; null or a missing key means no link.
const std::string* LinkPath(const json& value) {
    if (!value.is_object())
        return nullptr;
    auto it = value.find("ref");
    // Points at the string inside the JSON, so it is valid only as long as the JSON is.
    return it != value.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// An empty path names nothing; taken as the root it would quietly link whatever was forgotten.
constexpr const char* kEmptyLink =
    "a link naming an object (\".\" for the template's root), not \"\"";

}  // namespace

void FieldReader::LinkComponent(std::string_view key, Resolve resolve) const {
    const json* v = Find(key);
    if (!v)
        return;
    const std::string* target = LinkPath(*v);
    // A reader built without a link table can't queue anything, so even a well-formed link is
    // reported there.
    if (!target || !links_) {
        Error(key, "a link {\"ref\": \"Path/To/Object\"}");
        return;
    }
    if (target->empty()) {
        Error(key, kEmptyLink);
        return;
    }
    // The full path goes along with the target so the table knows which field asked for the link.
    links_->Add(*target, path_ + "/" + std::string(key), std::move(resolve));
}

void FieldReader::LinkElement(std::string_view key, size_t index, Resolve resolve) const {
    const json* v = Find(key);
    if (!v || !v->is_array() || index >= v->size())
        return;
    const json& element = (*v)[index];
    // A null element is a deliberate gap: its slot in the list stays an empty handle.
    if (element.is_null())
        return;
    const std::string* target = LinkPath(element);
    const std::string where = std::string(key) + "/" + std::to_string(index);
    if (!target || !links_) {
        Error(where, "a link {\"ref\": \"Path/To/Object\"}");
        return;
    }
    if (target->empty()) {
        Error(where, kEmptyLink);
        return;
    }
    links_->Add(*target, path_ + "/" + where, std::move(resolve));
}

void FieldReader::Link(std::string_view key, Handle<GameObject>& out) const {
    // The lambda holds `out` by reference and runs later, so `out` must not move or be destroyed
    // before then. With a missing key nothing is queued and `out` keeps its value.
    LinkComponent(key, [&out](GameObject& target) { out = &target; });
}

void FieldReader::LinkList(std::string_view key, std::vector<Handle<GameObject>>& out) const {
    // Sized up front, with one slot per element, so positions match the template even where a link
    // is null or wrong. The callbacks write by index, so the vector must not shrink before they
    // run.
    out.assign(Count(key), {});
    for (size_t i = 0; i < out.size(); ++i) {
        LinkElement(key, i, [&out, i](GameObject& target) { out[i] = &target; });
    }
}

}  // namespace engine
