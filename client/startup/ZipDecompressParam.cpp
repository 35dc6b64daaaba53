#include "client/startup/ZipDecompressParam.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Zip.h"
#include "engine/device/Locations.h"

namespace lumora {

using namespace engine;

ZipDecompressParam::ZipDecompressParam(std::string filePath, std::string outputPath,
                                       std::function<void(bool)> finishCallback)
    : filePath(std::move(filePath)),
      outputPath(std::move(outputPath)),
      finishCallback(std::move(finishCallback)),
      thread([this](const std::stop_token& stop) { DeCompressZipFile(stop); }) {}

int ZipDecompressParam::Percent() const {
    const int total = zipFileTotalCount;
    return total > 0 ? static_cast<int>(std::int64_t{progress} * 100 / total) : -1;
}

void ZipDecompressParam::Finish() const {
    if (finishCallback) finishCallback(result);
}

void ZipDecompressParam::DeCompressZipFile(const std::stop_token& stop) {
    try {
        const ZipReader archive = ZipReader::FromBytes(ReadLocation(filePath));
        zipFileTotalCount = static_cast<int>(archive.Names().size());
        archive.ExtractTo(outputPath, true, [&] {
            ++progress;
            if (stop.stop_requested()) throw Error("stopped");
        });
        result = true;
    } catch (const std::exception& failure) {
        if (!stop.stop_requested()) Log::Error("Unpacking {} failed: {}", filePath, failure.what());
    }
    state = true;
}

}  // namespace lumora
