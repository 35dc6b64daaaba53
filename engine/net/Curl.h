#pragma once

// Private to engine/net: the only header that shows libcurl.

#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Http.h"

namespace engine {

/// One libcurl transfer under the rules that all of ours share: HTTP and HTTPS only, also after a redirect,
/// validated certificates, no expect-100-continue handshake, and an end that never waits for a name look-up.
class CurlEasy {
public:
    CurlEasy(const std::string& url, const HttpHeaders& headers);
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    /// Sends the body to `receiver.Receive(std::string_view)`, which answers as a libcurl write callback
    /// does.
    template <class Receiver>
    void SendBodyTo(Receiver& receiver) {
        const curl_write_callback forward = [](char* data, std::size_t, std::size_t size, void* target) {
            return static_cast<Receiver*>(target)->Receive({data, size});
        };
        Set(CURLOPT_WRITEFUNCTION, forward);
        Set(CURLOPT_WRITEDATA, &receiver);
    }

    CURL* Handle() const { return handle.get(); }
    int Status() const;
    std::optional<std::uint64_t> ContentLength() const;
    std::string Describe(CURLcode failure) const;

private:
    void AddHeaderLine(const std::string& line);

    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

using CurlMulti = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

/// A set of transfers that share their connections.
CurlMulti MakeCurlMulti();

}  // namespace engine
