#pragma once

#include <map>
#include <string>

namespace engine {

/// The bytes of a bundle of text assets, by name.
std::string TextBundle(const std::string& bundleName, const std::map<std::string, std::string>& texts);

/// Makes these texts the game's built-in resources.
void UseBuiltInTexts(const std::map<std::string, std::string>& texts);

}  // namespace engine
