/*
 * Builds the files that make up one version of the game's resources. The cooked bundles, joined by
 * a generated dependency manifest and a generated script bundle list, are packed into archives on
 * background tasks. The loose files, the pack lists, the plain list of script bundles and the
 * version file are then added to the same map. BuildAssetLists works on a finished map of files,
 * because it records the size and hash of the final bytes. Errors in the sources leave as
 * exceptions and no file is written here.
 */
#include "packer/Release.h"

#include <algorithm>

#include "client/core/settings/LuaConst.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Cooking.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/reflect/Type.h"
#include "engine/scene/BackgroundTask.h"

namespace lumora {

using namespace engine;

namespace {

using Bundles = std::map<std::string, std::vector<CookedAsset>>;

bool IsScriptBundle(std::string_view path) {
    return path.starts_with(ScriptBundleFolder);
}

// Records direct dependencies only. If a refers to itself, to b and to a name that has no bundle
// in the sources, its entry is just ["b"]. A bundle without references still gets an entry, an
// empty array.
CookedAsset Manifest(const GameSources& sources) {
    Json dependencies = Json::Object();
    for (const auto& [name, bundle] : sources.bundles) {
        Json& direct = dependencies.Set(name, Json::Array());
        for (const std::string& other : ReferredBundles(bundle.assets)) {
            if (other != name && sources.bundles.contains(other)) direct.Add(other);
        }
    }
    return {BundleManifest::AssetName, TypeOf<BundleManifest>().name,
            Json::Object({{"dependencies", dependencies}}).Dump()};
}

std::vector<std::string> ScriptBundles(const GameSources& sources) {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : sources.bundles) {
        if (IsScriptBundle(name)) names.push_back(name);
    }
    return names;
}

/// The chunk that runs before Main.lua. It names the script bundles that the client does not open by itself.
CookedAsset ScriptBundleList(const GameSources& sources) {
    std::string chunk = "LuaAssetBundles = {\n";
    for (const std::string& name : ScriptBundles(sources)) {
        // The launcher bundle and the language bundles are left out of this Lua table, but
        // ScriptBundleListFile still names them, since it takes the whole result of ScriptBundles.
        if (name == LuaConst::luaLauncnABName || name.starts_with(ScriptBundleFolder + "language_")) continue;
        // Dump adds the quotes and escapes that make the name a string literal in the chunk.
        chunk += fmt::format("    {},\n", Json(name).Dump());
    }
    return {"luaassetbundles", TypeOf<TextAsset>().name, chunk + "}\n"};
}

// Takes the bundles by value so that each task can own its assets without a copy.
FileMap Compress(Bundles bundles, const Report& report) {
    std::map<std::string, std::shared_ptr<BackgroundTask<std::string>>> tasks;
    for (auto& [name, assets] : bundles) {
        tasks[name] = RunInBackground([name, assets = std::move(assets)] {
            return WriteBundleArchive(name, assets, Compression::Lzma);
        });
    }
    FileMap files;
    // Results are taken in the order of the names, not in the order in which tasks finish, so the
    // progress lines come in the same order on each run.
    for (const auto& [name, task] : tasks) {
        // The entry is stored before the report, so files.size() already counts it: the first of
        // three bundles shows as [1/3].
        const std::string& bytes = files[name] = task->TakeResult();
        report(fmt::format("[{}/{}] {} ({} bytes)", files.size(), tasks.size(), name, bytes.size()));
    }
    return files;
}

/// A file belongs to the first pack that names it, and to the very first when none does. Script bundles
/// belong to none, since every update checks them.
FileMap PackLists(const GameFile& game, const GameSources& sources) {
    std::vector<std::string> paths;
    for (const auto& [name, bundle] : sources.bundles) {
        if (!IsScriptBundle(name)) paths.push_back(name);
    }
    for (const auto& [path, bytes] : sources.looseFiles) paths.push_back(path);

    std::map<std::string, std::vector<std::string>> pathsByPack;
    for (const std::string& path : paths) {
        const auto pack =
            std::ranges::find_if(game.packs, [&](const auto& pack) { return pack.files.Match(path); });
        // The fallback needs at least one pack in game.packs. With packs A and B whose patterns
        // both match a path, the path goes to A alone.
        pathsByPack[(pack == game.packs.end() ? game.packs.front() : *pack).name].push_back(path);
        // This list is an extra one: a matching path stays in its own pack's list as well.
        if (game.firstSmallPack.Match(path)) pathsByPack[FirstSmallPack].push_back(path);
    }
    // Without patterns the first small pack is the whole first pack. This must wait until the loop
    // above has filled that pack's list.
    if (game.firstSmallPack.patterns.empty())
        pathsByPack[FirstSmallPack] = pathsByPack[game.packs.front().name];

    FileMap lists = {{PackListFile(FirstSmallPack), WritePathList(pathsByPack[FirstSmallPack])}};
    // A pack that received no path still gets its list, because the lookup creates an empty one.
    for (const GameFile::Pack& pack : game.packs)
        lists[PackListFile(pack.name)] = WritePathList(pathsByPack[pack.name]);
    return lists;
}

// A language named "English" owns the paths that contain "/art/language/english/". A language
// asset that fits none of the languages stops the build instead of slipping into the main list.
std::string ListFileFor(const std::string& path, const std::vector<std::string>& languages) {
    if (!IsLanguageAsset(path)) return AssetInfoFile;
    for (const std::string& language : languages) {
        if (Contains(path, fmt::format("/art/language/{}/", ToLower(language))))
            return LanguageAssetInfoFile(language);
    }
    throw Error(
        "bundles/{}: the folder below art/language/ must be a language of builtin/Language/ in lower case",
        path);
}

}  // namespace

FileMap BuildResourceFiles(const GameFile& game, const GameSources& sources, const Report& report) {
    Bundles bundles = {{BundleManifest::BundleName, {Manifest(sources)}},
                       {ScriptBundleListBundle, {ScriptBundleList(sources)}}};
    for (const auto& [name, bundle] : sources.bundles) bundles[name] = bundle.assets;

    FileMap files = Compress(std::move(bundles), report);
    // insert and merge keep an entry that is already there, so a bundle wins over a loose file of
    // the same path. The two assignments below replace such an entry.
    files.insert(sources.looseFiles.begin(), sources.looseFiles.end());
    files.merge(PackLists(game, sources));
    files[ScriptBundleListFile] = WritePathList(ScriptBundles(sources));
    files[VersionInfoFile] = WriteVersionInfo(game.version);
    return files;
}

FileMap BuildAssetLists(const FileMap& files, const std::vector<std::string>& languages) {
    std::map<std::string, AssetInfoTable> tables;
    // Creating the tables first gives a language without any files an empty list rather than none.
    for (const std::string& language : languages) tables[LanguageAssetInfoFile(language)];
    for (const auto& [path, bytes] : files) {
        tables[ListFileFor(path, languages)][path] = {path, std::to_string(bytes.size()), Md5Hex(bytes)};
    }
    FileMap lists;
    for (const auto& [file, table] : tables) lists[file] = WriteAssetList(table);
    return lists;
}

}  // namespace lumora
