#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace engine {

enum class GalleryAccess { Read = 0, Write = 1 };
enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };

/// Bits, which may be combined.
enum class MediaType { Image = 1, Video = 2, Audio = 4 };

/// The phone's photo gallery. An operation asks for the permission that it needs and returns the outcome of
/// that. It always answers, on the main thread and on a later frame.
class Gallery : public Service<Gallery> {
public:
    static constexpr const char* ServiceName = "gallery";

    struct Choice {
        MediaType types = MediaType::Image;
        std::string title;
        std::string mimeType;
        bool allowsSeveral = false;
    };

    using SaveAnswer = std::function<void(bool succeeded, std::string path)>;
    /// No paths when the user chose nothing.
    using PickAnswer = std::function<void(std::vector<std::string> paths)>;

    virtual ~Gallery() = default;

    virtual GalleryPermission CheckPermission(GalleryAccess access, MediaType types) const = 0;
    virtual GalleryPermission RequestPermission(GalleryAccess access, MediaType types) = 0;
    virtual void OpenSettings() = 0;

    /// `bytes` are those of a picture file.
    virtual GalleryPermission SaveImage(const std::string& bytes, const std::string& album,
                                        const std::string& fileName, SaveAnswer answer) = 0;
    virtual GalleryPermission Pick(const Choice& choice, PickAnswer answer) = 0;
    virtual bool IsPickerOpen() const = 0;
};

}  // namespace engine
