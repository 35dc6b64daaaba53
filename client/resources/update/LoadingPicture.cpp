#include "client/resources/update/LoadingPicture.h"

#include "client/core/settings/GameSetting.h"
#include "engine/assets/UnusedAssets.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"

namespace lumora {

using namespace engine;

namespace {

constexpr size_t TrailerSize = 4;

int BigEndian16(std::string_view bytes) {
    return static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
}

std::string PictureLocation() {
    const std::string file = Application::PackageFolder() + "/loading.png";
    switch (Application::CurrentPlatform()) {
        case Platform::Android: return file;
        case Platform::Ios: return "file://" + file;
        default: return "file:///" + file;
    }
}

}  // namespace

Ref<Texture> ReadLoadingPicture(std::string_view bytes, Platform platform) {
    if (bytes.size() < TrailerSize) throw Error("it is too short to hold its size");
    const std::string_view pixels = bytes.substr(0, bytes.size() - TrailerSize);
    const std::string_view trailer = bytes.substr(pixels.size());
    const TextureFormat format =
        platform == Platform::Windows ? TextureFormat::Rgba8 : TextureFormat::Astc6x6;

    auto texture = std::make_unique<Texture>(BigEndian16(trailer), BigEndian16(trailer.substr(2)), format);
    texture->SetRawData(pixels);
    texture->wrap = TextureWrap::Clamp;
    const Ref<Texture> made = Adopt(std::move(texture));
    // Every update screen makes its own, so each restart would leave one more behind: like a loaded asset, it
    // goes with the sweep of unused assets once nothing shows or keeps it.
    NoteLoadedAsset(made.Id(), {}, true);
    return made;
}

Routine ShowLoadingPicture(Ref<RawImage> image) {
    const auto request = WebRequest::Get(PictureLocation());
    co_await request->Send();
    try {
        if (!request->Succeeded()) throw Error(request->ErrorText());
        const Ref<Texture> texture = ReadLoadingPicture(request->Bytes(), Application::CurrentPlatform());
        image->SetTexture(texture);
        image->SetColor(Color::White());
        GameSetting::loadingTexture = texture;
    } catch (const Error& error) {
        Log::Error("{}: {}", request->Url(), error.what());
    }
}

}  // namespace lumora
