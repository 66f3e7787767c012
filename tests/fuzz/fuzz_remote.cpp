// Remote configuration documents: whatever a server sends is read, or refused with the document
// named; and every value read is judged by every key the game takes, as the loading stage does
// before it applies one.

#include <cstddef>
#include <cstdint>
#include <string>

#include "monetization/remoteconfig/RemoteConfigKeys.h"
#include "monetization/remoteconfig/RemoteDocument.h"

namespace {

// A value a key accepts is one the holder can take as it is.
void CheckAccepted(const RemoteConfigKey& key, const std::string& text) {
    if (!key.Refusal(text).empty())
        return;
    const ConfigValue value(text);
    switch (key.kind) {
        case RemoteConfigKey::Kind::Integer: {
            const auto whole = value.LongValue();
            if (!whole || *whole < key.least || *whole > key.most || *whole > INT32_MAX ||
                *whole < INT32_MIN)
                __builtin_trap();
            break;
        }
        case RemoteConfigKey::Kind::Switch:
            if (!value.BooleanValue() || text.empty())
                __builtin_trap();
            break;
        case RemoteConfigKey::Kind::Text:
            if (text.size() < static_cast<size_t>(key.least) ||
                text.size() > static_cast<size_t>(key.most))
                __builtin_trap();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RemoteDocument document = ParseRemoteDocument(text, "remote.json");
    if (!document.ok && document.error.rfind("remote.json: ", 0) != 0)
        __builtin_trap();  // a refusal always names the document
    for (const auto& [name, value] : document.values)
        for (const RemoteConfigKey& key : RemoteConfigKeys())
            CheckAccepted(key, value);
    // The bytes as one value, as a stored local copy would read.
    for (const RemoteConfigKey& key : RemoteConfigKeys())
        CheckAccepted(key, text);
    return 0;
}
