#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace lumora {

/// One attempt to unpack the first-run archive, on a thread of its own that starts at once. The main thread
/// polls it. Destroying it stops the thread after the entry that it is writing.
class ZipDecompressParam {
public:
    /// `filePath` is a local location, so it may lie inside the package file.
    ZipDecompressParam(std::string filePath, std::string outputPath,
                       std::function<void(bool)> finishCallback);

    bool IsFinished() const { return state; }
    /// From 0 to 100; -1 while the number of entries is unknown or 0.
    int Percent() const;
    /// Tells the callback whether the unpacking succeeded.
    void Finish() const;

private:
    void DeCompressZipFile(const std::stop_token& stop);

    const std::string filePath;
    const std::string outputPath;
    const std::function<void(bool)> finishCallback;
    std::atomic<int> zipFileTotalCount = 0;
    std::atomic<int> progress = 0;  ///< Entries that are done.
    std::atomic<bool> result = false;
    std::atomic<bool> state = false;
    std::jthread thread;
};

}  // namespace lumora
