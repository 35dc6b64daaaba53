/*
 * Owns one uniquely named folder on disk: the constructor makes it, the other methods resolve
 * names against it or run commands in it, and the destructor deletes it.
 */
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace engine {

TempFolder::TempFolder() : path((std::filesystem::temp_directory_path() / "lumora-XXXXXX").string()) {
    // mkdtemp overwrites the six X's in place, so `path` names the real folder only after this
    // call.
    if (!::mkdtemp(path.data())) throw Error("cannot make {}", path);
}

TempFolder::~TempFolder() {
    // A failed removal is ignored, because an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const {
    return fmt::format("{}/{}", path, name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    CreateFolder(file.parent_path());
    WriteFile(file, bytes);
    return file.string();
}

std::string TempFolder::Read(std::string_view name) const {
    return ReadFile(*this / name);
}

bool TempFolder::Has(std::string_view name) const {
    return std::filesystem::exists(*this / name);
}

std::string TempFolder::Run(const std::string& command) const {
    std::FILE* pipe = ::popen(fmt::format("cd '{}' && {}", path, command).c_str(), "r");
    if (!pipe) throw Error("cannot run {}", command);
    std::string output;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    // The pipe is read to its end first; pclose then waits for the command and returns its status.
    // The error text holds standard output only, as popen does not capture standard error.
    if (::pclose(pipe) != 0) throw Error("{} failed: {}", command, output);
    return output;
}

}  // namespace engine
