#include "engine/net/SimpleDownload.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

SimpleDownload::SimpleDownload(std::string url) : request(WebRequest::Get(std::move(url))->Send()) {}

SimpleDownload::SimpleDownload(std::string url, std::string body, const HttpHeaders& headers)
    : request(WebRequest::PostBytes(std::move(url), std::move(body))) {
    request->SetHeader("Content-Type", WebForm::ContentType);
    for (const auto& [name, value] : headers) request->SetHeader(name, value);
    request->Send();
}

}  // namespace engine
