#pragma once

#include <string>

#include "tests/support/TempFolder.h"

namespace e2e {

/// A copy of the sample in a folder of its own: "game" and "content" for lumora-serve, and once it is packed,
/// "package" and the device's "data" for the client.
class SampleGame {
public:
    SampleGame();

    std::string Game() const { return folder / "game"; }
    std::string Content() const { return folder / "content"; }
    std::string Package() const { return folder / "package"; }
    std::string Data() const { return folder / "data"; }

    /// Packs the game to start at the init address of a running lumora-serve. Throws when the packer fails.
    void Pack(const std::string& initUrl) const;

    engine::TempFolder folder;
};

}  // namespace e2e
