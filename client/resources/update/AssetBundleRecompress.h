#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "engine/assets/Recompression.h"
#include "engine/scene/Routine.h"

namespace lumora {

/// Turns bundles into the fast-loading LZ4 form, several at a time. That is also how the ".ab" bundles of a
/// package with a byte offset come to open at all. An output appears whole or not at all, and a batch skips
/// those that exist, so one that was cut off is finished by the next.
///
/// A queue is held by `std::shared_ptr` and serves one batch at a time: a start stops the work before it.
/// Each start begins the work at once and returns a routine that may be awaited for its end. Main thread
/// only.
class AssetBundleRecompress : public std::enable_shared_from_this<AssetBundleRecompress> {
public:
    static void Describe(engine::TypeBuilder<AssetBundleRecompress>& type);

    explicit AssetBundleRecompress(int maxQueue = 1, int maxRetry = 5, bool isdeleteInput = false);

    int maxQueue;            ///< Workers; below 1 counts as 1.
    int maxRetry;            ///< Further tries of a bundle after its first.
    bool isDeleteInputFile;  ///< Delete an input once its output is there.

    std::deque<std::string> waitRecompressAssetList;
    int maxCount = 0;
    int curCount = 0;  ///< Finished, failed or skipped.
    int progress = 0;  ///< Whole percent.
    int curStartingQueueCount = 0;
    int curFinishQueue = 0;
    bool isHaveError =
        false;  ///< A bundle failed for good. Stays set until `Dispose` or a single file's start.
    std::string errorMsg;

    bool isDone() const { return _isDone && curFinishQueue >= curStartingQueueCount; }

    /// With an `encryptOffset`, the bundles are read from the package instead of `assetRootPath`.
    engine::Routine StartRecompressAssetBundles(const std::vector<std::string>& assetbundleList,
                                                const std::string& assetRootPath,
                                                const std::string& assetOutputPath,
                                                std::uint8_t encryptOffset);
    /// The same for the keys of a table.
    engine::Routine StartRecompressAssetBundlesByDic(const Md5Table& assetBundleDic,
                                                     const std::string& assetRootPath,
                                                     const std::string& assetOutputPath,
                                                     std::uint8_t encryptOffset);
    /// One file. A `blockSize` of 0 is the usual one. The scripts know it by this spelling.
    engine::Routine SignleRecompressAssetBundle(const std::string& abPath, const std::string& abOutput,
                                                engine::Compression compression, std::uint32_t blockSize,
                                                engine::LoadPriority priority);

    /// The engine's operation alone, without retries or counting.
    static std::shared_ptr<engine::Recompression> CreateRecompressAssetbundle(const std::string& abPath,
                                                                              const std::string& abOutput,
                                                                              engine::Compression compression,
                                                                              std::uint32_t blockSize,
                                                                              engine::LoadPriority priority);
    /// Makes the folder that `path` lies in.
    static void CreateDirectory(const std::string& path);

    void StopWorkers();
    void Dispose();
    /// Counts one name.
    void UpdateProgress();

private:
    using Self = std::shared_ptr<AssetBundleRecompress>;

    struct Job {
        std::string input;
        std::string output;
        engine::Compression compression = engine::Compression::Lz4;
        std::uint32_t blockSize = 0;
        engine::LoadPriority priority = engine::LoadPriority::High;
        bool isIntermediate = false;  ///< The input is the queue's own file.
    };

    struct Batch {
        std::string root;
        std::string out;
        bool isScrambled = false;
    };

    void Begin(int count);
    /// The scripts see the numbers of the workers that still run in place of their handles.
    std::vector<int> RunningWorkers() const;
    void EndWorker();
    void Fail(std::string message);
    static engine::Routine AwaitWorkers(std::vector<engine::RoutineHandle> workers);
    static engine::Routine RunBatchWorker(Self self, Batch batch);
    static engine::Routine RunSingleWorker(Self self, Job job);
    engine::Routine RecompressPackaged(std::string name, std::string output);
    engine::Routine Recompress(Job job);

    std::vector<engine::RoutineHandle> curWorkerList;
    bool _isDone = false;
};

}  // namespace lumora
