/*
 * Makes a new self-signed certificate with openssl and serves one fixed body over HTTPS from a
 * thread of its own.
 */
#include "tests/support/web/UntrustedServer.h"

#include <httplib.h>

#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace engine {

UntrustedServer::UntrustedServer() {
    const TempFolder folder;
    folder.Run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out "
        "cert.pem "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>&1");
    server =
        std::make_unique<httplib::SSLServer>((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    server->Get(".*", [](const httplib::Request&, httplib::Response& reply) { reply.body = "forged"; });
    // Binding comes before the thread starts, so `Url` has its port once the constructor returns.
    port = server->bind_to_any_port("127.0.0.1");
    if (port < 0) throw Error("Cannot start the HTTPS server");

    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

UntrustedServer::~UntrustedServer() {
    // Makes `listen_after_bind` return, without which the join would wait forever.
    server->stop();
    thread.join();
}

}  // namespace engine
