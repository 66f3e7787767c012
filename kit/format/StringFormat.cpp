/*
 * Expands a composite format string in one left-to-right pass, copying literal text and replacing
 * each braced item with its formatted argument. StringFormat parses an item with ReadNumber and
 * SkipSpaces, which share a moving position, then lets FormatArg::Format pick the number formatter
 * by argument kind. Mistakes never abort the call: they go to ReportMalformed and the offending
 * text stays in the output.
 */
#include "kit/format/StringFormat.h"

#include <charconv>
#include <set>

#include "kit/format/NumberFormat.h"
#include "kit/log/LogSystem.h"

namespace VeskKit::Format {
namespace {

void ReportMalformed(std::string_view composite, std::string_view problem) {
    // Keyed by the composite alone, so a string with two different problems logs just the first
    // one met.
    static std::set<std::string, std::less<>> reported;
    if (!reported.emplace(composite).second)
        return;
    Log::LogSystem::Log(engine::LogType::Warning, "format string \"" + std::string(composite) +
                                                      "\": " + std::string(problem));
}

// Reads a decimal number from `text` at `at`; false when there is none.
bool ReadNumber(std::string_view text, size_t& at, int& value) {
    // No leading space or plus sign is accepted, and a number too large for int fails as well,
    // which makes the item malformed.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    at = static_cast<size_t>(end - text.data());
    return true;
}

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

}  // namespace

std::string FormatArg::Format(std::string_view pattern) const {
    switch (kind_) {
        case Kind::Integer:
            return detail::FormatInteger(negative_, magnitude_, pattern);
        case Kind::Double:
            return ToString(double_, pattern);
        case Kind::Float:
            // Kept apart from Double so that a float is rounded at 7 significant digits, not 15.
            return ToString(float_, pattern);
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

std::string StringFormat(std::string_view composite, std::initializer_list<FormatArg> args) {
    std::string out;
    size_t at = 0;
    while (at < composite.size()) {
        const char ch = composite[at];
        if (ch == '}') {
            if (at + 1 < composite.size() && composite[at + 1] == '}')
                ++at;
            else
                ReportMalformed(composite, "a lone '}'");
            out += '}';
            ++at;
            continue;
        }
        if (ch != '{') {
            out += ch;
            ++at;
            continue;
        }
        if (at + 1 < composite.size() && composite[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }

        // {index[,alignment][:pattern]}
        const size_t itemStart = at;
        // The first closing brace ends the item, so a pattern cannot contain one, even inside
        // quotes.
        const size_t close = composite.find('}', at);
        if (close == std::string_view::npos) {
            ReportMalformed(composite, "an item without its '}'");
            // With no end to the item, the rest of the string is copied as it stands and parsing
            // stops.
            out += composite.substr(itemStart);
            break;
        }
        const std::string_view item = composite.substr(itemStart, close + 1 - itemStart);
        size_t pos = 1;
        int index = 0;
        int alignment = 0;
        bool valid = ReadNumber(item, pos, index) && index >= 0;
        SkipSpaces(item, pos);
        // Indexing at pos stays in range because the item ends in '}', which neither helper steps
        // over.
        if (valid && item[pos] == ',') {
            ++pos;
            SkipSpaces(item, pos);
            valid = ReadNumber(item, pos, alignment);
            SkipSpaces(item, pos);
        }
        std::string_view pattern;
        if (valid && item[pos] == ':') {
            // Drops the colon and the closing brace: for "{0:00}" pos is 2 and the size 6, leaving
            // the two characters "00".
            pattern = item.substr(pos + 1, item.size() - pos - 2);
        } else if (valid && item[pos] != '}') {
            valid = false;
        }
        if (!valid) {
            ReportMalformed(composite, "malformed item " + std::string(item));
            out += item;
        } else if (static_cast<size_t>(index) >= args.size()) {
            ReportMalformed(composite, "no argument " + std::to_string(index));
            out += item;
        } else {
            std::string text = args.begin()[index].Format(pattern);
            // The sign only chooses the side: 42 under "{0,5}" gets three spaces before it, under
            // "{0,-5}" three after. Longer text is never cut.
            const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
            if (text.size() < width) {
                const std::string padding(width - text.size(), ' ');
                text = alignment > 0 ? padding + text : text + padding;
            }
            out += text;
        }
        at = close + 1;
    }
    return out;
}

}  // namespace VeskKit::Format
