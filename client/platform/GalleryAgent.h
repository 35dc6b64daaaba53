#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/services/Gallery.h"

namespace lumora {

/// The phone's photo gallery, for the scripts. An operation that starts a request returns the state of the
/// permission that it needs, and calls back on a later frame. Any callback may be empty. Main thread only.
class GalleryAgent {
public:
    using Permission = engine::GalleryPermission;
    using SaveCallback = engine::Gallery::SaveAnswer;
    /// Gets no path when nothing was chosen.
    using PathCallback = std::function<void(std::optional<std::string> path)>;
    using PathsCallback = engine::Gallery::PickAnswer;
    using TextureCallback = std::function<void(engine::Ref<engine::Texture>)>;

    static void Describe(engine::TypeBuilder<GalleryAgent>& type);

    static Permission CheckPermission(engine::GalleryAccess access, engine::MediaType types);
    static Permission RequestPermission(engine::GalleryAccess access, engine::MediaType types);
    static void OpenSettings();

    /// `image` is the bytes of a picture file or the path of one. To a script both are strings, so they are
    /// told apart by the zero bytes that every picture has and no path can.
    static Permission SaveImageToGallery(const std::string& image, const std::string& album,
                                         const std::string& fileName, SaveCallback callback);
    /// Saves as PNG.
    static Permission SaveImageToGallery(engine::Texture& image, const std::string& album,
                                         const std::string& fileName, SaveCallback callback);

    static Permission GetImageFromGallery(PathCallback callback, const std::string& title,
                                          const std::string& mime);
    static Permission GetVideoFromGallery(PathCallback callback, const std::string& title,
                                          const std::string& mime);
    static Permission GetAudioFromGallery(PathCallback callback, const std::string& title,
                                          const std::string& mime);
    static Permission GetMixedMediaFromGallery(PathCallback callback, engine::MediaType types,
                                               const std::string& title);
    static Permission GetImagesFromGallery(PathsCallback callback, const std::string& title,
                                           const std::string& mime);
    static bool IsMediaPickerBusy();

    /// A positive `maxSize` shrinks the picture until neither edge is longer. The engine's textures are
    /// always readable and have one colour space, so those two flags change nothing. Throws for a file that
    /// is no picture.
    static engine::Ref<engine::Texture> LoadImageAtPath(const std::string& path, int maxSize,
                                                        bool markNonReadable, bool generateMipmaps,
                                                        bool linearColorSpace);
    /// Decodes in the background. A failure is logged, and the callback gets no texture.
    static void LoadImageAtPathAsync(const std::string& path, int maxSize, bool markNonReadable,
                                     bool generateMipmaps, bool linearColorSpace, TextureCallback callback);
};

}  // namespace lumora
