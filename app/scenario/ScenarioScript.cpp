#include "app/scenario/ScenarioScript.h"

namespace {

// Splits one line into words; false on an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return false;
    if (inWord)
        words.push_back(std::move(word));
    return true;
}

}  // namespace

std::optional<ScenarioScript> ParseScenario(std::istream& in, std::string name,
                                            std::string& error) {
    ScenarioScript script{std::move(name), {}};
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::vector<std::string> words;
        if (!SplitWords(text, words)) {
            error = script.name + ":" + std::to_string(number) + ": unterminated quote";
            return std::nullopt;
        }
        if (!words.empty())
            script.lines.push_back({number, text, std::move(words)});
    }
    // A read that failed part-way (a directory given as the script, an I/O error) must not run
    // as the lines read before it.
    if (in.bad()) {
        error = "cannot read scenario script " + script.name;
        return std::nullopt;
    }
    return script;
}
