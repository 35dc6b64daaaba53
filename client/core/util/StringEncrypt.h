#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Object.h"

namespace lumora {

/// The names under which bundles are stored in the package, and the Base64 and DES forms of texts. The packer
/// names bundles with the same functions. Main thread only.
class StringEncrypt {
public:
    static void Describe(engine::TypeBuilder<StringEncrypt>& type);

    /// The built-in resource with the name map: a JSON array of {"fileName", "realName"}. It is read once.
    static inline std::string fileNameToRandomWordFile = "fileNameToConfuseFile";

    /// The stored name of a bundle: the substituted word and ".assetbundle", or what `EncryptRandomWord`
    /// gives when the settings ask for the name map. An empty key leaves the word as it is. An empty word is
    /// logged and gives none; a key that is not letters and digits is an Error.
    static std::optional<std::string> Encrypt(const std::string& word, const std::string& key);

    /// The substituted word and `extensionEx`, never the name map.
    static std::optional<std::string> Encrypt(const std::string& word, const std::string& key,
                                              const std::string& extensionEx);

    /// The name that the map holds for the word, or else the word and ".assetbundle".
    static std::optional<std::string> EncryptRandomWord(const std::string& word, const std::string& key);

    /// Loads the name map. Throws, and changes nothing, when the resource is missing or malformed.
    static void ReadObconfuseFile();

    /// Undoes the substitution and leaves any extension. Throws for an empty word or key.
    static std::string Decode(const std::string& word, const std::string& key);

    /// The stored name, behind the folders of `assetName` when the settings keep those.
    static std::string GetAssetNameByObfucation(const std::string& assetName,
                                                const std::string& md5ObfucationPath);

    /// `code_type` names the text's encoding, UTF-8 when it is empty. With an unknown one, `info` comes back
    /// unchanged. Decoding throws when `info` is not Base64.
    static std::string Base64Encode(const std::string& info, const std::string& code_type);
    static std::string Base64Decode(const std::string& info, const std::string& code_type);

    /// DES as Base64, under a key of eight characters that is also the initialisation vector. An empty text
    /// or key gives none; every other failure is an Error.
    static std::optional<std::string> EncryptStr(const std::string& text, const std::string& key);
    static std::optional<std::string> DecryptStr(const std::string& text, const std::string& key);

    /// The hook through which the updater passes the names of its lists. It changes nothing.
    static std::string GetTransferAssetName(const std::string& assetName) { return assetName; }
};

}  // namespace lumora
