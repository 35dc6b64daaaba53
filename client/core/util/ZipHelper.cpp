/*
 * Writes and reads ZIP archives through the engine's ZipWriter and ZipReader. Packing opens a
 * writer on the target path, adds entries and ends with Finish; unpacking builds a reader from a
 * file or from bytes in memory and extracts it in the same statement.
 */
#include "client/core/util/ZipHelper.h"

#include "engine/base/Error.h"

namespace lumora {
namespace {

constexpr int singleFileLevel = 5;

}  // namespace

void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& filePathInZip,
                        const std::string& zipedFile, int compressionLevel) {
    // Tested before the writer is created, so a missing source is reported without starting an
    // archive.
    if (!engine::FileExists(fileToZip)) throw engine::Error("file not exist: {}", fileToZip);
    engine::ZipWriter archive(zipedFile);
    archive.AddFile(filePathInZip, fileToZip, {.level = compressionLevel, .time = std::time(nullptr)});
    archive.Finish();
}

void ZipHelper::ZipFile(const std::string& fileToZip, const std::string& zipedFile) {
    ZipFile(fileToZip, std::filesystem::path(fileToZip).filename().string(), zipedFile, singleFileLevel);
}

void ZipHelper::ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile) {
    engine::ZipWriter archive(zipedFile);
    ZipSetp(strDirectory, archive, "");
    archive.Finish();
}

void ZipHelper::ZipSetp(const std::string& strDirectory, engine::ZipWriter& archive,
                        const std::string& parentPath) {
    for (const std::string& name : engine::ListFiles(strDirectory)) {
        // The prefix is joined as plain text and has to bring its own slash: "data/" and "a.txt"
        // give the entry "data/a.txt".
        archive.AddFile(parentPath + name, std::filesystem::path(strDirectory) / name,
                        {.time = std::time(nullptr)});
    }
}

void ZipHelper::UnZip(const std::string& zipedFile, const std::string& strDirectory,
                      const std::string& password, bool overWrite) {
    engine::ZipReader::FromFile(zipedFile, password).ExtractTo(strDirectory, overWrite);
}

void ZipHelper::UnZipBytes(std::string zipedContent, const std::string& strDirectory,
                           const std::string& password, bool overWrite) {
    engine::ZipReader::FromBytes(std::move(zipedContent), password).ExtractTo(strDirectory, overWrite);
}

}  // namespace lumora
