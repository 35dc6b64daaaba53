#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A real HTTP/1.1 server on a free loopback port, which can misbehave in the ways that real ones do.
/// Every member may be called from any thread.
class TestServer {
public:
    enum class Manner {
        Whole,
        NoLength,  ///< Gives no content length and ends the body by closing.
        CutShort,  ///< Closes after half of the body.
        Stall,     ///< Sends half of the body, and the rest only after `Resume`.
        Silent,    ///< Answers only after `Resume`.
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        Manner manner = Manner::Whole;
        std::string headerLines = {};  ///< Each ends in "\r\n".
        std::uint64_t copies = 1;      ///< A whole body is sent this often, which makes a large one cheaply.
    };

    struct Request {
        std::string method;
        std::string target;  ///< Path and query, as sent.
        std::string head;    ///< The request line and all header lines.
        std::string body;
    };

    /// An address on which nothing listens.
    static std::string RefusedUrl();

    TestServer();
    ~TestServer();

    /// Sets the reply for `path`, whatever the query, and returns its address. Other paths are answered with
    /// 404.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path = "") const;

    /// Lets the stalled and silent replies go on, now and from now on.
    void Resume();

    std::vector<Request> Requests() const;
    std::size_t ConnectionCount() const;

private:
    void Accept();
    void Converse(int socket);
    Reply ReplyTo(const Request& request);
    /// Returns whether the connection can take another request.
    bool Answer(int socket, const Reply& reply);
    bool AwaitResume();

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool isResumed = false;
    bool isEnding = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::vector<int> sockets;
    std::vector<std::thread> conversations;
    std::thread acceptor;
};

}  // namespace engine
