/*
 * Resolves a relative path against the source folder or the build folder, each given at compile
 * time by a macro.
 */
#include "tests/support/Project.h"

namespace engine {

std::filesystem::path SourcePath(std::string_view relative) {
    return std::filesystem::path(LUMORA_SOURCE_DIR) / relative;
}

std::filesystem::path BuildPath(std::string_view relative) {
    return std::filesystem::path(LUMORA_BINARY_DIR) / relative;
}

}  // namespace engine
