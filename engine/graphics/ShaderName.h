#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine {

/// The name of a shader property, keyword or pass tag, reduced to a number. Making one from text is a hash
/// look-up that allocates only the first time the text is seen; code that runs for every draw keeps the
/// result.
class ShaderName {
public:
    /// The empty name.
    constexpr ShaderName() = default;
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const;
    /// Small, dense and the same for equal texts throughout a run; 0 for the empty name.
    int Id() const { return id; }

    explicit operator bool() const { return id != 0; }
    friend auto operator<=>(const ShaderName&, const ShaderName&) = default;

private:
    int id = 0;
};

}  // namespace engine
