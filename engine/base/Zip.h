#pragma once

#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"

struct zip;
struct zip_source;

namespace engine {

/// Reads the entries of a ZIP archive in place. Any thread may use it; reads take turns. Every failure (no
/// archive, a missing or damaged entry, a wrong password) is an Error.
class ZipReader {
public:
    static ZipReader FromFile(const std::filesystem::path& path, const std::string& password = {});
    static ZipReader FromBytes(std::string bytes, const std::string& password = {});

    /// In the order of the archive. The name of a folder ends in "/".
    const std::vector<std::string>& Names() const;
    bool Contains(const std::string& name) const;
    std::string Read(const std::string& name) const;

    /// Unpacks everything below `folder`, calling `onEntry` after each entry. An entry whose name leads
    /// outside the folder is skipped, and a file that is there already is only ever replaced by a whole,
    /// sound entry.
    void ExtractTo(const std::filesystem::path& folder, bool overwrite,
                   const std::function<void()>& onEntry = {}) const;

private:
    struct Archive;

    explicit ZipReader(std::shared_ptr<Archive> archive);
    void ReadEntry(std::size_t index, const ByteSink& sink) const;
    void ExtractEntry(std::size_t index, const std::filesystem::path& folder, bool overwrite) const;

    std::shared_ptr<Archive> archive;
};

struct ZipEntryOptions {
    int level = 6;         ///< 0 stores the bytes as they are; 1 to 9 deflate them.
    std::time_t time = 0;  ///< 0 is a fixed date, so that the same entries give the same archive.
};

/// Makes a ZIP archive. Nothing reaches the path before `Finish`, which replaces the file in one step.
class ZipWriter {
public:
    explicit ZipWriter(const std::filesystem::path& path);

    void Add(const std::string& name, std::string bytes, const ZipEntryOptions& options = {});

    /// The file is streamed into the archive during `Finish`.
    void AddFile(const std::string& name, const std::filesystem::path& file,
                 const ZipEntryOptions& options = {});

    void Finish();

private:
    zip* Archive() const;
    void AddSource(const std::string& name, zip_source* source, const ZipEntryOptions& options);

    std::filesystem::path path;
    std::deque<std::string> contents;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace engine
