/*
 * Teaches the asset system to cook picture and shader files into stored bytes and to load those,
 * and materials, as assets. A cooked texture is one line of JSON settings followed by its pixels;
 * CookTexture and CookClampedTexture write that layout and LoadTexture splits it, so the three
 * must change together. Shaders are stored with their includes already inlined. Materials are read
 * from JSON, and the shaders and textures that they name come through the resolver.
 */
#include "engine/graphics/GraphicsAssets.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/graphics/ComputeShader.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/graphics/ShaderSource.h"
#include "engine/reflect/Storage.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/HeldAssets.h"

namespace engine {
namespace {

/// What "Name.png.json" may say. A cooked texture is a line with these settings, followed by the picture's
/// file or, when compressed, by its blocks.
struct TextureSettings {
    static void Describe(TypeBuilder<TextureSettings>& type) {
        // These names are the keys in the settings file and in the cooked line, so a renamed one
        // no longer matches what is already stored.
        type.Field("filter", &TextureSettings::filter, Stored)
            .Field("wrap", &TextureSettings::wrap, Stored)
            .Field("mipmaps", &TextureSettings::mipmaps, Stored)
            .Field("compress", &TextureSettings::compress, Stored)
            .Field("width", &TextureSettings::width, Stored)
            .Field("height", &TextureSettings::height, Stored);
    }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = false;
    bool compress = false;
    int width = 0;  ///< The size is filled in by the cook.
    int height = 0;
};

// The JSON of a material as it stands in the file, before LoadMaterial looks up names and parses
// the state.
struct MaterialFile {
    static void Describe(TypeBuilder<MaterialFile>& type) {
        type.Field("shader", &MaterialFile::shader, Stored)
            .Field("queue", &MaterialFile::queue, Stored)
            .Field("keywords", &MaterialFile::keywords, Stored)
            .Field("instancing", &MaterialFile::instancing, Stored)
            .Field("state", &MaterialFile::state, Stored)
            .Field("properties", &MaterialFile::properties, Stored);
    }

    std::string shader;
    // A file that gives no queue keeps -1, which Material takes to mean the shader's own.
    int queue = -1;
    std::vector<std::string> keywords;
    bool instancing = false;
    std::map<std::string, std::string> state;
    std::map<std::string, Json> properties;
};

void CookTexture(AssetSource& source) {
    // The settings file adds to the full file name, extension included: "wood.png" looks for
    // "wood.png.json". If there is none, an empty record is read instead.
    const std::string settingsFile = std::filesystem::path(source.Path()).filename().string() + ".json";
    auto settings = ReadRecord<TextureSettings>(Json::Parse(source.TakeBeside(settingsFile).value_or("{}")));
    if (settings.compress && settings.mipmaps) throw Error("mipmaps: a compressed picture cannot have them");
    const Picture picture = DecodePicture(source.Bytes());
    // The true size replaces whatever the settings file says.
    settings.width = picture.width;
    settings.height = picture.height;
    // The line break ends the settings, so their JSON must stay on one line. An uncompressed
    // picture is stored as its original file bytes.
    source.Add<Texture>(source.Name(), WriteRecord(settings).Dump() + '\n' +
                                           (settings.compress ? EncodeAstc(picture) : source.Bytes()));
}

Ref<Asset> LoadTexture(std::string_view bytes, const AssetResolver&) {
    // Only the first line break counts, as the pixels after it may contain the same byte.
    const std::size_t lineEnd = bytes.find('\n');
    const auto settings = ReadRecord<TextureSettings>(Json::Parse(bytes.substr(0, lineEnd)));
    const std::string_view pixels = bytes.substr(lineEnd + 1);

    std::unique_ptr<Texture> texture;
    if (settings.compress) {
        // The compressed blocks do not tell their size, so it comes from the settings. A picture
        // file brings its own, and the stored size goes unused there.
        texture = std::make_unique<Texture>(settings.width, settings.height, TextureFormat::Astc6x6);
        texture->SetRawData(pixels);
    } else {
        texture = std::make_unique<Texture>(DecodePicture(pixels), settings.mipmaps);
    }
    texture->filter = settings.filter;
    texture->wrap = settings.wrap;
    return Adopt(std::move(texture));
}

// Registers the cook and the loader of one kind of shader, which differ only in the asset type and
// the extension.
template <class T>
void RegisterShaderKind(std::string_view extension) {
    RegisterAssetCook(extension, [](AssetSource& source) {
        const auto read = [&](const std::string& path) {
            std::optional<std::string> text = source.TakeBeside(path);
            // A missing include stops the cook here, with the path in the message.
            if (!text) throw Error("#include: there is no file {}", path);
            return std::move(*text);
        };
        source.Add<T>(source.Name(), InlineShaderIncludes(source.Bytes(), read));
    });
    // The includes are gone by now, so the text is all that the loader needs.
    RegisterAssetLoader(TypeOf<T>(),
                        [](std::string_view text, const AssetResolver&) { return Create<T>(text); });
}

template <class T>
Ref<T> Resolve(const std::string& name, const AssetResolver& resolver) {
    const Ref<T> asset = resolver(name, TypeOf<T>()).template As<T>();
    // A material that names an asset it cannot get fails to load instead of drawing without it.
    if (!asset) throw Error("there is no {} '{}'", TypeOf<T>().name, name);
    return asset;
}

// The form of the JSON value decides the type. [1, 0.5] sets a list of floats, 0.3 a single float,
// "#ff8800" a color, and other text names a texture. A texture whose name starts with '#'
// therefore cannot be given here.
void ReadProperty(Material& material, ShaderName name, const Json& value, const AssetResolver& resolver) {
    if (value.IsArray()) {
        std::vector<float> numbers;
        for (const Json& item : value.Items()) numbers.push_back(static_cast<float>(item.AsNumber()));
        material.properties.SetFloats(name, numbers);
    } else if (!value.IsText()) {
        material.SetFloat(name, static_cast<float>(value.AsNumber()));
    } else if (value.AsText().starts_with('#')) {
        material.SetColor(name, ReadRecord<Color>(value));
    } else {
        material.SetTexture(name, Resolve<Texture>(value.AsText(), resolver));
    }
}

// Puts the field's name in front of the message of an Error. An unknown setting "glow" is reported
// as "state.glow: there is no such setting". Exceptions of other types pass through unchanged.
template <class Read>
void InField(const std::string& field, Read read) {
    try {
        read();
    } catch (const Error& error) {
        throw Error("{}: {}", field, error.what());
    }
}

Ref<Asset> LoadMaterial(std::string_view text, const AssetResolver& resolver) {
    const auto file = ReadRecord<MaterialFile>(Json::Parse(text));
    // The pointer owns the material until Adopt, so a field that throws does not leak it.
    auto material = std::make_unique<Material>();
    material->SetQueue(file.queue);
    material->instancing = file.instancing;
    for (const std::string& keyword : file.keywords) material->SetKeyword(keyword, true);

    InField("shader", [&] {
        // Built-in names win, so a shader file with the same name as a built-in one is not
        // reached.
        material->shader = Shader::IsBuiltIn(file.shader) ? Shader::Find(file.shader)
                                                          : Resolve<Shader>(file.shader, resolver);
    });
    for (const auto& [setting, words] : file.state) {
        InField("state." + setting, [&] {
            if (!material->state.Parse(setting, words)) throw Error("there is no such setting");
        });
    }
    for (const auto& [name, value] : file.properties) {
        InField("properties." + name, [&] { ReadProperty(*material, name, value, resolver); });
    }
    return Adopt(std::move(material));
}

// Adds the textures set as shader globals to the list of held assets. It only appends, and a
// texture set under two names is listed twice.
void ListGlobalTextures(std::vector<ObjectId>* held) {
    for (const auto& [name, texture] : ShaderGlobals::Properties().Textures()) held->push_back(texture.Id());
}

}  // namespace

std::string CookClampedTexture(const Picture& picture) {
    // Mipmaps and compression keep their default of off, which is why a PNG has to follow the
    // line.
    const TextureSettings settings{
        .wrap = TextureWrap::Clamp, .width = picture.width, .height = picture.height};
    return WriteRecord(settings).Dump() + '\n' + EncodePng(picture);
}

void RegisterGraphicsAssetKinds() {
    RegisterHiddenType<TextureSettings>("TextureSettings");
    RegisterHiddenType<MaterialFile>("MaterialFile");

    RegisterAssetCook(".png", CookTexture);
    RegisterAssetLoader(TypeOf<Texture>(), LoadTexture);
    RegisterShaderKind<Shader>(".shader");
    RegisterShaderKind<ComputeShader>(".compute");
    // Materials get no cook here: LoadMaterial parses the JSON itself.
    RegisterAssetKind<Material>(".material.json", LoadMaterial);

    ListingHeldAssets().Connect(ListGlobalTextures);
}

}  // namespace engine
