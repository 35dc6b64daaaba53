#pragma once

#include <string>
#include <vector>

#include "engine/services/Gallery.h"

namespace standin {

/// A gallery that is the folder "Gallery" in the data folder, with a folder for each album. Its user picks
/// the first file of the kind asked for, or all of them when several are allowed.
class FolderGallery : public engine::Gallery {
public:
    /// How the user answers when asked for the permission.
    bool userAgrees = true;

    static std::string Folder();
    /// The paths of the files of those kinds, sorted.
    std::vector<std::string> Find(engine::MediaType types) const;

    engine::GalleryPermission CheckPermission(engine::GalleryAccess access,
                                              engine::MediaType types) const override;
    engine::GalleryPermission RequestPermission(engine::GalleryAccess access,
                                                engine::MediaType types) override;
    void OpenSettings() override;
    engine::GalleryPermission SaveImage(const std::string& bytes, const std::string& album,
                                        const std::string& fileName, SaveAnswer answer) override;
    engine::GalleryPermission Pick(const Choice& choice, PickAnswer answer) override;
    bool IsPickerOpen() const override { return isPickerOpen; }

private:
    engine::GalleryPermission permission = engine::GalleryPermission::ShouldAsk;
    bool isPickerOpen = false;
};

}  // namespace standin
