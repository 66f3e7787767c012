// A remote configuration document is outside input: whatever the server sends is read or refused
// with the document named, never thrown past the fetch.

#include <gtest/gtest.h>

#include "monetization/remoteconfig/RemoteDocument.h"

namespace {

TEST(RemoteDocumentTest, AnyTextIsReadOrRefusedNamingTheDocument) {
    struct Case {
        const char* text;
        bool ok;
        const char* errorHas;  // when refused
    };
    const Case cases[] = {
        {R"({"ad_delay": 30, "ab_test_group": "B", "enable_appopen": false})", true, ""},
        {R"({"ad_delay": 1e309})", false, "number overflow"},
        {R"({"ad_delay": 30)", false, "parse error"},
        {R"([1, 2])", false, "expected an object of values by key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RemoteDocument document = ParseRemoteDocument(c.text, "remote.json");
        EXPECT_EQ(document.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(document.error.rfind("remote.json: ", 0), 0u) << document.error;
            EXPECT_NE(document.error.find(c.errorHas), std::string::npos) << document.error;
        }
    }
    const RemoteDocument good = ParseRemoteDocument(cases[0].text, "remote.json");
    EXPECT_EQ(good.values.at("ad_delay"), "30");
    EXPECT_EQ(good.values.at("enable_appopen"), "false");
}

}  // namespace
