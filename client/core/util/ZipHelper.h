#pragma once

#include <string>

#include "engine/base/Zip.h"

namespace lumora {

/// Packs and unpacks ZIP archives. Every failure reaches the caller as an Error.
class ZipHelper {
public:
    /// An archive of one entry; `compressionLevel` is from 0 to 9.
    static void ZipFile(const std::string& fileToZip, const std::string& filePathInZip,
                        const std::string& zipedFile, int compressionLevel);

    /// The same, with the file's own name and level 5.
    static void ZipFile(const std::string& fileToZip, const std::string& zipedFile);

    /// An archive of the files below the folder. Empty folders leave no entry.
    static void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile);

    /// Adds the files below the folder to an open archive, with `parentPath` before their names.
    static void ZipSetp(const std::string& strDirectory, engine::ZipWriter& archive,
                        const std::string& parentPath);

    /// Unpacks into a folder, the current one when it is empty. An entry that would land outside it is
    /// skipped.
    static void UnZip(const std::string& zipedFile, const std::string& strDirectory,
                      const std::string& password, bool overWrite);
    static void UnZipBytes(std::string zipedContent, const std::string& strDirectory,
                           const std::string& password, bool overWrite);
};

}  // namespace lumora
