#pragma once

#include <string>
#include <string_view>

// DES in CBC mode with PKCS #7 padding. It keeps nothing secret any more; it is here for the peers that speak
// it. Key and initialisation vector are eight bytes each. Any other length, and a weak key, is an Error.

namespace engine {

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector);

/// Also throws when the bytes are not whole blocks or their padding is wrong, as it mostly is with a wrong
/// key.
std::string DesDecrypt(std::string_view encrypted, std::string_view key, std::string_view initVector);

}  // namespace engine
