/*
 * Reads, writes, moves, deletes and lists files, and turns system failures into an Error that
 * names the action and the path. Whole-file reads are built on reading in pieces, and writes go
 * through FileWriter. ReplaceFile writes a neighbouring temporary file and then renames it over
 * the target, so a failed write leaves the old content in place. MoveFile falls back on
 * ReplaceFile between file systems.
 */
#include "engine/base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t pieceSize = 64 * 1024;

// The default reason reads `errno` at the moment of the call, so nothing that may change it can
// come between the failure and this. Functions that report through an error code pass that
// instead.
[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Error("cannot {} {}: {}", action, path.string(), reason.message());
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> Open(const fs::path& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) Fail("open", path);
    return {file, std::fclose};
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string ReadFile(const fs::path& path) {
    std::string bytes;
    std::error_code error;
    // The size only saves reallocations. A failure here is ignored, because the read below reports
    // it.
    if (const auto size = fs::file_size(path, error); !error) bytes.reserve(size);
    ReadFileInPieces(path, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ReadFileInPieces(const fs::path& path, const ByteSink& sink) {
    // A device or a pipe might never end.
    if (std::error_code ignored; fs::is_other(path, ignored)) throw Error("{} is not a file", path.string());
    const auto file = Open(path, "rbe");
    const auto piece = std::make_unique_for_overwrite<char[]>(pieceSize);
    while (!std::feof(file.get())) {
        const std::size_t count = std::fread(piece.get(), 1, pieceSize, file.get());
        if (std::ferror(file.get())) Fail("read", path);
        // A file of exactly 64 KiB shows its end only on a second, empty read, which the sink does
        // not get.
        if (count > 0) sink({piece.get(), count});
    }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    FileWriter writer(path);
    writer.Write(bytes);
    writer.Close();
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + "_Temp";
    CreateFolder(path.parent_path());
    DeleteFile(temporary);
    try {
        FileWriter writer(temporary);
        writer.Write(bytes);
        // The content must reach the disk before the rename does, or a power cut could leave the
        // new name on an incomplete file. Closing before the move also brings out late write
        // errors while the old file still exists.
        writer.Sync();
        writer.Close();
        MoveFile(temporary, path);
    } catch (const Error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        // A rename cannot cross file systems, so the content is copied. The source goes last and
        // survives a failed copy.
        ReplaceFile(to, ReadFile(from));
        DeleteFile(from);
    } else if (error) {
        Fail(fmt::format("move {} to", from.string()), to, error);
    }
}

void DeleteFile(const fs::path& path) {
    // A missing file or a folder is left without an error, and so is a file that vanishes between
    // the check and the call.
    if (FileExists(path) && ::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const fs::path& path) {
    // The parent of a bare file name is empty, and there is nothing to create for it.
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                names.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    } catch (const fs::filesystem_error& failure) {
        Fail("list", folder, failure.code());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

bool IsSafeRelativePath(std::string_view path) {
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    if (path.empty() || hasDrive || path.find('\0') != path.npos) return false;
    // A backslash is a separator on some systems and a letter on others; the path must be safe on both.
    for (const fs::path& reading : {fs::path(path), fs::path(ReplaceAll(path, "\\", "/"))}) {
        // Normalising first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
        // refused. The reading with replaced backslashes catches the same climb written as
        // "a\..\..\b".
        if (reading.is_absolute() || *reading.lexically_normal().begin() == "..") return false;
    }
    return true;
}

FileWriter::FileWriter(const fs::path& path) : path(path), file(Open(path, "wbe")) {}

void FileWriter::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), Stream()) != bytes.size()) Fail("write", path);
}

void FileWriter::Sync() {
    if (std::fflush(Stream()) != 0 || ::fdatasync(::fileno(Stream())) != 0) Fail("write", path);
}

void FileWriter::Close() {
    // Releasing first keeps the destructor from closing the stream twice, and makes a second Close
    // do nothing. Buffered bytes may fail only here, and a writer destroyed without Close loses
    // that error.
    if (file && std::fclose(file.release()) != 0) Fail("write", path);
}

std::FILE* FileWriter::Stream() const {
    if (!file) throw Error("{} is already closed", path.string());
    return file.get();
}

}  // namespace engine
