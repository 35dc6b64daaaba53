/*
 * Reads a bundle, packs it again with other settings and replaces the output file, all in one
 * background task. The task returns a result and does not throw for a failed step; the callback
 * stores that result before it completes the operation.
 */
#include "engine/assets/Recompression.h"

#include <array>
#include <mutex>

#include "engine/assets/BundleArchive.h"
#include "engine/base/Files.h"
#include "engine/device/Locations.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

using Result = Recompression::Result;

/// A job whose owner has stopped may still run when the next one for its file starts, and they would share a
/// temporary file.
std::mutex& WritingLock(const std::string& path) {
    // One path always gets the same lock. Two paths may share one, which costs only a wait.
    static std::array<std::mutex, 64> locks;
    return locks[std::hash<std::string>()(path) % locks.size()];
}

Result Recompress(const std::string& input, const std::string& output, Compression compression,
                  std::size_t blockSize) {
    // Set ahead of each step to what its failure would mean, so the single catch can return it. A
    // block that does not decode in ReadAll counts as NotValidBundle.
    Result failure = Result::ReadFailed;
    try {
        std::string bytes = ReadLocation(input);

        failure = Result::NotValidBundle;
        const BundleArchive archive(std::move(bytes));
        bytes = WriteBundleArchive(archive.Name(), archive.ReadAll(), compression, blockSize);

        failure = Result::WriteFailed;
        // Taken only now, so reading and packing do not hold up other jobs.
        const std::scoped_lock lock(WritingLock(output));
        ReplaceFile(output, bytes);
        return Result::Success;
    } catch (const std::exception&) {
        return failure;
    }
}

}  // namespace

void Recompression::Describe(TypeBuilder<Recompression>& type) {
    type.Base<AsyncOperation>()
        .Property("inputPath", &Recompression::InputPath)
        .Property("success", &Recompression::Succeeded)
        .Property("result", &Recompression::ResultName);
}

std::shared_ptr<Recompression> Recompression::Start(const std::string& input, const std::string& output,
                                                    Compression compression, std::size_t blockSize,
                                                    LoadPriority priority) {
    auto operation = std::make_shared<Recompression>();
    operation->inputPath = input;
    const auto work =
        RunInBackground([=] { return Recompress(input, output, compression, blockSize); }, priority);
    work->WhenDone([operation, &task = *work] {
        operation->result = task.TakeResult();
        operation->Complete();
    });
    return operation;
}

std::string Recompression::ResultName() const {
    // In the order of the enumerators, as the value is the index: 2 gives "ReadFailed". An
    // enumerator without a name here would make `at` throw.
    constexpr std::array names = {"Running", "Success", "ReadFailed", "NotValidBundle", "WriteFailed"};
    return names.at(static_cast<std::size_t>(result));
}

}  // namespace engine
