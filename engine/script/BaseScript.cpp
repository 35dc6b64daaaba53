/*
 * Finds the base script's text by file name among the scripts embedded in the program.
 */
#include "engine/script/BaseScript.h"

#include <algorithm>

#include "engine/base/EmbeddedFile.h"

namespace engine {

std::span<const EmbeddedFile> EmbeddedScripts();

std::string_view BaseScriptSource() {
    // The result is dereferenced at once, so an entry of this name has to be embedded.
    return std::ranges::find(EmbeddedScripts(), BaseScriptName, &EmbeddedFile::name)->content;
}

}  // namespace engine
