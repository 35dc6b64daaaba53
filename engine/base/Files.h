#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Bytes are held in std::string. Everything here may be called from any thread, and a failure is an Error
// that names the path.

namespace engine {

/// Takes the pieces of a stream of bytes in order.
using ByteSink = std::function<void(std::string_view piece)>;

/// Neither throws: what cannot be examined does not exist.
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
void ReadFileInPieces(const std::filesystem::path& path, const ByteSink& sink);

/// Writes straight to the path, whose folder must exist.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes the path with "_Temp" appended and renames that file onto the path, making missing folders.
/// Whatever goes wrong, the path holds either all the old bytes or all the new ones.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Moves a file over whatever file is at `to`, which is never lost when the move fails.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Does nothing when no file is there.
void DeleteFile(const std::filesystem::path& path);

/// Makes the folder and its missing parents. The empty path is the current folder.
void CreateFolder(const std::filesystem::path& path);

/// The files at any depth below a folder, relative to it and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Whether a name from a list, an archive or a peer stays inside the folder that it is appended to: it is not
/// empty or absolute, has no drive letter or zero byte, and no ".." climbs above its start. Both kinds of
/// slash count as separators.
bool IsSafeRelativePath(std::string_view path);

/// A file that is written piece by piece. Only `Close` tells that every byte has arrived.
class FileWriter {
public:
    /// Creates or truncates the file.
    explicit FileWriter(const std::filesystem::path& path);

    void Write(std::string_view bytes);

    /// Waits until the bytes so far would survive a power cut.
    void Sync();
    void Close();

private:
    std::FILE* Stream() const;

    std::filesystem::path path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

}  // namespace engine
