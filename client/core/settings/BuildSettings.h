#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Json.h"

namespace lumora {

/// The values that a studio fixes when it builds a package: the "build" object of game.json. The packer
/// stores them in the package, and the client applies them before its first scene. They are never logged, and
/// the scripts see only those that `GameSetting` holds too.
struct BuildSettings {
    /// The file in the package's read-only folder.
    static constexpr const char* FileName = "build.json";

    /// The values of the running client; the defaults until `Apply`.
    static BuildSettings& Current();

    /// A missing member keeps its default. An unknown or unfit one is an Error that names it.
    static BuildSettings FromJson(const engine::Json& build);

    /// The defaults when the package has no such file.
    static BuildSettings FromPackage();

    std::string formSigningSalt = "lumora-dev-salt";
    std::string initDataEncryptKey;  ///< Eight characters; empty when the init reply comes in the clear.
    std::string assetNameKey;        ///< Letters and digits; empty for plain bundle names.
    std::uint8_t EncryptOffset = 0;
    std::uint8_t scriptByteOffset = 0;
    std::string appId = "29474";
    std::string appSecret;
    std::string crashReportAppId = "a7e1d09b42";

    std::map<std::string, int> layers;  ///< The game's own layers: "layers" of game.json.

    engine::Json ToJson() const;

    /// Makes these the current values, defines the layers, and copies to `GameSetting` the three that it
    /// holds.
    void Apply() const;
};

}  // namespace lumora
