/*
 * Matches a string field against a list of names and returns its position, reporting values that
 * match none.
 */
#include "engine/ui/UiFields.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine::ui {

int ReadNameIndex(const FieldReader& fields, std::string_view key,
                  const std::vector<std::string_view>& names) {
    if (!fields.Has(key))
        return -1;
    const nlohmann::json& value = fields.Json()[std::string(key)];
    // A value of another type, such as a number, skips the search and ends in the same error as an
    // unknown name.
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text)
                return static_cast<int>(i);
        }
    }
    std::string expected = "one of";
    for (std::string_view name : names) expected += " \"" + std::string(name) + "\"";
    fields.Error(key, expected);
    return -1;
}

}  // namespace engine::ui
