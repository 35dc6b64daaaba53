#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The installed font file of that name, such as "wqy-microhei.ttc", from the "fonts" folders of the user's
/// and the system's data folders. Throws when there is none.
std::filesystem::path FindSystemFont(std::string_view fileName);

}  // namespace engine
