#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The fields of a URL-encoded form, in the order in which they are sent. A name may occur more than once.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    void AddField(std::string name, std::int64_t value);

    const std::vector<Field>& Fields() const { return fields; }
    std::string Encode() const;

private:
    std::vector<Field> fields;
};

}  // namespace engine
