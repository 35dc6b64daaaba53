/*
 * Looks a font up by file name in the data folders that the environment names and then in the
 * standard ones; the first match wins, so a user's own copy comes before the system's.
 */
#include "engine/ui/text/SystemFonts.h"

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr const char* StandardDataFolders = "/usr/local/share:/usr/share";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, which getenv returns for an unset
    // variable.
    return value ? value : "";
}

}  // namespace

std::filesystem::path FindSystemFont(std::string_view fileName) {
    const std::string dataFolders =
        Join({Variable("HOME") + "/.local/share", Variable("XDG_DATA_DIRS"), StandardDataFolders}, ":");
    for (const std::filesystem::path dataFolder : Split(dataFolders, ':')) {
        const std::filesystem::path fonts = dataFolder / "fonts";
        // An empty entry would otherwise mean a "fonts" folder in the working directory.
        if (dataFolder.empty() || !FolderExists(fonts)) continue;
        for (const std::filesystem::path file : ListFiles(fonts)) {
            if (file.filename() == fileName) return fonts / file;
        }
    }
    throw Error("The font \"{}\" is not installed", fileName);
}

}  // namespace engine
