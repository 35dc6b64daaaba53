#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct md5_ctx;

namespace engine {

/// The MD5 of bytes that arrive piece by piece.
class Md5 {
public:
    Md5();
    ~Md5();

    void Add(std::string_view bytes);

    /// 32 lowercase hexadecimal digits for the bytes so far.
    std::string Hex() const;

private:
    std::unique_ptr<md5_ctx> context;
};

std::string Md5Hex(std::string_view bytes);

/// Throws when the file cannot be read.
std::string Md5HexOfFile(const std::filesystem::path& path);

}  // namespace engine
