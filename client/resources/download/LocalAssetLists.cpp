#include "client/resources/download/LocalAssetLists.h"

#include "client/core/util/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/ThreadPool.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::chrono::milliseconds WriterPause{100};

struct ListText {
    explicit ListText(const LocalAssetLists::List& list)
        : filePath(list.filePath), count(list.entries.size()), text(WriteAssetList(list.entries)) {}

    /// An empty list leaves its file as it is.
    void Write(std::string_view label) const {
        if (count == 0) return;
        Log::Info("写入{},大小:{}", label, count);
        if (!FileUtils::WriteFile(filePath, text)) {
            Log::Error("写入 {} 大小:{} 时出错: the file cannot be replaced", filePath, count);
        }
    }

    std::string filePath;
    std::size_t count;
    std::string text;
};

}  // namespace

LocalAssetLists::LocalAssetLists(List mainList, List languageList)
    : mainList(std::move(mainList)), languageList(std::move(languageList)) {}

void LocalAssetLists::Merge(const AssetInfoTable& reported) {
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [path, entry] : reported) {
            (IsLanguageAsset(path) ? languageList : mainList).entries.insert_or_assign(path, entry);
        }
        isUpdateAssetInfo = true;
    }
    if (!writeAssetInfoThread.joinable()) {
        writeAssetInfoThread =
            std::jthread([this](const std::stop_token& stop) { ThreadWriteAssetinfo(stop); });
    }
}

void LocalAssetLists::ThreadWriteAssetinfo(const std::stop_token& stop) {
    const auto write = [this] { WriteIfChanged(); };
    do {
        Guarded(write);
    } while (SleepUnlessStopped(WriterPause, stop));
    Guarded(write);
}

void LocalAssetLists::WriteIfChanged() {
    std::unique_lock lock(mutex);
    if (!std::exchange(isUpdateAssetInfo, false)) return;
    const ListText mainText(mainList);
    const ListText languageText(languageList);
    lock.unlock();

    mainText.Write("localAssetInfoFilePath");
    languageText.Write("localMLAssetInfoFilePath");
}

}  // namespace lumora
