#include "client/resources/download/CustomDownloadFileHandler.h"

#include "client/resources/download/DownloadSupport.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void CustomDownloadFileHandler::Describe(TypeBuilder<CustomDownloadFileHandler>& type) {
    using Self = CustomDownloadFileHandler;
    type.Base<DownloadHandler>()
        .Constructor<std::shared_ptr<ByteCacheStruct>, std::string, bool>()
        .Field("savePath", &Self::savePath, Scripted | ReadOnly)
        .Property("isSuccess", &Self::IsSuccess)
        .Property("Md5", &Self::Md5)
        .Property("IsComputeMd5", [](const Self& self) { return self.md5Hash.has_value(); })
        .Method("CloseStream", &Self::CloseStream);
}

CustomDownloadFileHandler::CustomDownloadFileHandler(std::shared_ptr<ByteCacheStruct> buffer,
                                                     std::string savePath, bool isComputeMd5)
    : buffer(std::move(buffer)), savePath(std::move(savePath)) {
    Attempt([this] { fileStream = OpenAfresh(this->savePath); });
    if (isComputeMd5) md5Hash.emplace();
}

void CustomDownloadFileHandler::Attempt(const std::function<void()>& fileStep) {
    try {
        fileStep();
    } catch (const std::exception& failure) {
        writeFailure = failure.what();
        CloseStream();
    }
}

void CustomDownloadFileHandler::CloseStream() {
    fileStream.reset();
    isSuccess = false;
}

std::span<char> CustomDownloadFileHandler::ReceiveBuffer() {
    return buffer ? buffer->byteCache : std::span<char>();
}

bool CustomDownloadFileHandler::OnData(std::string_view piece) {
    if (piece.empty() || !fileStream) return false;
    received += piece.size();
    Attempt([&] { fileStream->Write(piece); });
    if (md5Hash) md5Hash->Add(piece);
    return isSuccess;
}

void CustomDownloadFileHandler::OnComplete() {
    if (fileStream) Attempt([this] { fileStream->Close(); });
    fileStream.reset();
    if (isSuccess && md5Hash) md5 = md5Hash->Hex();
}

float CustomDownloadFileHandler::Progress() const {
    return expected > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(expected))
                        : 0;
}

}  // namespace lumora
