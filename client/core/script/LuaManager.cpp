/*
 * Serves script texts from an ordered list of bundles, kept in one process-wide store with the
 * queue of texts that wait for release. A read opens the first two bundles if needed, searches the
 * list from front to back and queues the text whose bytes it returns. The frame update takes one
 * text off that queue and, once the scripts have named unloadable bundles, drops those that have
 * served enough reads. Disposal empties the store and marks it closed, so that the next read or
 * added bundle opens it again.
 */
#include "client/core/script/LuaManager.h"

#include <algorithm>
#include <deque>
#include <set>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/LuaConst.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "client/resources/bundles/AssetLists.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"

namespace lumora {
namespace {

using engine::Bundle;
using engine::Log;
using engine::Ref;
using engine::TextAsset;

struct ScriptBundle {
    std::string name;
    Ref<Bundle> bundle;
    std::size_t assetCount = 0;
    std::size_t readCount = 0;  ///< Reads, not different scripts.

    // Without the first test a bundle with no assets would count as read from the start, since 0
    // >= 0.
    bool IsFullyRead() const { return assetCount > 0 && readCount >= assetCount; }

    void Unload() const {
        if (bundle) bundle->Unload(true);
    }
};

struct Store {
    bool isOpen = false;
    std::vector<ScriptBundle> m_LuaAssetBundlesDic;
    /// The unload timer stands still until the scripts give it.
    std::optional<std::set<std::string>> m_canUnloadAssetBundleDic;
    // Texts that `ReadFile` has found, oldest first.
    std::deque<Ref<TextAsset>> m_RemoveLuaAssetQueue;
    float curCheckUnloadOffset = 0;
};

Store& TheStore() {
    return engine::Immortal<Store>();
}

/// Returns the number of the bundle's scripts.
std::size_t Enter(const std::string& name, Ref<Bundle> bundle) {
    auto& bundles = TheStore().m_LuaAssetBundlesDic;
    // A known name keeps its place, so replacing a bundle does not change which one wins when two
    // hold the same script.
    const auto known = std::ranges::find(bundles, name, &ScriptBundle::name);
    ScriptBundle& entry = known != bundles.end() ? *known : bundles.emplace_back(name);
    entry.bundle = bundle;
    entry.assetCount = bundle->AssetNames().size();
    return entry.assetCount;
}

std::size_t OpenAndEnter(const std::string& name) {
    // A bundle that fails to open never enters the list; its 0 only shows up in the log line of
    // `InitLuaAssets`.
    if (const Ref<Bundle> bundle = AssetBundleManager::LoadLuaAssetBundle(name)) return Enter(name, bundle);
    Log::Error("the script bundle {} cannot be opened", name);
    return 0;
}

std::string LanguageCode() {
    return engine::ToLower(Lang::CurrentLang);
}

void InitLuaAssets() {
    // The flag is set before anything is opened, so a failed bundle is not tried again until
    // `DisposeLua` resets it.
    if (std::exchange(TheStore().isOpen, true)) return;
    const std::string launch = LuaConst::luaLauncnABName;
    const std::string language = fmt::format("luascript/language_{}.assetbundle", LanguageCode());
    // The launch bundle must enter first: `LoadScript` takes the first holder, so its scripts take
    // precedence over the language bundle's.
    const std::size_t launchCount = OpenAndEnter(launch);
    const std::size_t languageCount = OpenAndEnter(language);
    Log::Info("InitLuaAssets {} Length:{} {} Length:{}", launch, launchCount, language, languageCount);
}

Ref<TextAsset> LoadScript(const std::string& assetName) {
    auto& bundles = TheStore().m_LuaAssetBundlesDic;
    const auto holder = std::ranges::find_if(bundles, [&](const ScriptBundle& entry) {
        return entry.bundle && entry.bundle->Contains(assetName);
    });
    if (holder == bundles.end()) return {};
    const auto text = holder->bundle->Load<TextAsset>(assetName);
    // Only a read that gave a text counts, because this number decides when the bundle may go.
    if (text) ++holder->readCount;
    return text;
}

void ReleaseOneText() {
    auto& texts = TheStore().m_RemoveLuaAssetQueue;
    if (texts.empty()) return;
    // Takes its own reference first, since `pop_front` destroys the element in the queue.
    const Ref<TextAsset> text = texts.front();
    texts.pop_front();
    if (text) engine::Resources::UnloadAsset(text);
}

void UnloadFullyRead(const std::set<std::string>& unloadable) {
    // The predicate also does the unloading. That works because it runs exactly once for each
    // entry, and an entry it unloads is always erased.
    std::erase_if(TheStore().m_LuaAssetBundlesDic, [&](const ScriptBundle& entry) {
        if (!entry.IsFullyRead() || !unloadable.contains(entry.name)) return false;
        entry.Unload();
        return true;
    });
}

}  // namespace

std::optional<std::string> LuaManager::ReadFile(const std::string& fileName) {
    InitLuaAssets();
    const std::string assetName = ScriptAssetName(fileName);
    // With the language "EN" and the asset name "x" this gives "language_en_x".
    const std::string fallbackName = fmt::format("language_{}_{}", LanguageCode(), assetName);
    // The plain name is tried in all bundles before the language form is tried in any.
    for (const std::string& name : {assetName, fallbackName}) {
        // The caller gets a string of its own, so the queued text can be released by a later
        // `Update` without harming the result.
        if (const auto text = LoadScript(name))
            return TheStore().m_RemoveLuaAssetQueue.emplace_back(text)->Bytes();
    }
    for (const std::string& name : {fallbackName, assetName})
        Log::Error("not exist luafileName in allLuaAb : {}", name);
    return std::nullopt;
}

void LuaManager::AddLuaAssetBundle(const std::string& name, Ref<Bundle> bundle) {
    if (!bundle) throw engine::Error("there is no bundle for {}", name);
    // The bundle list runs before any script is read, and what it adds must still come after the first two.
    InitLuaAssets();
    Enter(name, bundle);
}

void LuaManager::AddCanUnloadLuaAssetBundleList(const std::vector<std::string>& names) {
    // Even an empty list gives the optional a value, and so starts the timer in `Update`.
    TheStore().m_canUnloadAssetBundleDic.emplace(names.begin(), names.end());
}

int LuaManager::GetLuaABListSize() {
    return static_cast<int>(TheStore().m_LuaAssetBundlesDic.size());
}

void LuaManager::Update() {
    // Comes before the early returns, so texts are released even when no unload list was ever
    // given.
    ReleaseOneText();
    Store& store = TheStore();
    if (!store.m_canUnloadAssetBundleDic) return;
    store.curCheckUnloadOffset += engine::Time::Delta();
    // The limit itself is not enough: at 3.0 and frames of 0.5 seconds, the sixth frame reaches
    // 3.0 and returns, and the seventh reaches 3.5 and unloads. The excess is dropped, not carried
    // over.
    if (store.curCheckUnloadOffset <= checkUnloadLuaABOffset) return;
    store.curCheckUnloadOffset = 0;
    UnloadFullyRead(*store.m_canUnloadAssetBundleDic);
}

void LuaManager::DisposeLua() {
    Store& store = TheStore();
    // The list is already empty in the store while the old entries are unloaded one by one.
    for (const ScriptBundle& entry : std::exchange(store.m_LuaAssetBundlesDic, {})) entry.Unload();
    while (!store.m_RemoveLuaAssetQueue.empty()) ReleaseOneText();
    // Clearing keeps the optional engaged: the timer runs on, but no bundle qualifies until new
    // names arrive.
    if (store.m_canUnloadAssetBundleDic) store.m_canUnloadAssetBundleDic->clear();
    store.isOpen = false;
    store.curCheckUnloadOffset = 0;
}

}  // namespace lumora
