/*
 * Runs the whole packing: reads game.json, cooks the sources, and writes an installable package
 * and a content tree for updates. Both come from the same set of resource files. Everything is
 * built in memory before the first write, so an error in the game's sources leaves the earlier
 * output untouched.
 */
#include "packer/Packer.h"

#include "client/resources/Types.h"
#include "client/resources/bundles/ResourceRoots.h"
#include "engine/base/Files.h"
#include "engine/base/Hashes.h"
#include "engine/scene/Layers.h"
#include "packer/Package.h"

namespace lumora {

using namespace engine;

namespace {

// A missing file counts as different, even when `bytes` is empty.
bool Holds(const std::filesystem::path& file, std::string_view bytes) {
    return FileExists(file) && ReadFile(file) == bytes;
}

/// The tree may be served while it is written. Earlier versions' files stay for clients in mid-update, and
/// what names a file comes after that file.
void WriteContentTree(const std::filesystem::path& root, const FileMap& files, const FileMap& lists,
                      const Report& report) {
    // Applies only where something was packed before, the version file is unchanged and at least
    // one list differs. It is just a note, and the writing goes on.
    if (FileExists(root / AssetInfoFile) && Holds(root / VersionInfoFile, files.at(VersionInfoFile)) &&
        !std::ranges::all_of(lists,
                             [&](const auto& list) { return Holds(root / list.first, list.second); })) {
        report(
            "Note: the content has changed but \"VersionCode\" has not, so installed games will not update");
    }
    for (const auto& [path, bytes] : files) {
        // The hash in the name gives changed content a new file beside the old one.
        const std::filesystem::path file = root / (path + "_" + Md5Hex(bytes));
        // A file already there with the right bytes is left alone. The version file has no hashed
        // copy; it is written under its plain name at the end.
        if (path != VersionInfoFile && !Holds(file, bytes)) ReplaceFile(file, bytes);
    }
    for (const auto& [path, list] : lists) ReplaceFile(root / path, list);
    // Last of all, so a client that sees the new version finds its lists and files in place.
    ReplaceFile(root / VersionInfoFile, files.at(VersionInfoFile));
}

}  // namespace

void Pack(const PackOptions& options) {
    // An empty function stands in for a missing callback, so the steps below can report without
    // testing for one.
    const Report report = options.report ? options.report : [](const std::string&) {};
    RegisterResourcesTypes();

    const GameFile game = GameFile::Read(options.game / "game.json");
    // Layers and resource types must be known before `CookGame`, which loads the game's assets.
    for (const auto& [name, layer] : game.build.layers) Layers::Define(layer, name);

    report("Cooking and checking " + options.game.string());
    const GameSources sources = CookGame(options.game, game.build.scriptByteOffset);
    const FileMap files = BuildResourceFiles(game, sources, report);
    const FileMap lists = BuildAssetLists(files, sources.languages);
    FileMap packaged = BuildPackage(options.game / "package", game, sources, files, options.platform, report);

    WritePackage(options.package, std::move(packaged), options.platform);
    WriteContentTree(options.content / BundleFolder(options.platform), files, lists, report);
    report(fmt::format("Packed version {} into {} and {}", game.version.VersionCode, options.package.string(),
                       options.content.string()));
}

}  // namespace lumora
