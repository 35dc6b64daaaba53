/*
 * Runs nginx as a child process on a socket that this process has already opened. The constructor
 * picks the port, writes a configuration for it into a private folder and starts the program
 * there. `Requests` reads the access log from that folder, and the destructor ends the process.
 */
#include "tests/support/web/Nginx.h"

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr const char* Program = "/usr/sbin/nginx";

// A format string: doubled braces stand for single ones, and the two single pairs take the port
// and the root folder.
constexpr const char* Configuration = R"(
daemon off;
user root;  # Keeps a root test's private folders readable; any other user just stays itself.
pid nginx.pid;
events {{}}
http {{
    log_format targets '$request_uri';
    access_log access.log targets;
    sendfile on;
    client_body_temp_path .; fastcgi_temp_path .; proxy_temp_path .; scgi_temp_path .; uwsgi_temp_path .;
    server {{ listen 127.0.0.1:{}; root "{}"; }}
}}
)";

/// A listening socket and its port.
std::pair<int, int> ListenOnLoopback() {
    // Without SOCK_CLOEXEC, so that the descriptor stays open in nginx after `execle`.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so the system picks a free one, and `getsockname` writes it
    // back into `address`.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw Error("cannot listen on loopback");
    }
    return {listener, ntohs(address.sin_port)};
}

}  // namespace

Nginx::Nginx(const std::string& root) {
    if (access(Program, X_OK) != 0) throw Error("nginx is not installed");

    // nginx takes over the socket, so nobody else can take the port, and requests may come before it is up.
    const auto [listener, port] = ListenOnLoopback();
    url = fmt::format("http://127.0.0.1:{}", port);
    // nginx takes the descriptors of inherited sockets from this variable, each ended by a
    // semicolon, as in "NGINX=5;". It matches them to `listen` lines by address, so the
    // configuration has to name the same port.
    const std::string inherited = fmt::format("NGINX={};", listener);
    const char* const environment[] = {inherited.c_str(), nullptr};
    const std::string file = home.Write("nginx.conf", fmt::format(Configuration, port, root));

    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execle(Program, Program, "-e", "error.log", "-p", home.Path().c_str(), "-c", file.c_str(), nullptr,
               environment);
        _exit(1);
    }
    // The child has its own copy. Closing comes before the check, so a failed fork leaves no
    // socket open.
    close(listener);
    if (process < 0) throw Error("cannot start nginx");
}

std::vector<std::string> Nginx::Requests() const {
    std::vector<std::string> targets = Split(home.Has("access.log") ? home.Read("access.log") : "", '\n');
    // The log ends in a newline, so "/a\n/b\n" splits into "/a", "/b" and an empty piece, which is
    // no request.
    if (!targets.empty() && targets.back().empty()) targets.pop_back();
    return targets;
}

Nginx::~Nginx() {
    kill(process, SIGTERM);
    // Waiting reaps the child, and keeps `home` in place until nginx has ended, as members are
    // destroyed after this body.
    waitpid(process, nullptr, 0);
}

}  // namespace engine
