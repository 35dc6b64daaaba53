#include "engine/net/Curl.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace engine {

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 32;
constexpr long ReceiveBufferBytes = 256L * 1024;

void InitializeCurl() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw Error("Cannot start libcurl: {}", curl_easy_strerror(result));
}

/// A proxy cannot reach this device's loopback, so that joins the environment's exceptions.
std::string HostsWithoutProxy() {
    const char* named = std::getenv("no_proxy");
    if (!named) named = std::getenv("NO_PROXY");
    const std::string exceptions = named ? named : "";
    return exceptions == "*" ? exceptions : "localhost,127.0.0.0/8,::1," + exceptions;
}

}  // namespace

CurlEasy::CurlEasy(const std::string& url, const HttpHeaders& headers) {
    InitializeCurl();
    handle.reset(curl_easy_init());
    if (!handle) throw Error("Cannot make a request for {}", url);

    // libcurl drops a header written "Name:" and sends one written "Name;" with an empty value.
    AddHeaderLine("Expect:");
    for (const auto& [name, value] : headers) AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);

    Set(CURLOPT_URL, EscapeUrl(url).c_str());
    Set(CURLOPT_HTTPHEADER, headerLines.get());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    // Ending a transfer while its host name is looked up would otherwise wait for the system's resolver,
    // which a name server that never answers holds for 10 s and more. libcurl leaves that thread to finish
    // alone.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    Set(CURLOPT_ERRORBUFFER, errorText.data());
}

void CurlEasy::AddHeaderLine(const std::string& line) {
    curl_slist* lines = curl_slist_append(headerLines.get(), line.c_str());
    if (!lines) throw std::bad_alloc();
    if (!headerLines) headerLines.reset(lines);
}

int CurlEasy::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::optional<std::uint64_t> CurlEasy::ContentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length < 0) return std::nullopt;
    return length;
}

std::string CurlEasy::Describe(CURLcode failure) const {
    return errorText.front() != '\0' ? errorText.data() : curl_easy_strerror(failure);
}

CurlMulti MakeCurlMulti() {
    InitializeCurl();
    CurlMulti multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) throw Error("Cannot start libcurl's transfer loop");
    return multi;
}

}  // namespace engine
