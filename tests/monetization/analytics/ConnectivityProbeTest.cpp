/*
 * Two tests of the connectivity probe. The first calls ProbeAnswers against a loopback server
 * while changing the status it replies with, and the second hands ReadServiceSettings a refused
 * address and an empty one. The server has to start before the address is built, because the port
 * comes from Start, and it is stopped before the last checks so that nothing listens on that port.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>

#include "monetization/analytics/InternetConnectivityChecker.h"
#include "monetization/services/LoopbackServer.h"
#include "monetization/services/ServiceSettings.h"

namespace {

TEST(ConnectivityProbeTest, AnAnswerBelowFourHundredIsConnectedAndAnythingElseIsNot) {
    LoopbackServer server;
    std::atomic<int> status{204};  // read on the server's thread
    // Holding status by reference lets each case change the reply of the one route already being
    // served.
    server.server().Get("/probe", [&status](const httplib::Request&, httplib::Response& response) {
        response.status = status.load();
    });
    const int port = server.Start();
    ASSERT_GT(port, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(port) + "/probe";
    const struct {
        int status;
        bool connected;
    } cases[] = {{204, true}, {200, true}, {302, true}, {404, false}, {503, false}};
    for (const auto& c : cases) {
        status = c.status;
        EXPECT_EQ(ProbeAnswers(address, 1000), c.connected) << "HTTP " << c.status;
    }
    server.Stop();
    EXPECT_FALSE(ProbeAnswers(address, 1000)) << "nobody listening";
    EXPECT_FALSE(ProbeAnswers("ftp://127.0.0.1/probe", 1000)) << "not a web address";
}

TEST(ConnectivityProbeTest, TheSettingTakesAnHttpAddressOrNothing) {
    ServiceSettings settings;
    settings.connectivityProbeAddress = "http://example.test/generate_204";
    std::string error;
    EXPECT_FALSE(ReadServiceSettings(R"({"connectivityProbe": "ftp://example.test/"})", settings,
                                     error));
    EXPECT_NE(error.find("connectivityProbe"), std::string::npos) << error;
    EXPECT_EQ(settings.connectivityProbeAddress, "http://example.test/generate_204")
        << "a bad file changes nothing";
    // An empty text is accepted and replaces the address set above.
    EXPECT_TRUE(ReadServiceSettings(R"({"connectivityProbe": ""})", settings, error)) << error;
    EXPECT_EQ(settings.connectivityProbeAddress, "");
}

}  // namespace
