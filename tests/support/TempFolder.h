#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A fresh folder that is removed with everything in it when this object ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Absolute, without a trailing "/".
    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const;

    /// Makes the file and its folders, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

    /// Runs a shell command in the folder and returns its standard output. Throws when it fails.
    std::string Run(const std::string& command) const;

private:
    std::string path;
};

}  // namespace engine
