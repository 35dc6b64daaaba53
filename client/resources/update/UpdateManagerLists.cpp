// The first half of the update stage: the version files, the decision and the asset lists.

#include <algorithm>
#include <array>
#include <utility>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/util/StringEncrypt.h"
#include "client/platform/PlatformSdkManager.h"
#include "client/resources/update/FileDownload.h"
#include "client/resources/update/UpdateManager.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int UpdateRecordText = 21;
constexpr int NoNetworkText = 24;
constexpr int RetryQuestionText = 37;

// Counted over failures in a row; a successful fetch starts the count afresh.
constexpr int RetriesBeforeAsking = 5;
constexpr int ReleaseMode = 2;
constexpr int HttpNotFound = 404;
constexpr const char* EmptyLanguageList = "{}";

// The request is already under way when it is returned. Callers must await it before they look at
// its result.
std::shared_ptr<WebRequest> Fetch(const std::string& location) {
    return WebRequest::Get(location)->Send();
}

// Cached files are read through WebRequest like remote ones, so their paths have to be turned into
// URLs. Package locations are passed to Fetch as they come.
std::string FileUrl(const std::string& path) {
    return "file:///" + path;
}

/// Whether a local file could be read; an error line when not.
bool WasRead(const WebRequest& request) {
    if (!request.Succeeded()) Log::Error("{} : {}", request.Url(), request.ErrorText());
    return request.Succeeded();
}

/// A language without files of its own may have "{}" for its list.
bool IsEmptyObject(std::string_view body) {
    constexpr std::size_t MaxLength = 16;  // Spares a second parse of every real list.
    // The short "{ }" is parsed and found equal to an empty object, while a body of 17 characters
    // is never taken for one, even if it holds nothing but spaces between the braces.
    return body.size() <= MaxLength && Json::TryParse(body) == Json::Object();
}

// An empty object becomes an empty table without going through ReadAssetList.
AssetInfoTable ReadLanguageList(std::string_view body) {
    return IsEmptyObject(body) ? AssetInfoTable() : ReadAssetList(body);
}

/// A language code becomes part of file names.
bool IsPlainName(const std::string& language) {
    // The separators are tested on their own because a relative path may contain them: "en/us"
    // already fails here, before the path check.
    return language.find_first_of("/\\") == std::string::npos && IsSafeRelativePath(language);
}

}  // namespace

void UpdateManager::InitLocalAssetInfo(UpdateEvent callback) {
    StartRoutine(LoadPackagedTable(std::move(callback)));
}

// The loop has no limit and asks the player nothing, unlike the fetches that go through
// ReConnectRequest. The callback is held back until the list has been read and added. Parsing
// comes after the loop, so only the reading is repeated.
Routine UpdateManager::LoadPackagedTable(UpdateEvent callback) {
    std::shared_ptr<WebRequest> request;
    do {
        request = Fetch(GetLocalAssetInfoPath(AssetInfoFile));
        co_await request;
    } while (!WasRead(*request));

    AddPackagedAssets(ParserResVersionList(request->Text()));
    CallOnce(callback);
}

// Returns before anything has been read; the routine reports its end through
// GetLocalVersionComplete.
void UpdateManager::PrepareResource() {
    ResetCounters();
    StartRoutine(LoadVersionFiles());
}

// The local version is tried once from each place and may stay unknown, whereas the server's
// version is fetched until a readable one arrives. The event therefore comes only when the
// server's version is set.
Routine UpdateManager::LoadVersionFiles() {
    co_await LoadLocalVersion();

    const auto takeVersion = [this](const std::string& body) {
        // If the body cannot be read, this throws before the assignment, and TakeAnswer turns that
        // into one more failed fetch.
        _serverVersionInfo = ReadVersionInfo(body);
        Log::Info("ServerVersionInfo:" + body);
    };
    while (true) {
        const std::string url = GetAssetServerPath(VersionInfoFile) + "?" + VersionFileQuery();
        Log::Info("versionPath:" + url);
        const auto request = Fetch(url);
        co_await request;
        if (TakeAnswer(*request, url, takeVersion)) break;
        co_await ReConnectRequest();
    }
    // Gives the list fetches that follow their full number of silent retries.
    reconnectCount = 0;
    InitLoadViewServerVersion("");
    // Comes last, because the launcher goes on from this event to CheckUpdater, which compares the
    // two versions.
    CallOnce(GetLocalVersionComplete);
}

// Tries the cached file first and the package's copy second, and stops at the first one that can
// be both read and parsed. A damaged file in the cache thus falls back to the package.
Routine UpdateManager::LoadLocalVersion() {
    std::vector<std::string> locations;
    const std::string cached = GetAssetLocalPath(VersionInfoFile);
    if (FileExists(cached)) locations.push_back(FileUrl(cached));
    locations.push_back(GetStreamingPath(StringEncrypt::GetTransferAssetName(VersionInfoFile)));

    // Cleared first, so that a version from an earlier run does not survive when neither place
    // gives one. CheckUpdateRes then compares with a default VersionInfo.
    _localVersionInfo.reset();
    for (const std::string& location : locations) {
        const auto request = Fetch(location);
        co_await request;
        if (!WasRead(*request)) continue;
        try {
            _localVersionInfo = ReadVersionInfo(request->Text());
        } catch (const Error& error) {
            Log::Error("{} : {}", location, error.what());
            continue;
        }
        InitLoadViewLocalVersion("");
        break;
    }
}

// Treats a failed request and a body that the reader rejects alike: both are logged and give
// false, so that the caller can fetch again. It returns true only after the reader has run to its
// end, which means that a reader should store its result after parsing.
bool UpdateManager::TakeAnswer(const WebRequest& request, const std::string& location,
                               const BodyReader& read) {
    try {
        // Thrown only to reach the handler below, which does the logging for both kinds of
        // failure.
        if (!request.Succeeded()) throw Error(request.ErrorText());
        read(request.Text());
        return true;
    } catch (const Error& error) {
        // In a release an error line would reach the crash reports, and bad connections are an everyday
        // thing.
        const LogType type = GameSetting::Develop == ReleaseMode ? LogType::Log : LogType::Error;
        Log::Write(type, location + " : " + error.what());
        return false;
    }
}

/// Ends when the fetch that failed may be tried again: at once, or after the player has said so.
Routine UpdateManager::ReConnectRequest() {
    // The first five failures in a row return at once. The sixth finds the count at 5 and asks the
    // player, after which five more silent tries are allowed.
    if (reconnectCount++ < RetriesBeforeAsking) co_return;
    reconnectCount = 0;
    // The flag is shared with the dialog's button, so it stays valid for whichever of the button
    // and this routine lasts longer.
    const auto mayRetry = std::make_shared<bool>(false);
    Ask(Lang::Get(RetryQuestionText), [mayRetry] { *mayRetry = true; }, Application::Quit);
    co_await Until([mayRetry] { return *mayRetry; });
}

void UpdateManager::CheckUpdater() {
    isCanUpdateView = true;
    // Tested before any path is built from the code. The stage still reports its end, so the
    // launcher is not left waiting.
    if (!IsPlainName(Lang::CurrentLang)) {
        Log::Error("The language code \"{}\" cannot be part of a file name; the update is refused",
                   Lang::CurrentLang);
        CallOnce(UpdateComplete);
        return;
    }
    CheckUpdateRes();
}

// Chooses one of three ways: run an update, end at once because all list copies are there, or
// fetch the missing copies first. With isUpdate off, the first way is never taken, however far the
// versions are apart.
void UpdateManager::CheckUpdateRes() {
    const std::string localCode = _localVersionInfo.value_or(VersionInfo()).VersionCode;
    const std::string serverCode = _serverVersionInfo.value_or(VersionInfo()).VersionCode;
    Log::Info("_localVersionInfo.VersionCode = " + localCode);
    Log::Info("_serverVersionInfo.VersionCode = " + serverCode);
    if (PlatformSdkManager::Instance)
        PlatformSdkManager::Instance->GameLogRecord("1", Lang::Get(UpdateRecordText));

    if (GameSetting::isUpdate &&
        (CompareVersion(localCode, serverCode) || CheckIsNeedUpdateBySameVersion())) {
        BeginUpdate();
    } else if (HasAllListCopies()) {
        CallOnce(UpdateComplete);
    } else {
        StartRoutine(ParserLocalAssetInfo());
    }
}

// Equal versions do not prove that the cache is complete. The script bundle of the current
// language may be missing, for instance after a change of language, or an earlier update may have
// been cut off, since UpdateNewRes sets the flag to 0 before its first download.
bool UpdateManager::CheckIsNeedUpdateBySameVersion() const {
    if (!FileExists(GetAssetLocalPath(LanguageScriptBundle(Lang::CurrentLang)))) return true;
    const bool isNewPackage = GetIsNewPackage() == 0;
    Log::Info("-------isNewPackage---------------{}", FormatBool(isNewPackage));
    return isNewPackage;
}

void UpdateManager::BeginUpdate() {
    // Lets the stage run again after DisposeUpdate; with the flag still set, finished downloads
    // would not be installed.
    _isDispose = false;
    if (_serverResRootPath.empty() || !_serverVersionInfo) {
        Log::Error("Resources Server Url is null...");
        return;
    }
    ResetCounters();
    if (SystemInfo::Network() == NetworkKind::None) {
        Tell(Lang::Get(NoNetworkText), Application::Quit);
        return;
    }
    // Called only to restart the clock, so that the first timing line measures from here.
    LapSeconds();
    CloseDialog();
    StartRoutine(ParserAssetInfo());
}

// Looks only at whether the four files exist, not at what is in them.
bool UpdateManager::HasAllListCopies() const {
    const std::array files = {AssetInfoFile, ServerAssetInfoFile, LanguageAssetInfoFile(Lang::CurrentLang),
                              ServerLanguageAssetInfoFile(Lang::CurrentLang)};
    return std::ranges::all_of(files,
                               [this](const auto& file) { return FileExists(GetAssetLocalPath(file)); });
}

/// Without an update, the scripts' own downloads still need all four lists in the cache.
Routine UpdateManager::ParserLocalAssetInfo() {
    // Copied once, so that all the steps name the same language even if the setting changes while
    // one of them waits.
    const std::string language = Lang::CurrentLang;
    // Without a fallback this is tried until it succeeds; the language list below is tried once
    // and then replaced by an empty one.
    co_await CopyPackagedList(AssetInfoFile, std::nullopt);
    co_await CopyPackagedList(LanguageAssetInfoFile(language), EmptyLanguageList);
    // The server's list is kept under a name of its own, beside the local list of the same kind.
    co_await CopyServerList(AssetInfoFile, ServerAssetInfoFile);
    co_await CopyServerList(LanguageAssetInfoFile(language), ServerLanguageAssetInfoFile(language));
    Log::Info("读取壳内和和服务器的AssetInfo,MLAssetInfo到持久化目录");
    CallOnce(UpdateComplete);
}

Routine UpdateManager::CopyPackagedList(std::string file, std::optional<std::string> fallback) {
    // A list that is already in the cache may record installed files, so the package's copy must
    // not replace it.
    if (FileExists(GetAssetLocalPath(file))) co_return;
    std::shared_ptr<WebRequest> request;
    do {
        request = Fetch(GetLocalAssetInfoPath(file));
        co_await request;
    } while (!WasRead(*request) && !fallback);
    // The loop ends only with a success or with a fallback at hand, so the fallback is set
    // whenever it is used here.
    SaveToCache(file, request->Succeeded() ? request->Text() : *fallback);
}

/// Only a lost connection is tried again: a server that answers with something else does not hold up the
/// start.
Routine UpdateManager::CopyServerList(std::string file, std::string cacheFile) {
    if (FileExists(GetAssetLocalPath(cacheFile))) co_return;
    const bool isLanguageList = file != AssetInfoFile;
    const auto save = [&](const std::string& body) {
        // Parsed only as a check: a body that cannot be read throws here and is not saved.
        if (!isLanguageList || !IsEmptyObject(body)) ReadAssetList(body);
        SaveToCache(cacheFile, body);
    };
    std::shared_ptr<WebRequest> request;
    do {
        request = FetchServerList(file);
        co_await request;
        // As in an update, a language without files of its own may have no list.
        if (isLanguageList && request->Status() == HttpNotFound) {
            SaveToCache(cacheFile, WriteAssetList({}));
            co_return;
        }
        // The result is not needed, because the loop goes by the connection alone. After a bad
        // answer the file stays missing, so HasAllListCopies is false at the next start and the
        // fetch is tried again then.
        TakeAnswer(*request, request->Url(), save);
    } while (request->Result() == WebResult::ConnectionError);
}

// Loads the local lists, then the server's, and only then lets CheckUpdateResource work with them.
// The steps run one after another because they share the tables in lists and the count of
// failures.
Routine UpdateManager::ParserAssetInfo() {
    // Replaces whatever an earlier run left behind with empty tables.
    lists.emplace();
    const std::string cached = GetAssetLocalPath(AssetInfoFile);
    // The cached list comes first, since it also records what updates have installed; the
    // package's list serves until there is one.
    co_await LoadLocalList(FileExists(cached) ? FileUrl(cached) : GetLocalAssetInfoPath(AssetInfoFile),
                           &UpdateLists::_localAssetInfoDic);
    // With no location the language table simply stays empty, which is not an error.
    if (const auto location = LocalLanguageListLocation()) {
        co_await LoadLocalList(*location, &UpdateLists::_localMLAssetInfoDic);
    }
    co_await LoadServerLists();
    co_await CheckUpdateResource();
}

std::optional<std::string> UpdateManager::LocalLanguageListLocation() const {
    const std::string file = LanguageAssetInfoFile(Lang::CurrentLang);
    const std::string cached = GetAssetLocalPath(file);
    Log::Info("mlAssetInfoPath:" + cached);
    if (FileExists(cached)) return FileUrl(cached);

    // Only a plain file counts; a list inside the package's archive is as good as missing.
    const std::string packaged = GetLocalAssetInfoPath(file);
    if (FileExists(packaged)) return packaged;
    Log::Info("mlAssetInfoPath:{} 不存在", packaged);
    return std::nullopt;
}

// The member pointer says which of the tables to fill, so the main list and the language list
// share this routine. A file that cannot be read goes through the same retries and the same
// question as a lost connection.
Routine UpdateManager::LoadLocalList(std::string location, AssetInfoTable UpdateLists::* table) {
    while (true) {
        const auto request = Fetch(location);
        co_await request;
        if (WasRead(*request)) {
            const std::string body = request->Text();
            // For "{}" the table is left empty, as it was created.
            if (!IsEmptyObject(body)) lists.value().*table = ParserResVersionList(body);
            break;
        }
        co_await ReConnectRequest();
    }
    reconnectCount = 0;
    LogParseTime(location);
}

/// The two lists are fetched as a pair, and only a whole pair clears the count of failures.
Routine UpdateManager::LoadServerLists() {
    while (true) {
        // Also reached when only the language list failed, so a main list that had already arrived
        // is fetched and parsed again.
        auto request = FetchServerList(AssetInfoFile);
        co_await request;
        if (TakeServerMainList(*request)) {
            LogParseTime(request->Url());
            request = FetchServerList(LanguageAssetInfoFile(Lang::CurrentLang));
            co_await request;
            if (TakeServerLanguageList(*request)) {
                LogParseTime(request->Url());
                break;
            }
        }
        co_await ReConnectRequest();
    }
    reconnectCount = 0;
}

// Fetches the language list alone and leaves the server's main list as it is. The lists must
// already exist, because the answer is stored in them.
Routine UpdateManager::GetServerMLAssetInfo() {
    Log::Info("GetServerMLAssetInfo");
    const std::string file = LanguageAssetInfoFile(Lang::CurrentLang);
    while (true) {
        const auto request = FetchServerList(file);
        co_await request;
        if (TakeServerLanguageList(*request)) break;
        co_await ReConnectRequest();
    }
    reconnectCount = 0;
    Log::Info("本地写入ServerMLAssetInfo:" +
              GetAssetLocalPath(ServerLanguageAssetInfoFile(Lang::CurrentLang)));
    Log::Info("---GetServerMLAssetInfo解析耗时--path:{} time:{}", GetAssetServerPath(file), LapSeconds());
}

std::shared_ptr<WebRequest> UpdateManager::FetchServerList(const std::string& file) const {
    // The version code makes the address differ from version to version, such as "?1.0.4" after
    // "?1.0.3", so a cache that goes by the full address does not answer with the older list.
    return Fetch(GetAssetServerPath(file) + "?" + _serverVersionInfo.value_or(VersionInfo()).VersionCode);
}

bool UpdateManager::TakeServerMainList(const WebRequest& request) {
    return TakeAnswer(request, GetAssetServerPath(AssetInfoFile), [this](const std::string& body) {
        // Parsed before it is saved, so a body that cannot be read reaches neither the table nor
        // the cache.
        lists.value()._serverAssetInfoDic = ReadAssetList(body);
        SaveToCache(ServerAssetInfoFile, body);
    });
}

bool UpdateManager::TakeServerLanguageList(const WebRequest& request) {
    const auto take = [this](const std::string& body) {
        lists.value()._serverMLAssetInfoDic = ReadLanguageList(body);
        SaveToCache(ServerLanguageAssetInfoFile(Lang::CurrentLang), body);
    };
    // A server need not have a list for a language that has no files of its own.
    if (request.Status() == HttpNotFound) {
        // The empty list goes through the same steps as a real one, so the cache gets a file for
        // it and HasAllListCopies can find all four.
        take(WriteAssetList({}));
        return true;
    }
    return TakeAnswer(request, GetAssetServerPath(LanguageAssetInfoFile(Lang::CurrentLang)), take);
}

// The time runs from the previous call of LapSeconds, so it covers the fetch and any wait for the
// player as well as the parsing. Each call restarts the clock.
void UpdateManager::LogParseTime(const std::string& location) {
    Log::Info("---解析耗时--path:{} time:{}", location, LapSeconds());
}

}  // namespace lumora
