#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace engine {

/// An HTTPS server on loopback whose certificate nobody has signed. It would answer every GET with 200.
class UntrustedServer {
public:
    UntrustedServer();
    ~UntrustedServer();

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port) + "/file"; }

private:
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::thread thread;
};

}  // namespace engine
