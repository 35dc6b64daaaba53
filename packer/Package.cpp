/*
 * Builds the read-only folder of an installable package in memory and then writes it out.
 * `BuildPackage` starts with the game's own package files, adds the settings and built-in archive,
 * and then picks the resource files that ship. Those get their lists, their stored names and their
 * byte offset. `WritePackage` puts the result into a zip on Android and into a folder elsewhere.
 */
#include "packer/Package.h"

#include "client/core/settings/LuaConst.h"
#include "client/core/util/StringEncrypt.h"
#include "client/resources/bundles/AssetLoadManagerPlugins.h"
#include "client/resources/bundles/LoadFileAndroidJavaBridge.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Cooking.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/base/Zip.h"
#include "engine/graphics/Picture.h"

namespace lumora {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* LoadingPictureFile = "loading.png";

/// The update screen shows it before anything else is loaded, so it is stored ready for the GPU, with its
/// width and height as two big-endian 16-bit numbers at the end.
std::string CookLoadingPicture(std::string_view png, Platform platform) {
    const Picture picture = DecodePicture(png);
    std::string bytes = platform == Platform::Windows
                            ? std::string(reinterpret_cast<const char*>(picture.pixels.data()),
                                          picture.pixels.size() * sizeof(Color32))
                            : EncodeAstc(picture);
    // Width comes first, and each number's high byte before its low one: 1920 is 0x0780 and is
    // stored as 07 80.
    for (const int edge : {picture.width, picture.height}) {
        bytes += static_cast<char>(edge >> 8);
        bytes += static_cast<char>(edge);
    }
    return bytes;
}

FileMap ReadPackageFolder(const fs::path& folder, Platform platform) {
    FileMap files;
    for (const std::string& path : ListSourceFiles(folder)) {
        // A reference to the map's own entry, so the cooked picture below replaces the file's
        // bytes in place.
        std::string& bytes = files[path] = ReadFile(folder / path);
        try {
            // `BuildPackage` stores its own files under these two names and would overwrite the
            // game's.
            if (path == BuildSettings::FileName || path == Resources::FileName) {
                throw Error("the packer makes the file of this name itself");
            }
            if (path == LoadingPictureFile) bytes = CookLoadingPicture(bytes, platform);
        } catch (const Error& error) {
            throw Error("{}: {}", (folder / path).string(), error.what());
        }
    }
    return files;
}

// The fixed names ship with every package, and the "package" patterns of game.json can only add to
// them.
bool Ships(const std::string& path, const GameFile& game) {
    return path.starts_with("version/") || path == BundleManifest::BundleName ||
           path == ScriptBundleListBundle || path == LuaConst::luaLauncnABName || game.package.Match(path);
}

/// A file keeps its own name where the client could not work out another: it looks only in the main list, and
/// there by `PackagedAssetKey`.
std::string StoredName(const std::string& path, std::string_view bytes, const std::string& key) {
    if (key.empty() || IsLanguageAsset(path) || PackagedAssetKey(path) != path) return path;
    // The name comes from the content, so a changed file gets a new one. The hash is of the bytes
    // before the offset is applied, since the caller scrambles them only for storing.
    return StringEncrypt::Encrypt(Md5Hex(bytes), key).value();
}

}  // namespace

FileMap BuildPackage(const fs::path& packageFolder, const GameFile& game, const GameSources& sources,
                     const FileMap& resourceFiles, Platform platform, const Report& report) {
    FileMap files = ReadPackageFolder(packageFolder, platform);
    files[BuildSettings::FileName] = game.build.ToJson().Dump();
    files[Resources::FileName] = WriteBundleArchive("builtin", sources.builtIn.assets, Compression::Lz4);

    FileMap shipped;
    for (const auto& [path, bytes] : resourceFiles) {
        if (Ships(path, game)) shipped[path] = bytes;
    }

    // The updater reads the asset lists and the version file as they lie.
    const std::string root = BundleFolder(platform);
    // Made from `shipped` and not from all resource files, so the lists name only what the package
    // holds. This comes before the version file is taken out of the map below.
    for (const auto& [path, list] : BuildAssetLists(shipped, sources.languages)) files[root + path] = list;
    // Taking the version file out of the map keeps the loop below from renaming and scrambling it.
    // It has to be present, because an empty node has no value to hand over.
    files[root + VersionInfoFile] = shipped.extract(VersionInfoFile).mapped();

    const std::uint8_t offset = game.build.EncryptOffset;
    for (const auto& [path, bytes] : shipped) {
        // The brackets replace an entry of the same name, so a resource file wins over one from
        // the package folder.
        files[root + StoredName(path, bytes, game.build.assetNameKey)] = Scrambled(bytes, offset);
        if (offset != 0 && !IsUnRecompressFile(path)) {
            report(fmt::format(
                "Note: {} ships with an offset, and opens only once the game has recompressed it", path));
        }
    }
    return files;
}

// `files` is taken by value, so the zip branch can move each file's bytes out instead of copying
// them.
void WritePackage(const fs::path& package, FileMap files, Platform platform) {
    const std::string folderName = PackageFolderName(platform);
    if (platform == Platform::Android) {
        CreateFolder(package.parent_path());
        ZipWriter zip(package);
        // Stored as they are: the bundles are compressed already, and are read in place.
        for (auto& [path, bytes] : files) zip.Add(folderName + "/" + path, std::move(bytes), {.level = 0});
        zip.Finish();
        return;
    }

    // The new folder is written beside the old one, so a failure while writing leaves the old
    // package whole. What an interrupted run left under this name is cleared first.
    const fs::path fresh = package / (folderName + "_Temp");
    fs::remove_all(fresh);
    for (const auto& [path, bytes] : files) {
        CreateFolder((fresh / path).parent_path());
        WriteFile(fresh / path, bytes);
    }
    // A rename cannot replace a folder that has files in it, so the old one has to go first.
    // Between these two steps the package has no such folder.
    fs::remove_all(package / folderName);
    fs::rename(fresh, package / folderName);
}

}  // namespace lumora
