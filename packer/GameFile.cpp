/*
 * Reads game.json into a `GameFile` and refuses what does not fit with an error. `GameFile::Read`
 * parses the text and hands it to `FromJson`, which rejects unknown fields before it reads the
 * known ones. The version is read before the packs, because pack names are checked against
 * `PackInfo`. The helpers' errors speak of the field at fault, and `Read` puts the file's path in
 * front.
 */
#include "packer/GameFile.h"

#include <algorithm>

#include "client/resources/update/DownloadPlan.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Pattern.h"
#include "engine/base/Text.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::string_view Keys[] = {"VersionCode", "PackInfo", "packs", "package", "layers", "build"};

// A missing field counts as null and gives an empty list, which matches no path.
PathPatterns ReadPatterns(const Json& json, std::string_view field) {
    if (!json.IsNull() && !(json.IsArray() && std::ranges::all_of(json.Items(), &Json::IsText))) {
        throw Error("\"{}\" must be an array of paths", field);
    }
    PathPatterns read;
    for (const Json& item : json.Items()) read.patterns.push_back(item.AsText());
    return read;
}

VersionInfo ReadVersion(const Json& game) {
    const VersionInfo version{game["VersionCode"].ToText(), game["PackInfo"].ToText()};
    // "1.0.3" passes, while "1" and "1.0.0.0.0" do not. Nine digits at most keep each number
    // within 32 bits. A JSON number such as 1.5 is refused even if its text would fit.
    if (!game["VersionCode"].IsText() ||
        !Pattern(R"(\d{1,9}(\.\d{1,9}){1,3})").MatchesWhole(version.VersionCode)) {
        throw Error(R"("VersionCode" must be a text of two to four numbers joined by ".", such as "1.0.3")");
    }
    if (!std::ranges::all_of(Split(version.PackInfo, ';'),
                             [](auto item) { return !!ParsePackLevels(item); })) {
        throw Error(R"("PackInfo" must be ranges of levels joined by ";", such as "1-10;11-30")");
    }
    return version;
}

std::vector<GameFile::Pack> ReadPacks(const Json& json, std::string_view packInfo) {
    if (!json.IsNull() && !json.IsObject()) throw Error("\"packs\" must be an object");
    const std::vector<std::string> names = Split(packInfo, ';');
    for (const auto& [name, files] : json.Members()) {
        // `FirstSmallPack` may have patterns without being listed in "PackInfo"; `FromJson` reads
        // them separately.
        if (name != FirstSmallPack && std::ranges::count(names, name) == 0) {
            throw Error(R"("packs": "{}" is not in "PackInfo")", name);
        }
    }
    std::vector<GameFile::Pack> packs;
    // The packs follow the order of "PackInfo", not that of the JSON object. One without an entry
    // under "packs" gets no patterns.
    for (const std::string& name : names) packs.push_back({name, ReadPatterns(json[name], name)});
    return packs;
}

/// The client finds the layers among its build settings.
BuildSettings ReadBuild(const Json& game) {
    Json build = game["build"];
    // A "build" of the wrong kind is left as it is for `BuildSettings::FromJson` to judge.
    if (const Json* layers = game.Find("layers"); layers && (build.IsNull() || build.IsObject())) {
        build.Set("layers", *layers);
    }
    return BuildSettings::FromJson(build);
}

GameFile FromJson(const Json& game) {
    if (!game.IsObject()) throw Error("it must be a JSON object");
    for (const auto& [key, value] : game.Members()) {
        if (std::ranges::count(Keys, key) == 0) throw Error("there is no field \"{}\"", key);
    }
    GameFile file;
    file.version = ReadVersion(game);
    file.packs = ReadPacks(game["packs"], file.version.PackInfo);
    file.firstSmallPack = ReadPatterns(game["packs"][FirstSmallPack], FirstSmallPack);
    file.package = ReadPatterns(game["package"], "package");
    file.build = ReadBuild(game);
    return file;
}

}  // namespace

bool PathPatterns::Match(std::string_view path) const {
    return std::ranges::any_of(patterns,
                               [&](const std::string& pattern) { return MatchesWildcard(path, pattern); });
}

GameFile GameFile::Read(const std::filesystem::path& path) {
    // Outside the `try`, so an error from reading the file passes on without the prefix added
    // below.
    const std::string text = ReadFile(path);
    try {
        return FromJson(Json::Parse(text));
    } catch (const Error& error) {
        throw Error("{}: {}", path.string(), error.what());
    }
}

}  // namespace lumora
