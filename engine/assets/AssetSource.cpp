/*
 * Holds a source file during cooking and gives its cook access to the files around it. Relative
 * paths are first joined to the source's own folder by `PathBeside` and then to the root folder. A
 * source without a root folder finds no neighbours.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Files.h"

namespace engine {

// `name` is cut from the member `path`, so `path` must stay declared before it.
AssetSource::AssetSource(std::filesystem::path folder, std::string path, std::string bytes)
    : folder(std::move(folder)),
      path(std::move(path)),
      name(this->path.substr(0, this->path.size() - SourceExtension(this->path).size())),
      bytes(std::move(bytes)) {}

// Works on the text alone: beside "icons/Sword.png", "../Stone.png" gives "Stone.png".
std::string AssetSource::PathBeside(std::string_view relativePath) const {
    return (std::filesystem::path(path).parent_path() / relativePath).lexically_normal().generic_string();
}

std::optional<std::string> AssetSource::ReadBeside(std::string_view relativePath) const {
    const std::filesystem::path file = folder / PathBeside(relativePath);
    if (folder.empty() || !FileExists(file)) return std::nullopt;
    return ReadFile(file);
}

std::optional<std::string> AssetSource::TakeBeside(std::string_view relativePath) {
    // Noted before the read, so the path is listed even when the file is missing.
    takenPaths.push_back(PathBeside(relativePath));
    return ReadBeside(relativePath);
}

std::vector<std::string> AssetSource::ListBeside(std::string_view relativeFolder) const {
    const std::filesystem::path listed = folder / PathBeside(relativeFolder);
    if (folder.empty() || !FolderExists(listed)) return {};
    std::vector<std::string> files = ListFiles(listed);
    // Puts the folder back in front, so that each result is again relative to the source.
    for (std::string& file : files) file = (std::filesystem::path(relativeFolder) / file).generic_string();
    return files;
}

}  // namespace engine
