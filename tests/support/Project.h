#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A file or folder of the repository, such as "sample".
std::filesystem::path SourcePath(std::string_view relative);

/// A file or folder of the build that this test belongs to, such as "bin/lumora".
std::filesystem::path BuildPath(std::string_view relative);

}  // namespace engine
