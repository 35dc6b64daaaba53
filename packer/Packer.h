#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/device/Application.h"

namespace lumora {

struct PackOptions {
    std::filesystem::path game;
    std::filesystem::path package;  ///< A ZIP file for Android, a folder elsewhere.
    std::filesystem::path content;  ///< The root of the content tree.
    engine::Platform platform = engine::Platform::Android;
    std::function<void(const std::string& line)> report;  ///< Gets progress and advice, a line at a time.
};

/// Turns a game folder (see docs/game-folder.md) into its package and its content tree. The same input gives
/// the same bytes. Every asset is loaded once as a check, so the caller registers the game's types and asset
/// kinds first, and holds no bundle open. Bad content is an error that names the file, and then nothing is
/// written.
void Pack(const PackOptions& options);

}  // namespace lumora
