#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/device/Application.h"
#include "tests/support/TempFolder.h"

namespace lumora {

/// The smallest game that packs, in a temporary folder, for a test to add to, pack and install.
class TestGame {
public:
    TestGame();

    /// Written as game.json by `Pack`.
    engine::Json gameFile = engine::Json::Object({{"VersionCode", "1.0"}, {"PackInfo", "1-10"}});
    engine::Platform platform = engine::Platform::Android;
    /// Holds "game", "package", "content" and "data".
    engine::TempFolder folder;

    /// Takes a path within the game folder.
    void Write(const std::string& path, std::string_view bytes) const { folder.Write("game/" + path, bytes); }

    /// Returns the packer's lines. A later version takes another `package`, to leave the installed one alone.
    std::vector<std::string> Pack(const std::string& package = "package") const;

    /// Makes the package this process's own, as a start does: the folders, the stand-in phone, the build
    /// settings and the packaged asset table.
    void Install() const;

    /// The platform's folders of resource files, within `folder`.
    std::string ContentRoot() const;
    std::string CacheRoot() const;
};

}  // namespace lumora
