#pragma once

#include <mutex>
#include <string>
#include <thread>

#include "client/resources/bundles/AssetLists.h"

namespace lumora {

/// The cache's main and per-language asset lists while the game runs, and the thread that writes them. Many
/// changes in a short time give one write. Destroying the object finishes a write that is still due.
class LocalAssetLists {
public:
    /// A list stays with the file that it was loaded for, whatever language is current when it is written.
    struct List {
        std::string filePath;
        AssetInfoTable entries;
    };

    LocalAssetLists(List mainList, List languageList);

    /// Puts each entry into the list that it belongs to, and has both lists written. Main thread only.
    void Merge(const AssetInfoTable& reported);

private:
    void ThreadWriteAssetinfo(const std::stop_token& stop);
    void WriteIfChanged();

    std::mutex mutex;
    List mainList;
    List languageList;
    bool isUpdateAssetInfo = false;
    std::jthread writeAssetInfoThread;
};

}  // namespace lumora
