/*
 * Gives scripts the device's gallery: permissions, saving pictures, picking media, and loading an
 * image file as a texture. Save and pick calls go to the Gallery service and return a permission
 * value at once, while the outcome arrives in the callback. Loading works on a file path alone:
 * the file is read, decoded, shrunk if needed and made into a texture. The asynchronous form does
 * all but the last step on a pool thread and returns through FrameLoop::Post.
 */
#include "client/platform/GalleryAgent.h"

#include <algorithm>

#include "client/platform/RaiseIfSet.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ThreadPool.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/MainThreadOwned.h"

namespace lumora {

using namespace engine;

namespace {

// Fits a callback for one path to Pick, which reports a list. The first path is passed on, and an
// empty list becomes nullopt, so the callback also hears of a pick that brought nothing.
GalleryPermission PickOne(const Gallery::Choice& choice, GalleryAgent::PathCallback callback) {
    return Gallery::Get().Pick(
        choice, [callback = std::move(callback)](const std::vector<std::string>& paths) {
            RaiseIfSet(callback, paths.empty() ? std::nullopt : std::optional(paths.front()));
        });
}

// Runs on a pool thread in the asynchronous load, so it deals only in plain pixels and leaves the
// texture to its callers. A `maxSize` of zero or less means no limit, and a small picture is never
// enlarged.
Picture ReadPicture(const std::string& path, int maxSize) {
    Picture picture = DecodePicture(ReadFile(path));
    const int longest = std::max(picture.width, picture.height);
    if (maxSize <= 0 || longest <= maxSize) return picture;
    // Scales both edges by the same ratio: 4000 by 3000 with a limit of 1024 gives 1024 by 768.
    // The lower bound of 1 keeps a very thin picture from losing an edge: 5000 by 2 with a limit
    // of 1000 would otherwise get a height of 0.
    const auto shrink = [&](int edge) { return std::max(edge * maxSize / longest, 1); };
    return Resized(picture, shrink(picture.width), shrink(picture.height));
}

// The state of one asynchronous load. The worker fills either `picture` or `failure` and only then
// posts Deliver, so the two threads do not use it at the same time.
struct ImageLoad {
    GalleryAgent::TextureCallback callback;
    bool generateMipmaps = false;
    std::optional<Picture> picture;
    std::string failure;

    // Reports either outcome: a failure is logged and the callback gets null. Without a callback
    // no texture is created.
    void Deliver() const {
        if (!picture) Log::Error(failure);
        if (callback) callback(picture ? Create<Texture>(*picture, generateMipmaps) : nullptr);
    }
};

}  // namespace

void GalleryAgent::Describe(TypeBuilder<GalleryAgent>& type) {
    using Text = const std::string&;
    using SaveText = Permission (*)(Text, Text, Text, SaveCallback);
    using SaveTexture = Permission (*)(Texture&, Text, Text, SaveCallback);

    type.StaticMethod("CheckPermission", &CheckPermission)
        .StaticMethod("RequestPermission", &RequestPermission)
        .StaticMethod("OpenSettings", &OpenSettings)
        .StaticMethod("SaveImageToGallery", static_cast<SaveText>(&SaveImageToGallery), {nullptr})
        .StaticMethod("SaveImageToGallery", static_cast<SaveTexture>(&SaveImageToGallery), {nullptr})
        .StaticMethod("GetImageFromGallery", &GetImageFromGallery, {"", "image/*"})
        .StaticMethod("GetVideoFromGallery", &GetVideoFromGallery, {"", "video/*"})
        .StaticMethod("GetAudioFromGallery", &GetAudioFromGallery, {"", "audio/*"})
        .StaticMethod("GetMixedMediaFromGallery", &GetMixedMediaFromGallery, {""})
        .StaticMethod("GetImagesFromGallery", &GetImagesFromGallery, {"", "image/*"})
        .StaticMethod("IsMediaPickerBusy", &IsMediaPickerBusy)
        .StaticMethod("LoadImageAtPath", &LoadImageAtPath, {-1, true, true, false})
        .StaticMethod("LoadImageAtPathAsync", &LoadImageAtPathAsync, {-1, true, true, false, nullptr});
}

GalleryPermission GalleryAgent::CheckPermission(GalleryAccess access, MediaType types) {
    return Gallery::Get().CheckPermission(access, types);
}

GalleryPermission GalleryAgent::RequestPermission(GalleryAccess access, MediaType types) {
    return Gallery::Get().RequestPermission(access, types);
}

void GalleryAgent::OpenSettings() {
    Gallery::Get().OpenSettings();
}

GalleryPermission GalleryAgent::SaveImageToGallery(const std::string& image, const std::string& album,
                                                   const std::string& fileName, SaveCallback callback) {
    // The text may be a path or the bytes of an image. A file path cannot contain a zero byte,
    // whereas PNG data has some right after its signature, so the texture overload below always
    // lands on the side of bytes.
    const bool isPath = image.find('\0') == std::string::npos;
    return Gallery::Get().SaveImage(
        isPath ? ReadFile(image) : image, album, fileName,
        [callback = std::move(callback)](bool succeeded, const std::string& path) {
            RaiseIfSet(callback, succeeded, path);
        });
}

GalleryPermission GalleryAgent::SaveImageToGallery(Texture& image, const std::string& album,
                                                   const std::string& fileName, SaveCallback callback) {
    return SaveImageToGallery(EncodePng(image.ReadPixels()), album, fileName, std::move(callback));
}

GalleryPermission GalleryAgent::GetImageFromGallery(PathCallback callback, const std::string& title,
                                                    const std::string& mime) {
    return PickOne({MediaType::Image, title, mime}, std::move(callback));
}

GalleryPermission GalleryAgent::GetVideoFromGallery(PathCallback callback, const std::string& title,
                                                    const std::string& mime) {
    return PickOne({MediaType::Video, title, mime}, std::move(callback));
}

GalleryPermission GalleryAgent::GetAudioFromGallery(PathCallback callback, const std::string& title,
                                                    const std::string& mime) {
    return PickOne({MediaType::Audio, title, mime}, std::move(callback));
}

GalleryPermission GalleryAgent::GetMixedMediaFromGallery(PathCallback callback, MediaType types,
                                                         const std::string& title) {
    // The MIME type is left open because `types` already says which kinds are wanted.
    return PickOne({types, title, "*/*"}, std::move(callback));
}

GalleryPermission GalleryAgent::GetImagesFromGallery(PathsCallback callback, const std::string& title,
                                                     const std::string& mime) {
    return Gallery::Get().Pick(
        {.types = MediaType::Image, .title = title, .mimeType = mime, .allowsSeveral = true},
        [callback = std::move(callback)](const std::vector<std::string>& paths) {
            // The list is passed on as it is, so a pick that brought nothing arrives as an empty
            // list, not as nullopt.
            RaiseIfSet(callback, paths);
        });
}

bool GalleryAgent::IsMediaPickerBusy() {
    return Gallery::Get().IsPickerOpen();
}

// Reads and decodes on the calling thread, and a file that cannot be read or decoded throws to the
// caller. The asynchronous form logs the failure and hands over null.
Ref<Texture> GalleryAgent::LoadImageAtPath(const std::string& path, int maxSize, bool /*markNonReadable*/,
                                           bool generateMipmaps, bool /*linearColorSpace*/) {
    return Create<Texture>(ReadPicture(path, maxSize), generateMipmaps);
}

void GalleryAgent::LoadImageAtPathAsync(const std::string& path, int maxSize, bool /*markNonReadable*/,
                                        bool generateMipmaps, bool /*linearColorSpace*/,
                                        TextureCallback callback) {
    const auto load = MakeMainThreadOwned<ImageLoad>(std::move(callback), generateMipmaps);
    // The path is captured by value, because the caller's string may be gone before the worker
    // runs.
    ThreadPool::Shared().Run([path, maxSize, load](const std::stop_token&) {
        try {
            load->picture = ReadPicture(path, maxSize);
        } catch (const std::exception& failure) {
            // Keeps the exception inside the task and saves its text for Deliver to log on the
            // main thread.
            load->failure = failure.what();
        }
        // Stands after the try block, so it is reached on success and on failure alike.
        FrameLoop::Post([load] { load->Deliver(); });
    });
}

}  // namespace lumora
