/*
 * Cooks and loads the toolkit's fonts, sprites and atlases. A font description becomes the bytes
 * of a system font. An atlas description and the folder of pictures beside it become one texture,
 * a sprite for each picture and the atlas that lists them. The two file records are registered
 * first, so that the cooks can read them.
 */
#include "engine/ui/UiAssetKinds.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/graphics/GraphicsAssets.h"
#include "engine/reflect/Storage.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/geometry/PictureSheet.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine {
namespace {

constexpr std::string_view PictureExtension = ".png";

struct FontFile {
    static void Describe(TypeBuilder<FontFile>& type) { type.Field("system", &FontFile::system, Stored); }

    std::string system;
};

struct AtlasFile {
    static void Describe(TypeBuilder<AtlasFile>& type) { type.Field("sprites", &AtlasFile::sprites, Stored); }

    /// The stored fields of the sprites that need more than their picture.
    std::map<std::string, Json> sprites;
};

// The font's bytes go into the asset, so the font has to be installed where the cooking is done,
// not where the asset is loaded.
void CookSystemFont(AssetSource& source) {
    const auto file = ReadRecord<FontFile>(Json::Parse(source.Bytes()));
    source.Add<Font>(source.Name(), ReadFile(FindSystemFont(file.system)));
}

/// The pictures in the folder that is named as the atlas is, by their names within it.
std::map<std::string, Picture> TakePictures(AssetSource& source) {
    const std::string folder = std::filesystem::path(source.Name()).filename().string();
    std::map<std::string, Picture> pictures;
    for (const std::string& path : source.ListBeside(folder)) {
        if (!path.ends_with(PictureExtension)) continue;
        // For the folder "icons" and the path "icons/star.png", this skips 6 characters and keeps
        // 14 - 5 - 1 - 4 = 4, which gives "star".
        const std::string name =
            path.substr(folder.size() + 1, path.size() - folder.size() - 1 - PictureExtension.size());
        try {
            // An error is thrown again with the path in front, since a decoder sees only bytes and
            // cannot tell which picture failed.
            pictures[name] = DecodePicture(source.TakeBeside(path).value());
        } catch (const Error& error) {
            throw Error("{}: {}", path, error.what());
        }
    }
    if (pictures.empty()) throw Error("there are no pictures in the folder \"{}\" beside it", folder);
    return pictures;
}

void CookAtlas(AssetSource& source) {
    auto file = ReadRecord<AtlasFile>(Json::Parse(source.Bytes()));
    const PictureSheet sheet = PackPictures(TakePictures(source));
    // An entry without a picture, such as a misspelt name, stops the cook instead of being dropped
    // silently.
    for (const auto& [name, fields] : file.sprites) {
        if (!sheet.places.contains(name)) throw Error("sprites.{}: there is no such picture", name);
    }

    Json spriteNames;
    for (const auto& [name, place] : sheet.places) {
        const std::string assetName = source.Name() + "/" + name;
        // Adds an empty entry for a picture that the file does not mention, so each packed picture
        // gets a sprite.
        Json& fields = file.sprites[name];
        fields.Set("texture", source.Name());
        fields.Set("rect", WriteRecord(place));
        // The atlas "ui/icons" names this sprite "ui/icons/star" but lists it under "star", the
        // part after the last slash that Sprite::BindTo looks up.
        source.Add<Sprite>(assetName, fields.Dump());
        spriteNames.Set(name, assetName);
    }
    // The texture and the atlas share one name and differ by type. The "texture" field of each
    // sprite above refers to this name.
    source.Add<Texture>(source.Name(), CookClampedTexture(sheet.picture));
    source.Add<SpriteAtlas>(source.Name(), Json::Object({{"sprites", spriteNames}}).Dump());
}

}  // namespace

void RegisterUiAssetKinds() {
    RegisterHiddenType<FontFile>("FontFile");
    RegisterHiddenType<AtlasFile>("AtlasFile");

    const AssetLoader loadFont = [](std::string bytes, const AssetResolver&) {
        return Create<Font>(std::move(bytes));
    };
    for (const char* extension : {".ttf", ".otf", ".ttc"}) RegisterAssetKind<Font>(extension, loadFont);
    RegisterAssetCook(".font.json", CookSystemFont);

    RegisterStoredAssetKind<Sprite>(".sprite.json");
    RegisterAssetCook(".atlas.json", CookAtlas);
    // An atlas gets a loader by type and no file extension, as it is made by CookAtlas.
    RegisterAssetLoader(TypeOf<SpriteAtlas>(), [](const std::string& json, const AssetResolver& resolver) {
        return LoadStoredAsset(TypeOf<SpriteAtlas>(), json, resolver);
    });
}

}  // namespace engine
