/*
 * Turns the bytes of a .glb or .gltf file into the library's model, with the caller supplying the
 * contents of other files. Parse first reads the JSON itself to learn which buffers lie outside
 * the file, fetches them through `readBeside`, and then lets the library load them from that map.
 * Pictures in buffer views are copied last, when the buffers are loaded and their ranges can be
 * checked. ToJson stands apart and converts the library's values to the engine's JSON.
 */
#include "engine/pipeline/models/GltfFile.h"

#include <cstring>

#include "engine/pipeline/models/GltfAccessors.h"

namespace engine::gltf {
namespace {

constexpr std::string_view BinaryMagic = "glTF";
// A binary file opens with a header of 12 bytes, followed by the length and the type of the JSON
// chunk, 4 bytes each. So the text starts at 12 + 8 = 20.
constexpr size_t JsonLengthOffset = 12;
constexpr size_t JsonOffset = 20;

std::string_view JsonPart(std::string_view bytes) {
    if (!bytes.starts_with(BinaryMagic)) return bytes;
    if (bytes.size() < JsonOffset) throw Error("the file is cut short");
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + JsonLengthOffset, sizeof length);
    // A length that runs past the end is cut by substr to the bytes that are there.
    return bytes.substr(JsonOffset, length);
}

/// The library gives a picture in a buffer view a pointer that it has not checked, so those are read later.
bool KeepPicture(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // What remains here are pictures from data URIs, whose bytes are copied out of the library's
    // buffer. The result is true for skipped pictures as well, since false would make the whole
    // load fail.
    if (image->bufferView == Model::None && image->uri.empty()) image->image.assign(bytes, bytes + size);
    return true;
}

void ReadPicturesInBuffers(tinygltf::Model& file) {
    for (tinygltf::Image& image : file.images) {
        if (image.bufferView == Model::None) continue;
        const tinygltf::BufferView& view = At(file.bufferViews, image.bufferView, "buffer view");
        const std::span<const unsigned char> buffer = At(file.buffers, view.buffer, "buffer").data;
        // The first test keeps the subtraction from wrapping, and comparing without a sum avoids
        // an overflow. In a buffer of 100 bytes an offset of 90 leaves 10, so a length of 11 is
        // refused.
        if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
            throw Error("a picture reaches outside its buffer");
        }
        const auto bytes = buffer.subspan(view.byteOffset, view.byteLength);
        image.image.assign(bytes.begin(), bytes.end());
    }
}

/// Only the files that the model lists as buffers are read; pictures beside it are assets of their own.
struct BufferFiles {
    std::map<std::string, std::string> byPath;

    // The callbacks hold `this` as an untyped pointer, so the object must neither move nor die
    // before the loader is done.
    tinygltf::FsCallbacks Callbacks() {
        const auto exists = [](const std::string& path, void* self) {
            return static_cast<BufferFiles*>(self)->byPath.contains(path);
        };
        const auto expand = [](const std::string& path, void*) { return path; };
        const auto read = [](std::vector<unsigned char>* out, std::string*, const std::string& path,
                             void* self) {
            const std::string& bytes = static_cast<BufferFiles*>(self)->byPath.at(path);
            out->assign(bytes.begin(), bytes.end());
            return true;
        };
        return {exists, expand, read, nullptr, this};
    }
};

BufferFiles ReadBufferFiles(const Json& json, const ModelFileReader& readBeside) {
    BufferFiles files;
    for (const Json& buffer : json["buffers"].Items()) {
        const std::string uri = buffer["uri"].ToText();
        // A buffer without a URI has its data in the binary chunk, and a data URI carries its own,
        // so neither needs a file.
        if (uri.empty() || uri.starts_with("data:")) continue;
        std::optional<std::string> bytes = readBeside ? readBeside(uri) : std::nullopt;
        if (!bytes) throw Error("the buffer \"{}\" is missing", uri);
        files.byPath[uri] = std::move(*bytes);
    }
    return files;
}

}  // namespace

tinygltf::Model Parse(std::string_view bytes, const ModelFileReader& readBeside) {
    // Parsing it here first also refuses a nesting that would overflow the library's stack.
    BufferFiles bufferFiles = ReadBufferFiles(Json::Parse(JsonPart(bytes)), readBeside);
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(bufferFiles.Callbacks());
    loader.SetImageLoader(KeepPicture, nullptr);

    tinygltf::Model file;
    std::string error, warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool isRead = bytes.starts_with(BinaryMagic)
                            ? loader.LoadBinaryFromMemory(&file, &error, &warning, binary, size)
                            : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
    if (!isRead) throw Error("it is no valid glTF: {}", error.substr(0, error.find('\n')));
    ReadPicturesInBuffers(file);
    return file;
}

Json ToJson(const tinygltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    // Integers must be tested first, because IsNumber holds for them too and would turn them into
    // doubles.
    if (value.IsInt()) return value.GetNumberAsInt();
    if (value.IsNumber()) return value.GetNumberAsDouble();
    if (value.IsString()) return value.Get<std::string>();
    Json json = value.IsArray() ? Json::Array() : Json();
    // The length is 0 for anything but an array, and there are no keys for anything but an object,
    // so a null passes both loops untouched.
    for (size_t i = 0; i < value.ArrayLen(); ++i) json.Add(ToJson(value.Get(static_cast<int>(i))));
    for (const std::string& key : value.Keys()) json.Set(key, ToJson(value.Get(key)));
    return json;
}

}  // namespace engine::gltf
