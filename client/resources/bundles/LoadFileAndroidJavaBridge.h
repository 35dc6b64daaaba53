#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Whether a file is never recompressed: all but the ".ab" bundles outside "version/". The packaged reader
/// caches exactly these, and leaves the others to the recompression queue.
bool IsUnRecompressFile(std::string_view assetPath);

/// Reads files that the package stores with every byte raised by `GameSetting::EncryptOffset`.
class LoadFileAndroidJavaBridge {
public:
    /// The plain bytes of the file `name` in the package's read-only folder, cached as `assetName` by
    /// `WriteFile`. None when the package's Java loader gives no bytes.
    static std::optional<std::string> SyncLoadStreamingAssestFile(const std::string& name,
                                                                  const std::string& assetName);

    /// Lowers every byte by `offset`, modulo 256.
    static void DecryptBytes(std::string& datas, std::uint8_t offset);

    /// Keeps a copy in the download folder, unless the name is empty or is recompressed, or a file is there.
    static void WriteFile(const std::string& assetName, std::string_view contentBytes);
};

}  // namespace lumora
