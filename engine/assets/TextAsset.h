#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace engine {

/// The bytes of a ".txt", ".json", ".lua", ".csv", ".xml" or ".bytes" file.
class TextAsset : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    explicit TextAsset(std::string bytes = {}) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }
    /// Without a byte-order mark.
    std::string Text() const;

private:
    std::string bytes;
};

}  // namespace engine
