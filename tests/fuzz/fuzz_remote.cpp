// Remote configuration documents: whatever a server sends is read, or refused with the document
// named.

#include <cstddef>
#include <cstdint>
#include <string>

#include "monetization/remoteconfig/RemoteDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const RemoteDocument document =
        ParseRemoteDocument(std::string(reinterpret_cast<const char*>(data), size), "remote.json");
    if (!document.ok && document.error.rfind("remote.json: ", 0) != 0)
        __builtin_trap();  // a refusal always names the document
    return 0;
}
