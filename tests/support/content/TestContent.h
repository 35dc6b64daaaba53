#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// A game folder whose assets a test loads without packing it. Register the types that the content needs
/// first; files of kinds that the test has not registered are left out.
///
///     TestContent content;
///     content.Write("bundles/props.ab/Lamp.template.json", R"({"name": "Lamp"})");
///     auto lamp = content.Load<Template>("props.ab", "Lamp")->Instantiate();
class TestContent {
public:
    /// An empty temporary game folder.
    TestContent();
    /// A folder that exists, such as `SourcePath("sample")`. Its layers and built-in resources are in use at
    /// once.
    explicit TestContent(std::filesystem::path gameFolder);

    const std::filesystem::path& Folder() const { return folder; }

    /// Writes a file of the temporary folder. One below "builtin/" is a built-in resource at once.
    void Write(const std::string& path, std::string_view bytes);

    /// Cooks the folder bundles/NAME and opens it, with the bundles that it refers to, unless it is open.
    Ref<Bundle> Open(const std::string& bundleName) const;

    /// Throws when the asset is missing or bad.
    template <class T>
    Ref<T> Load(const std::string& bundleName, const std::string& assetName) const {
        return Require(bundleName, assetName, TypeOf<T>()).template As<T>();
    }

private:
    Ref<Object> Require(const std::string& bundleName, const std::string& assetName, const Type& type) const;
    void UseBuiltIns() const;

    TempFolder temporary;
    std::filesystem::path folder;
};

}  // namespace engine
