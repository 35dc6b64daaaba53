#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/BlockCodec.h"
#include "engine/scene/BackgroundTask.h"

namespace engine {

/// Writes a bundle file anew with another compression, in the background. The output appears by rename, so it
/// is never seen in part.
class Recompression : public AsyncOperation {
public:
    enum class Result { Running, Success, ReadFailed, NotValidBundle, WriteFailed };

    static void Describe(TypeBuilder<Recompression>& type);

    /// `input` is a path or a local location. A `blockSize` of 0 takes the usual one.
    static std::shared_ptr<Recompression> Start(const std::string& input, const std::string& output,
                                                Compression compression, std::size_t blockSize,
                                                LoadPriority priority);

    const std::string& InputPath() const { return inputPath; }
    bool Succeeded() const { return result == Result::Success; }
    /// The enumerator's name.
    std::string ResultName() const;

private:
    std::string inputPath;
    Result result = Result::Running;
};

}  // namespace engine
