#include "engine/net/WebForm.h"

#include "engine/base/Text.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
}

void WebForm::AddField(std::string name, std::int64_t value) {
    AddField(std::move(name), std::to_string(value));
}

std::string WebForm::Encode() const {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return encoded;
}

}  // namespace engine
