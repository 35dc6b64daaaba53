/*
 * Plays the publisher's web server on the loopback address: signed forms are posted to it, and
 * files under the content folder are fetched from it. The constructor registers the handlers,
 * binds the port and returns only once the server is running on its own thread; the destructor
 * stops and joins it. Each form handler first calls CheckSignature, which already writes a reply,
 * and then adds its own work if the signature fits. The init answer gives the client the addresses
 * of the game server and of the other routes here.
 */
#include "standins/server/PublisherServer.h"

#include <httplib.h>

#include <fstream>

#include "engine/base/Base64.h"
#include "engine/base/Des.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Log.h"

namespace standin {

using namespace engine;
using httplib::Request;
using httplib::Response;

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t LargestForm = 1 << 20;
constexpr size_t FilePiece = 1 << 18;

void Reply(Response& answer, const char* code, Json data = {}) {
    answer.set_content(Json::Object({{"code", code}, {"data", std::move(data)}}).Dump(), "application/json");
}

/// Without the library's default of sharing a port, which would hide that another server has it.
void AllowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

PublisherServer::PublisherServer(Setup given)
    : setup(std::move(given)), server(std::make_unique<httplib::Server>()) {
    server->set_socket_options(&AllowQuickRestart).set_tcp_nodelay(true).set_payload_max_length(LargestForm);
    // An idle connection occupies one of the library's worker threads, so it is given up after a
    // second.
    server->set_keep_alive_timeout(1).set_keep_alive_max_count(1000);
    // Runs before routing, so paths without a handler are seen too. Unhandled lets the request go
    // on to its route.
    server->set_pre_routing_handler([this](const Request& request, Response&) {
        if (setup.onRequest) setup.onRequest(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server->Post("/", std::bind_front(&PublisherServer::AnswerInit, this));
    server->Post("/error", std::bind_front(&PublisherServer::AnswerErrorReport, this));
    server->Post("/API2/", std::bind_front(&PublisherServer::AnswerLossReport, this));
    // Any number of slashes after "cdn" is swallowed, so "/cdn//a/b.txt" asks for "a/b.txt".
    server->Get("/cdn/+(.*)",
                [this](const Request& request, Response& answer) { SendFile(request.matches[1], answer); });

    if (setup.port == 0) {
        // The chosen port is stored back because Url builds its addresses from it. A failure gives
        // a negative number, caught below.
        setup.port = server->bind_to_any_port(Loopback);
    } else if (!server->bind_to_port(Loopback, setup.port)) {
        throw Error("port {} is taken", setup.port);
    }
    if (setup.port < 0) throw Error("there is no free port");
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

PublisherServer::~PublisherServer() {
    // Must come before the join, as the thread's listening call returns only after a stop.
    server->stop();
    thread.join();
}

std::string PublisherServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", Loopback, setup.port, path);
}

Json PublisherServer::InitData() const {
    Json data = Json::Object({{"loginURL", fmt::format("tcp://{}:{}", Loopback, setup.gameServerPort)},
                              {"versionCode", std::to_string(setup.lowestVersion)},
                              {"apk", Url("/cdn/lumora.apk")},
                              {"pingIp", Loopback},
                              {"loginErrolURL", Url("/error")},
                              {"phpLossURL", Url("/API2/?s=game/index/loss")}});
    for (const char* root : {"inNet", "outNet_wd", "cdn"}) data.Set(root, Url("/cdn"));
    // Comes last, so that the setup can put its own values in place of those above.
    for (const auto& [key, value] : setup.initData.Members()) data.Set(key, value);
    return data;
}

// The values are joined in the order of the list, without separators, and the salt follows: error
// "x" and time "5" sign as "x5" plus salt. A missing field counts as empty. The reply is written
// in both cases; "403" is a code inside the JSON, not the HTTP status.
bool PublisherServer::CheckSignature(const Request& form, std::initializer_list<const char*> fields,
                                     Response& answer) const {
    std::string signedText;
    for (const char* field : fields) signedText += form.get_param_value(field);
    const bool isSigned = form.get_param_value("sign") == Md5Hex(signedText + setup.formSigningSalt);
    if (!isSigned) Log::Warning("A form for {} has a wrong signature", form.path);
    Reply(answer, isSigned ? "200" : "403");
    return isSigned;
}

void PublisherServer::AnswerInit(const Request& form, Response& answer) const {
    if (!CheckSignature(form, {"time"}, answer)) return;
    const std::string& key = setup.initDataEncryptKey;
    // Replaces the bare "200" that CheckSignature wrote. With a key, the data is one Base64 string
    // instead of an object.
    Reply(answer, "200", key.empty() ? InitData() : Json(ToBase64(DesEncrypt(InitData().Dump(), key, key))));
}

void PublisherServer::AnswerErrorReport(const Request& form, Response& answer) const {
    if (CheckSignature(form, {"error", "time"}, answer))
        Log::Info("Error report: {}", form.get_param_value("error"));
}

void PublisherServer::AnswerLossReport(const Request& form, Response& answer) const {
    if (CheckSignature(form, {"device", "type"}, answer))
        Log::Info("Loss report: step {}", form.get_param_value("type"));
}

void PublisherServer::SendFile(const std::string& path, Response& answer) const {
    if (!IsSafeRelativePath(path) || !FileExists(setup.content / path)) {
        answer.status = 404;
        return;
    }
    const size_t size = std::filesystem::file_size(setup.content / path);
    if (size == 0) return answer.set_content("", "application/octet-stream");

    // The provider runs after this method has returned and must be copyable, which a stream is
    // not, so it shares ownership of the file.
    const auto file = std::make_shared<std::ifstream>(setup.content / path, std::ios::binary);
    answer.set_content_provider(
        size, "application/octet-stream", [file](size_t offset, size_t length, httplib::DataSink& sink) {
            // The library calls again with a new offset until all is sent. A file of 600000 bytes
            // goes out as 262144, 262144 and 75712.
            std::string piece(std::min(length, FilePiece), '\0');
            file->seekg(static_cast<std::streamoff>(offset)).read(piece.data(), std::ssize(piece));
            // If the file has shrunk since it was measured, the read comes up short and false
            // breaks off the transfer.
            return file->good() && sink.write(piece.data(), piece.size());
        });
}

}  // namespace standin
