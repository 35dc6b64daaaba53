#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Json.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

/// The publisher's HTTP side on loopback (docs/protocols.md): the init service, the error and loss reports,
/// which it logs, and the content tree below "/cdn/". A form with a wrong signature is refused. It serves on
/// threads of its own for as long as it lives.
class PublisherServer {
public:
    struct Setup {
        int port = 0;  ///< 0 takes a free one.
        std::filesystem::path content;
        std::string formSigningSalt;
        std::string initDataEncryptKey;  ///< Empty sends the init data in the clear.
        int lowestVersion = 0;
        int gameServerPort = 0;
        engine::Json initData;  ///< Members that add to or replace those of the init data.
        /// Gets the path of every request before it is answered, on the thread that serves it.
        std::function<void(const std::string& path)> onRequest;
    };

    /// Throws when the port is taken.
    explicit PublisherServer(Setup setup);
    ~PublisherServer();

    std::string InitUrl() const { return Url("/?s=game/index/init"); }

private:
    std::string Url(std::string_view path) const;
    engine::Json InitData() const;
    /// Answers with a refusal, and gives false, unless the form is signed over these fields.
    bool CheckSignature(const httplib::Request& form, std::initializer_list<const char*> fields,
                        httplib::Response& answer) const;
    void AnswerInit(const httplib::Request& form, httplib::Response& answer) const;
    void AnswerErrorReport(const httplib::Request& form, httplib::Response& answer) const;
    void AnswerLossReport(const httplib::Request& form, httplib::Response& answer) const;
    void SendFile(const std::string& path, httplib::Response& answer) const;

    Setup setup;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

}  // namespace standin
