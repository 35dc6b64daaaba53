// Reads what a content server sends (asset lists, pack lists, the version file) and plans an update from it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "client/resources/update/DownloadPlan.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace {

using namespace lumora;

// Aborts rather than throws, so that the handler for engine errors in the entry point cannot
// swallow a broken rule.
void Require(bool holds) {
    if (!holds) std::abort();
}

void PlanFromList(std::string_view text) {
    UpdateLists lists;
    lists._serverAssetInfoDic = ReadAssetList(text);
    lists._localMLAssetInfoDic = lists._serverAssetInfoDic;
    // Writing a list and reading it back must give the same entries.
    Require(ReadAssetList(WriteAssetList(lists._serverAssetInfoDic)) == lists._serverAssetInfoDic);
    const std::vector<std::string> paths = PathsToCheck({}, lists, "1-10", "CN");
    DeleteLowVersionRes(lists);

    const DownloadPlan plan = PlanDownloads(paths, lists);
    Require(plan.totalSize >= 0);
    for (const AssetUpdateInfo& file : plan.files) {
        // Normalizing resolves ".." before the test: "a/../b" stays under the folder as
        // "/cache/b", while "../b" becomes "/b" and fails.
        Require(
            std::filesystem::path("/cache/" + file.Path).lexically_normal().string().starts_with("/cache/"));
    }
}

void PlanFromVersion(std::string_view text) {
    const VersionInfo version = ReadVersionInfo(text);
    // A version code must count as different from itself exactly when it is empty.
    Require(VersionsDiffer(version.VersionCode, version.VersionCode) == version.VersionCode.empty());
    for (const PackChoice& pack : ChoosePacks(version.PackInfo, 20, true)) {
        Require(pack.name.find_first_of("/\\.") == std::string::npos);
    }
}

void ReadPackList(std::string_view text) {
    // The results are not looked at; the run only has to end normally or with an engine error.
    for (const std::string& path : ReadPathList(text)) GetPathMultiLangKey(path, "english");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::Redirect([](const engine::LogEntry&) {});
    for (const auto read : {PlanFromList, PlanFromVersion, ReadPackList}) {
        // The try stands inside the loop so that a text which one reader refuses still reaches the
        // others.
        try {
            read({reinterpret_cast<const char*>(data), size});
        } catch (const engine::Error&) {
            // The one way in which a bad text may end.
        }
    }
    return 0;
}
