#pragma once
// Template reading helpers shared by the UI components: enumerations written by name
// ("alignment": "MiddleCenter"), so authored views stay readable.

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldReader.h"

namespace engine::ui {

template <class E>
using EnumNames = std::initializer_list<std::pair<std::string_view, E>>;

// Index of the name written at `key` among `names`; -1 when the key is absent. A value that is
// not one of the names is reported (template, path, the accepted names) and also gives -1.
int ReadNameIndex(const FieldReader& fields, std::string_view key,
                  const std::vector<std::string_view>& names);

// The value named at `key`, or `fallback` when absent or unknown (unknown names are reported).
template <class E>
E ReadEnum(const FieldReader& fields, std::string_view key, EnumNames<E> names, E fallback) {
    std::vector<std::string_view> texts;
    texts.reserve(names.size());
    for (const auto& entry : names) texts.push_back(entry.first);
    const int index = ReadNameIndex(fields, key, texts);
    return index < 0 ? fallback : (names.begin() + index)->second;
}

}  // namespace engine::ui
