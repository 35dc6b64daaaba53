/*
 * Cooks a game folder into one `GameSources`, which `CookGame` passes from stage to stage.
 * Built-in resources, bundles and scripts are gathered first, since baking and checking open them
 * all together as a running game would. Baking may change the assets, so the check comes last and
 * opens the game afresh. Errors about a source file carry its path, added by the stage that knows
 * the folder.
 */
#include "packer/GameSources.h"

#include <algorithm>
#include <optional>

#include "client/core/settings/LuaConst.h"
#include "client/resources/bundles/AssetLists.h"
#include "engine/assets/AssetSet.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Cooking.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBake.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/script/BaseScript.h"
#include "engine/script/ScriptState.h"

namespace lumora {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view StartUpTextsFolder = "Language/";
constexpr std::string_view ScriptDataExtension = ".bytes";

/// The first folder of `path` that is named as a bundle.
std::optional<std::string> BundleFolderOf(const std::string& path) {
    // For "ui/icons/a.png" this tries "ui" and then "ui/icons". The outermost match wins, so a
    // bundle name further down is just a folder within that bundle. The file's own name is not
    // tried.
    for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (Bundle::IsBundleName(path.substr(0, slash))) return path.substr(0, slash);
    }
    return std::nullopt;
}

// A source under one of these names would collide with a file that the packer adds later.
void RequireFreeName(const fs::path& folder, const std::string& name) {
    if (name.starts_with("version/") || name.starts_with(ScriptBundleFolder) ||
        name == ScriptBundleListBundle || name == BundleManifest::BundleName) {
        throw Error("{}: the packer makes the files of this name itself", (folder / name).string());
    }
}

void CookBundles(const fs::path& folder, GameSources& sources) {
    for (const std::string& path : ListSourceFiles(folder)) {
        const std::optional<std::string> bundle = BundleFolderOf(path);
        // A file in a bundle is judged by the bundle's name, a loose file by its own path.
        RequireFreeName(folder, bundle.value_or(path));
        if (!bundle) {
            sources.looseFiles[path] = ReadFile(folder / path);
        } else if (!sources.bundles.contains(*bundle)) {
            // The first file met in a bundle's folder cooks the whole folder; the others find the
            // entry and are passed over.
            sources.bundles[*bundle] = {folder / *bundle, CookFolder(folder / *bundle)};
        }
    }
}

// Turns script files into text assets. One Lua state serves all the syntax checks, so a single
// `ScriptCook` is meant to be used for the whole scripts folder.
class ScriptCook {
public:
    explicit ScriptCook(std::uint8_t dataOffset) : dataOffset(dataOffset) {}

    /// `path` is within the bundle's folder.
    void Add(CookedBundle& bundle, const std::string& path, std::string bytes) const {
        std::string_view fileName = path;
        if (path.ends_with(ScriptDataExtension)) {
            // Shortens only the view from which the asset name is made. `path` keeps the extension
            // and is stored as the source path for later messages.
            fileName.remove_suffix(ScriptDataExtension.size());
            bytes = Scrambled(std::move(bytes), dataOffset);
        } else if (!path.ends_with(".lua")) {
            // Reached by a file with neither extension. The next branch is thus left with ".lua"
            // files alone, which are stored unscrambled.
            throw Error("a script bundle holds only \".lua\" and \"{}\" files", ScriptDataExtension);
        } else if (const Value problem = syntaxProblem(bytes); !problem.IsNone()) {
            throw Error(FromValue<std::string>(problem));
        }

        const std::string name = ScriptAssetName(fileName);
        // Different paths can lead to one asset name, for instance the same file name with ".lua"
        // and with ".bytes". That stops the packing instead of letting one hide the other.
        const auto namesake = std::ranges::find(bundle.assets, name, &CookedAsset::name);
        if (namesake != bundle.assets.end())
            throw Error("{} is stored as \"{}\" too", namesake->sourcePath, name);
        bundle.assets.push_back({name, TypeOf<TextAsset>().name, std::move(bytes), path});
    }

private:
    std::uint8_t dataOffset;
    // Members are built in the order of declaration, so the state must stay above the function
    // that runs in it.
    ScriptState lua;
    // `loadstring` compiles the code without running it. On failure it returns nil and a message,
    // which `select(2, ...)` picks out; on success there is no second result, and the value is
    // none. The "=" makes Lua use the chunk name as it stands, so a message begins like
    // "line:12:".
    ScriptFunction syntaxProblem{
        lua.RunChunk("return function(code) return select(2, loadstring(code, '=line')) end", "syntax")};
};

void CookScripts(const fs::path& folder, std::uint8_t dataOffset, GameSources& sources) {
    const fs::path entry = folder / "launch/Main.lua";
    if (!FileExists(entry)) throw Error("{}: the game's entry script is missing", entry.string());

    const ScriptCook cook(dataOffset);
    // The base script goes in first and by the same path as the game's own, so a later script in
    // this bundle that would take its name is refused.
    cook.Add(sources.bundles[LuaConst::luaLauncnABName], BaseScriptName, std::string(BaseScriptSource()));
    for (const std::string& path : ListSourceFiles(folder)) {
        try {
            const std::size_t slash = path.find('/');
            if (slash == std::string::npos) throw Error("a script must lie in the folder of a script bundle");
            // "launch/Main.lua" goes to the bundle named from "launch", as "Main.lua". The
            // brackets create the bundle at its first script, and later scripts of the folder join
            // it.
            CookedBundle& bundle =
                sources.bundles[ScriptBundleFolder + path.substr(0, slash) + LuaConst::abExt];
            bundle.folder = folder / path.substr(0, slash);
            cook.Add(bundle, path.substr(slash + 1), ReadFile(folder / path));
        } catch (const Error& error) {
            throw Error("{}: {}", (folder / path).string(), error.what());
        }
    }
}

// A built-in asset named "Language/en" yields the code "en".
std::vector<std::string> LanguagesOf(const CookedBundle& builtIn) {
    std::vector<std::string> languages;
    for (const CookedAsset& asset : builtIn.assets) {
        if (asset.name.starts_with(StartUpTextsFolder))
            languages.push_back(asset.name.substr(StartUpTextsFolder.size()));
    }
    return languages;
}

/// Has the built-in resources in use and every bundle open, as a game could, for as long as it lives.
class OpenGame {
public:
    // The archives are written from the assets as they are at this moment, so a later change to
    // `sources` does not reach the open bundles.
    explicit OpenGame(const GameSources& sources) {
        Resources::UseArchive(Archive("builtin", sources.builtIn));
        for (const auto& [name, bundle] : sources.bundles) Bundle::Open(Archive(name, bundle));
    }
    // A copy's destructor would close the game a second time.
    OpenGame(const OpenGame&) = delete;
    // Takes down what the constructor set up, ending with the freeing of destroyed objects, so
    // that the next `OpenGame` starts with nothing loaded. The built-in objects are destroyed
    // while their archive is still in use.
    ~OpenGame() {
        Bundle::UnloadAll(true);
        BuiltInSets().front()->DestroyLoaded();
        Resources::UseArchive(nullptr);
        Object::FreeDestroyed();
    }

private:
    static std::shared_ptr<const BundleArchive> Archive(const std::string& name, const CookedBundle& bundle) {
        return std::make_shared<BundleArchive>(WriteBundleArchive(name, bundle.assets, Compression::None));
    }
};

// The same index must mean the same asset in both lists. It does because the set comes from an
// archive written from `bundle.assets`.
void CheckAssets(const CookedBundle& bundle, AssetSet& assets) {
    for (std::size_t index = 0; index < bundle.assets.size(); ++index) {
        try {
            assets.Check(index);
        } catch (const std::exception& error) {
            throw Error("{}: {}", (bundle.folder / bundle.assets[index].sourcePath).string(), error.what());
        }
    }
}

void Bake(GameSources& sources) {
    const OpenGame game(sources);
    for (auto& [name, bundle] : sources.bundles)
        BakeScenes(bundle.assets, *Bundle::Find(name), bundle.folder);
}

void Check(const GameSources& sources) {
    for (const CookedAsset& asset : sources.builtIn.assets) {
        // The first bundle found is enough to throw, so the body runs once at most.
        for (const std::string& bundle : ReferredBundles({asset})) {
            throw Error("{}: a built-in resource cannot refer to the bundle {}",
                        (sources.builtIn.folder / asset.sourcePath).string(), bundle);
        }
    }
    // A second opening, so that what gets loaded is the assets as `Bake` left them.
    const OpenGame game(sources);
    CheckAssets(sources.builtIn, *BuiltInSets().front());
    for (const auto& [name, bundle] : sources.bundles) CheckAssets(bundle, *Bundle::Find(name)->Assets());
}

}  // namespace

GameSources CookGame(const fs::path& game, std::uint8_t scriptByteOffset) {
    GameSources sources;
    sources.builtIn = {game / "builtin", CookFolder(game / "builtin")};
    sources.languages = LanguagesOf(sources.builtIn);
    CookBundles(game / "bundles", sources);
    CookScripts(game / "scripts", scriptByteOffset, sources);
    Bake(sources);
    Check(sources);
    return sources;
}

std::string Scrambled(std::string bytes, std::uint8_t offset) {
    // The cast keeps the low eight bits: 0xFF raised by 2 becomes 0x01. An offset of 0 changes
    // nothing.
    for (char& byte : bytes) byte = static_cast<char>(byte + offset);
    return bytes;
}

}  // namespace lumora
