#include "engine/net/SimpleDownload.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SimpleDownload::Describe(TypeBuilder<SimpleDownload>& type) {
    type.Constructor<std::string>()
        .Property("url", &SimpleDownload::Url)
        .Property("isDone", &SimpleDownload::IsDone)
        .Property("progress", &SimpleDownload::Progress)
        .Property("error", &SimpleDownload::ErrorText)
        .Property("bytes", &SimpleDownload::Bytes)
        .Property("text", &SimpleDownload::Text)
        .Method("Dispose", &SimpleDownload::Dispose);
}

SimpleDownload::SimpleDownload(std::string url) : request(WebRequest::Get(std::move(url))->Send()) {}

SimpleDownload::SimpleDownload(std::string url, std::string body, const HttpHeaders& headers)
    : request(WebRequest::PostBytes(std::move(url), std::move(body))) {
    request->SetHeader("Content-Type", WebForm::ContentType);
    for (const auto& [name, value] : headers) request->SetHeader(name, value);
    request->Send();
}

}  // namespace engine
