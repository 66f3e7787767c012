#include "monetization/services/LoopbackServer.h"

#include <httplib.h>

#include <chrono>

#include "monetization/services/TestCertificate.h"

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::LoopbackServer(const TestCertificate& identity)
    : server_(std::make_unique<httplib::SSLServer>(identity.certificate(), identity.key())) {}

LoopbackServer::~LoopbackServer() {
    Stop();
}

int LoopbackServer::Start(int port) {
    Stop();
    const int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                                : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0)
        return -1;
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop that comes before the loop runs would be missed (and the join wait for ever), so
    // Start returns only once the server listens.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void LoopbackServer::Stop() {
    if (!thread_.joinable())
        return;
    server_->stop();
    thread_.join();
}
