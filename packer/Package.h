#pragma once

#include <filesystem>

#include "engine/device/Application.h"
#include "packer/Release.h"

namespace lumora {

/// The files of the package's read-only folder: those of `packageFolder` (a game's package/), the build
/// settings, the built-in resources, and the resource files that ship, under their stored names and with
/// their lists.
FileMap BuildPackage(const std::filesystem::path& packageFolder, const GameFile& game,
                     const GameSources& sources, const FileMap& resourceFiles, engine::Platform platform,
                     const Report& report);

/// Replaces the package: the whole file on Android, and elsewhere the read-only folder within it.
void WritePackage(const std::filesystem::path& package, FileMap files, engine::Platform platform);

}  // namespace lumora
