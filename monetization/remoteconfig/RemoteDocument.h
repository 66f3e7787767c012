#pragma once
// A remote configuration document (`{"ad_delay": 30, "ab_test_group": "B"}`) as the fetch reads
// it: outside input, so any text is either read or refused with the document named.

#include <map>
#include <string>
#include <vector>

// What a fetch brought back, worked out on the worker.
struct RemoteDocument {
    bool ok = false;
    bool throttled = false;
    double retryAfterSeconds = 0.0;
    std::string error;                          // why it failed, naming the document
    std::map<std::string, std::string> values;  // by key, as texts
    std::vector<std::string> rejected;          // values that were not texts, numbers or switches
};

// Reads a document's text; `where` names it in errors.
RemoteDocument ParseRemoteDocument(const std::string& text, const std::string& where);
