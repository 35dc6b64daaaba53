#include "client/resources/update/AssetBundleRecompress.h"

#include <algorithm>
#include <filesystem>

#include "client/core/settings/GameSetting.h"
#include "client/core/util/FileUtils.h"
#include "client/core/util/RoutineRunner.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "client/resources/update/FileDownload.h"
#include "engine/base/Files.h"
#include "engine/device/Locations.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

using Queue = AssetBundleRecompress;

/// Tries may follow each other within a frame, so a script's absurd count must not be taken at its word.
constexpr int MostRetries = 100;

int TriesOf(const Queue& queue) {
    return std::clamp(queue.maxRetry, 0, MostRetries) + 1;
}

/// A package with a name key has its bundles under other names.
std::string InputOf(const std::string& root, const std::string& name) {
    if (GameSetting::assetNameKey.empty() || LocationExists(root + name)) return root + name;
    return root + PackagedName(name);
}

void DescribeState(TypeBuilder<Queue>& type) {
    constexpr Access Readable = Scripted | ReadOnly;
    type.Field("maxQueue", &Queue::maxQueue, Scripted)
        .Field("maxRetry", &Queue::maxRetry, Scripted)
        .Field("isDeleteInputFile", &Queue::isDeleteInputFile, Scripted)
        .Field("waitRecompressAssetList", &Queue::waitRecompressAssetList, Readable)
        .Field("maxCount", &Queue::maxCount, Readable)
        .Field("curCount", &Queue::curCount, Readable)
        .Field("progress", &Queue::progress, Readable)
        .Field("curStartingQueueCount", &Queue::curStartingQueueCount, Readable)
        .Field("curFinishQueue", &Queue::curFinishQueue, Readable)
        .Field("isHaveError", &Queue::isHaveError, Readable)
        .Field("errorMsg", &Queue::errorMsg, Readable)
        .Property("isDone", &Queue::isDone);
}

// The scripts poll `isDone` instead of awaiting a routine.

void StartList(Queue& queue, const std::optional<std::vector<std::string>>& list, const std::string& root,
               const std::string& out, std::uint8_t offset) {
    std::ignore =
        queue.StartRecompressAssetBundles(list.value_or(std::vector<std::string>()), root, out, offset);
}

void StartTable(Queue& queue, const std::optional<Md5Table>& table, const std::string& root,
                const std::string& out, std::uint8_t offset) {
    if (table) std::ignore = queue.StartRecompressAssetBundlesByDic(*table, root, out, offset);
}

void StartSingle(Queue& queue, const std::string& input, const std::string& output, Compression compression,
                 std::uint32_t blockSize, LoadPriority priority) {
    std::ignore = queue.SignleRecompressAssetBundle(input, output, compression, blockSize, priority);
}

}  // namespace

void AssetBundleRecompress::Describe(TypeBuilder<AssetBundleRecompress>& type) {
    DescribeState(type);
    type.Constructor<int, int, bool>({1, 5, false})
        .Field("_isDone", &Queue::_isDone, Scripted | ReadOnly)
        .Property("curWorkerList", &Queue::RunningWorkers)
        .Method("StartRecompressAssetBundles", &StartList)
        .Method("StartRecompressAssetBundlesByDic", &StartTable)
        .Method("SignleRecompressAssetBundle", &StartSingle)
        .Method("CreateRecompressAssetbundle",
                [](Queue&, const std::string& input, const std::string& output, Compression compression,
                   std::uint32_t blockSize, LoadPriority priority) {
                    return CreateRecompressAssetbundle(input, output, compression, blockSize, priority);
                })
        .Method("StopWorkers", &Queue::StopWorkers)
        .Method("Dispose", &Queue::Dispose)
        .Method("UpdateProgress", &Queue::UpdateProgress)
        .Method("CreateDirectory", [](Queue&, const std::string& path) { CreateDirectory(path); })
        .StaticMethod("IsUnRecompressFile", &IsUnRecompressFile);
}

AssetBundleRecompress::AssetBundleRecompress(int maxQueue, int maxRetry, bool isdeleteInput)
    : maxQueue(maxQueue), maxRetry(maxRetry), isDeleteInputFile(isdeleteInput) {}

Routine AssetBundleRecompress::StartRecompressAssetBundles(const std::vector<std::string>& assetbundleList,
                                                           const std::string& assetRootPath,
                                                           const std::string& assetOutputPath,
                                                           std::uint8_t encryptOffset) {
    Begin(static_cast<int>(assetbundleList.size()));
    waitRecompressAssetList.assign(assetbundleList.begin(), assetbundleList.end());
    const Batch batch{assetRootPath, assetOutputPath, encryptOffset != 0};
    for (int worker = 0; worker < curStartingQueueCount; ++worker) {
        curWorkerList.push_back(RoutineRunner::Start(RunBatchWorker(shared_from_this(), batch)));
    }
    return AwaitWorkers(curWorkerList);
}

Routine AssetBundleRecompress::StartRecompressAssetBundlesByDic(const Md5Table& assetBundleDic,
                                                                const std::string& assetRootPath,
                                                                const std::string& assetOutputPath,
                                                                std::uint8_t encryptOffset) {
    std::vector<std::string> names;
    for (const auto& [name, md5] : assetBundleDic) names.push_back(name);
    return StartRecompressAssetBundles(names, assetRootPath, assetOutputPath, encryptOffset);
}

Routine AssetBundleRecompress::SignleRecompressAssetBundle(const std::string& abPath,
                                                           const std::string& abOutput,
                                                           Compression compression, std::uint32_t blockSize,
                                                           LoadPriority priority) {
    isHaveError = false;
    Begin(1);
    const Job job{abPath, abOutput, compression, blockSize, priority};
    curWorkerList.push_back(RoutineRunner::Start(RunSingleWorker(shared_from_this(), job)));
    return AwaitWorkers(curWorkerList);
}

std::shared_ptr<Recompression> AssetBundleRecompress::CreateRecompressAssetbundle(const std::string& abPath,
                                                                                  const std::string& abOutput,
                                                                                  Compression compression,
                                                                                  std::uint32_t blockSize,
                                                                                  LoadPriority priority) {
    CreateDirectory(abOutput);
    return Recompression::Start(abPath, abOutput, compression, blockSize, priority);
}

void AssetBundleRecompress::CreateDirectory(const std::string& path) {
    CreateFolder(std::filesystem::path(path).parent_path());
}

void AssetBundleRecompress::StopWorkers() {
    for (const RoutineHandle& worker : std::exchange(curWorkerList, {})) RoutineRunner::Stop(worker);
}

void AssetBundleRecompress::Dispose() {
    StopWorkers();
    _isDone = false;
    isHaveError = false;
}

void AssetBundleRecompress::UpdateProgress() {
    curCount = std::min(curCount + 1, maxCount);
    progress = maxCount > 0 ? static_cast<int>(std::int64_t{100} * curCount / maxCount) : 0;
}

void AssetBundleRecompress::Begin(int count) {
    StopWorkers();
    maxCount = count;
    curCount = 0;
    progress = 0;
    curStartingQueueCount = std::min(count, std::max(maxQueue, 1));
    curFinishQueue = 0;
    _isDone = count == 0;
}

std::vector<int> AssetBundleRecompress::RunningWorkers() const {
    std::vector<int> running;
    for (int worker = 0; worker < std::ssize(curWorkerList); ++worker) {
        if (curWorkerList[worker].IsRunning()) running.push_back(worker + 1);
    }
    return running;
}

void AssetBundleRecompress::EndWorker() {
    if (++curFinishQueue >= curStartingQueueCount) _isDone = true;
}

void AssetBundleRecompress::Fail(std::string message) {
    isHaveError = true;
    errorMsg = std::move(message);
}

Routine AssetBundleRecompress::AwaitWorkers(std::vector<RoutineHandle> workers) {
    for (const RoutineHandle& worker : workers) co_await worker;
}

Routine AssetBundleRecompress::RunBatchWorker(Self self, Batch batch) {
    while (!self->waitRecompressAssetList.empty()) {
        const std::string name = std::move(self->waitRecompressAssetList.front());
        self->waitRecompressAssetList.pop_front();

        const std::string output = batch.out + name;
        if (!IsUnRecompressFile(name) && !FileExists(output)) {
            co_await (batch.isScrambled ? self->RecompressPackaged(name, output)
                                        : self->Recompress({InputOf(batch.root, name), output}));
        }
        self->UpdateProgress();
    }
    co_await NextFrame();
    self->EndWorker();
}

Routine AssetBundleRecompress::RunSingleWorker(Self self, Job job) {
    co_await self->Recompress(std::move(job));
    self->UpdateProgress();
    self->EndWorker();
}

/// The engine cannot read a scrambled file, so it gets a plain copy first.
Routine AssetBundleRecompress::RecompressPackaged(std::string name, std::string output) {
    const std::string intermediate = output + "_decrypt";
    for (int tries = 0; !FileExists(intermediate); ++tries) {
        if (tries == TriesOf(*this)) {
            Fail("write encrypt file failed");
            co_return;
        }
        bool isDownload = false;
        const std::string path = AssetBundleManager::GetAssetFullPath(name, isDownload);
        if (isDownload) co_return;
        if (const auto bytes = AssetBundleManager::LoadDatasFromFile(path, "")) {
            FileUtils::WriteBytes(intermediate, *bytes);
        }
    }
    co_await Recompress({.input = intermediate, .output = output, .isIntermediate = true});
}

Routine AssetBundleRecompress::Recompress(Job job) {
    std::shared_ptr<Recompression> operation;
    for (int tries = 0; tries < TriesOf(*this) && !(operation && operation->Succeeded()); ++tries) {
        operation = Recompression::Start(job.input, job.output, job.compression, job.blockSize, job.priority);
        co_await operation;
    }
    if (!operation->Succeeded()) Fail(operation->ResultName() + operation->InputPath());

    // After a failure the caller's input may be the only copy.
    const bool isReplaced = isDeleteInputFile && operation->Succeeded() && job.input != job.output;
    if (job.isIntermediate || isReplaced) DeleteAsset(job.input);
}

}  // namespace lumora
