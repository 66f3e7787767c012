#pragma once
// An HTTP or HTTPS server on the loopback address, run on a thread of its own, for the servers
// scenario scripts start themselves (remote configuration, the analytics collector). Handlers run
// on the server's threads.

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

class TestCertificate;

class LoopbackServer {
public:
    LoopbackServer();
    // HTTPS with `identity`, which must outlive the server.
    explicit LoopbackServer(const TestCertificate& identity);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The server to add handlers to before Start.
    httplib::Server& server() { return *server_; }
    // Listens on `port` (0: any free one); returns the port, or -1 when it cannot be bound.
    int Start(int port = 0);
    // Stops listening and joins the thread; handlers still running are waited for.
    void Stop();
    bool Running() const { return thread_.joinable(); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};
