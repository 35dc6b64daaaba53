/*
 * Serves pictures, videos and sounds from a folder, behind a pretended permission. Saving and
 * picking first settle the permission, do their file work at once, and hand the outcome to the
 * caller's answer through the frame loop. The return value tells only the state of the permission,
 * so success or failure has to be read from the answer.
 */
#include "standins/phone/FolderGallery.h"

#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/scene/FrameLoop.h"

namespace standin {

using namespace engine;

namespace {

bool IsOneOf(const std::filesystem::path& file, MediaType types) {
    static const std::map<std::string, MediaType> typeByExtension = {
        {".png", MediaType::Image}, {".jpg", MediaType::Image}, {".jpeg", MediaType::Image},
        {".mp4", MediaType::Video}, {".mov", MediaType::Video}, {".mp3", MediaType::Audio},
        {".ogg", MediaType::Audio}, {".wav", MediaType::Audio},
    };
    // Lower case makes "photo.JPG" an image as well. A file with an unknown extension matches no
    // type.
    const auto found = typeByExtension.find(ToLower(file.extension().string()));
    // The types are bits, so a request that combines images and videos accepts either.
    return found != typeByExtension.end() && (static_cast<int>(found->second) & static_cast<int>(types)) != 0;
}

/// Returns the path of the new file. As on a phone, a picture never replaces another.
std::string Store(const std::string& bytes, const std::string& album, const std::string& fileName) {
    // Keeps the album and the name from leading out of the gallery folder.
    if (!IsSafeRelativePath(album) || !IsSafeRelativePath(fileName)) {
        throw Error("\"{}/{}\" is no place in the gallery", album, fileName);
    }
    const auto wanted = std::filesystem::path(FolderGallery::Folder()) / album / fileName;
    std::filesystem::path path = wanted;
    for (int copy = 1; FileExists(path); ++copy) {
        // Each try starts from the wanted name. If "a.png" and "a (1).png" exist, the next is "a
        // (2).png", not "a (1) (2).png".
        path.replace_filename(
            fmt::format("{} ({}){}", wanted.stem().string(), copy, wanted.extension().string()));
    }
    ReplaceFile(path, bytes);
    return path;
}

}  // namespace

std::string FolderGallery::Folder() {
    return Application::PersistentDataPath() + "/Gallery";
}

std::vector<std::string> FolderGallery::Find(MediaType types) const {
    std::vector<std::string> paths;
    // The folder may not exist before the first picture is saved; that counts as an empty gallery.
    if (!FolderExists(Folder())) return paths;
    for (const std::string& file : ListFiles(Folder())) {
        if (IsOneOf(file, types)) paths.push_back(Folder() + "/" + file);
    }
    return paths;
}

GalleryPermission FolderGallery::CheckPermission(GalleryAccess, MediaType) const {
    return permission;
}

GalleryPermission FolderGallery::RequestPermission(GalleryAccess, MediaType) {
    // The user is asked once. A refusal stays until OpenSettings makes the question possible
    // again.
    if (permission == GalleryPermission::ShouldAsk) {
        permission = userAgrees ? GalleryPermission::Granted : GalleryPermission::Denied;
    }
    return permission;
}

void FolderGallery::OpenSettings() {
    permission = GalleryPermission::ShouldAsk;
}

GalleryPermission FolderGallery::SaveImage(const std::string& bytes, const std::string& album,
                                           const std::string& fileName, SaveAnswer answer) {
    std::string path;
    if (RequestPermission(GalleryAccess::Write, MediaType::Image) == GalleryPermission::Granted) {
        // The path is set only when Store succeeds, so an empty path stands for failure in the
        // answer below.
        Guarded([&] { path = Store(bytes, album, fileName); });
    }
    FrameLoop::Post([answer = std::move(answer), path] { answer(!path.empty(), path); });
    return permission;
}

GalleryPermission FolderGallery::Pick(const Choice& choice, PickAnswer answer) {
    // The permission comes first, so it is requested even while a picker is open. A second Pick
    // during that time answers with no paths, yet may return Granted.
    const bool opens =
        RequestPermission(GalleryAccess::Read, choice.types) == GalleryPermission::Granted && !isPickerOpen;
    std::vector<std::string> paths = opens ? Find(choice.types) : std::vector<std::string>();
    if (!choice.allowsSeveral && paths.size() > 1) paths.resize(1);
    if (opens) isPickerOpen = true;

    FrameLoop::Post([this, opens, answer = std::move(answer), paths] {
        // Cleared before the answer runs, so the answer can open the next picker.
        if (opens) isPickerOpen = false;
        answer(paths);
    });
    return permission;
}

}  // namespace standin
