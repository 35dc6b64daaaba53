#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/resources/download/BufferPool.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/net/DownloadHandler.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// Streams a body into a file through a pooled buffer, and hashes it on the way so that it is not read again.
class CustomDownloadFileHandler : public engine::DownloadHandler {
public:
    static void Describe(engine::TypeBuilder<CustomDownloadFileHandler>& type);

    /// Starts the file afresh. A failure shows in `IsSuccess`.
    CustomDownloadFileHandler(std::shared_ptr<ByteCacheStruct> buffer, std::string savePath,
                              bool isComputeMd5);

    /// Whether everything so far has reached the file.
    bool IsSuccess() const { return isSuccess; }
    const std::string& WriteFailure() const { return writeFailure; }
    /// Empty until the body is complete, and when it is not computed.
    const std::string& Md5() const { return md5; }

    /// Gives the file up.
    void CloseStream();

    std::span<char> ReceiveBuffer() override;
    void OnContentLength(std::uint64_t length) override { expected = length; }
    bool OnData(std::string_view piece) override;
    void OnComplete() override;
    float Progress() const override;

private:
    void Attempt(const std::function<void()>& fileStep);

    std::shared_ptr<ByteCacheStruct> buffer;
    std::string savePath;
    std::optional<engine::FileWriter> fileStream;
    std::optional<engine::Md5> md5Hash;
    bool isSuccess = true;
    std::string writeFailure;
    std::uint64_t expected = 0;
    std::uint64_t received = 0;
    std::string md5;
};

}  // namespace lumora
