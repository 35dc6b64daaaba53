#pragma once

#include <span>
#include <string_view>

namespace engine {

/// A text file that the build compiled into the program (see `lumora_embed`).
struct EmbeddedFile {
    std::string_view name;  ///< The path below the embedded folder.
    std::string_view content;
};

}  // namespace engine
