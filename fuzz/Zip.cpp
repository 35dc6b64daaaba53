// An archive from outside. Reading may fail, but only with an Error, and no name that passes as safe may
// leave its folder.

#include "engine/base/Zip.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace {

void CheckStaysInside(const std::string& name) {
    const std::string target = (std::filesystem::path("/target") / name).lexically_normal().string() + "/";
    if (engine::IsSafeRelativePath(name) && !target.starts_with("/target/")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto archive =
            engine::ZipReader::FromBytes({reinterpret_cast<const char*>(data), size}, "secret");
        for (const std::string& name : archive.Names()) CheckStaysInside(name);
        for (const std::string& name : archive.Names()) archive.Read(name);
    } catch (const engine::Error&) {
        return 0;
    }
    return 0;
}
