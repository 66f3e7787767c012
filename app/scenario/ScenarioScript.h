#pragma once
// A scenario script: one command per line, words separated by spaces, '#' starts a comment.
// Words may be quoted with double quotes to hold spaces ("tap \"Main Menu/Play\"").

#include <istream>
#include <optional>
#include <string>
#include <vector>

struct ScenarioLine {
    int number;                      // 1-based line number in the file
    std::string text;                // the line as written, for messages
    std::vector<std::string> words;  // command first
};

struct ScenarioScript {
    std::string name;  // file name, or "<stdin>"
    std::vector<ScenarioLine> lines;
};

// Splits the script into commands; blank and comment lines are dropped. An unterminated quote is
// an error naming the line.
std::optional<ScenarioScript> ParseScenario(std::istream& in, std::string name, std::string& error);
