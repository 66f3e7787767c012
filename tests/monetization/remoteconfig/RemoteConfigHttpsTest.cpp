// The remote configuration client over HTTPS: it takes the document only from a server whose
// certificate chains to the configured CA file and names the host it was asked for, and plain
// HTTP only when the settings allow it. Each case runs a loopback server with a certificate made
// for the test; the private key never leaves memory.

#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "monetization/remoteconfig/RemoteConfigClient.h"
#include "monetization/services/BackgroundWork.h"
#include "monetization/services/LoopbackServer.h"
#include "monetization/services/TestCertificate.h"
#include "tests/monetization/support/AdsRun.h"

namespace {

enum class Trust { ServerCertificate, OtherCertificate, System };

struct Case {
    const char* name;
    bool https;
    const char* host;  // what the address names: the certificate is for 127.0.0.1 only
    Trust trust;
    bool allowHttp;
    bool taken;
    const char* failure;  // part of the failure message
};

std::string WritePem(const std::string& pem, const char* name) {
    const auto file = std::filesystem::temp_directory_path() /
                      (std::string("knotfall-test-") + std::to_string(::getpid()) + "-" + name);
    std::ofstream(file, std::ios::binary) << pem;
    return file.string();
}

TEST(RemoteConfigHttpsTest, TheDocumentIsTakenOnlyFromAServerTheSettingsTrust) {
    const Case cases[] = {
        {"https, its certificate trusted", true, "127.0.0.1", Trust::ServerCertificate, false, true,
         ""},
        {"https, another certificate trusted", true, "127.0.0.1", Trust::OtherCertificate, false,
         false, "SSLServerVerification"},
        {"https, only the system's certificates", true, "127.0.0.1", Trust::System, false, false,
         "SSLServerVerification"},
        {"https, a host the certificate does not name", true, "localhost", Trust::ServerCertificate,
         false, false, "SSLServerVerification"},
        {"plain http, not allowed", false, "127.0.0.1", Trust::System, false, false,
         "plain http:// is refused"},
        {"plain http, allowed", false, "127.0.0.1", Trust::System, true, true, ""},
    };
    const TestCertificate server, other;
    const std::string serverPem = WritePem(server.CertificatePem(), "server.pem");
    const std::string otherPem = WritePem(other.CertificatePem(), "other.pem");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> requests = 0;
        auto loopback =
            c.https ? std::make_unique<LoopbackServer>(server) : std::make_unique<LoopbackServer>();
        loopback->server().Get("/config", [&](const httplib::Request&, httplib::Response& out) {
            ++requests;
            out.set_content(R"({"ab_test_group": "B"})", "application/json");
        });
        const int port = loopback->Start();
        ASSERT_GT(port, 0);

        monetization_testing::AdsRun run;
        run.engine.System<BackgroundWork>().SetSettleTime(std::chrono::milliseconds(3000));
        ServiceSettings& settings = run.settings();
        settings.remoteConfigAddress = std::string(c.https ? "https://" : "http://") + c.host +
                                       ":" + std::to_string(port) + "/config";
        settings.remoteConfigAllowHttp = c.allowHttp;
        settings.remoteConfigCaFile = c.trust == Trust::ServerCertificate  ? serverPem
                                      : c.trust == Trust::OtherCertificate ? otherPem
                                                                           : "";
        RemoteConfigClient client;
        client.SetConfigSettingsAsync({}, [] {});
        bool done = false;
        client.FetchAsync(0.0, [&](FetchTask) { done = true; });
        for (int frame = 0; frame < 60 * 6 && !done; ++frame) run.Frames(1);
        ASSERT_TRUE(done);
        EXPECT_EQ(client.Info().LastFetchStatus,
                  c.taken ? FetchStatus::Success : FetchStatus::Failure);
        EXPECT_NE(client.Info().failureMessage.find(c.failure), std::string::npos)
            << client.Info().failureMessage;
        client.ActivateAsync([] {});
        EXPECT_EQ(client.GetValue("ab_test_group").StringValue(), c.taken ? "B" : "");
        // Refused before asking: a plain address sends nothing at all.
        if (!c.https && !c.allowHttp) {
            EXPECT_EQ(requests, 0);
        }
        loopback->Stop();
    }
    std::filesystem::remove(serverPem);
    std::filesystem::remove(otherPem);
}

}  // namespace
