/*
 * Interns texts: equal texts get the same number, which is also the index of the text in the
 * table. One mutex guards both directions of the look-up, and entries are not removed.
 */
#include "engine/graphics/ShaderName.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
    std::mutex mutex;
    std::deque<std::string> texts{""};  // A deque, because the keys of `ids` point into it.
    std::unordered_map<std::string_view, int> ids{{"", 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

ShaderName::ShaderName(std::string_view text) {
    NameTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (const auto known = table.ids.find(text); known != table.ids.end()) {
        id = known->second;
        return;
    }
    // Taken before the text is appended, so it is the index the text will get: the first new one
    // becomes 1, after the empty name at 0.
    id = static_cast<int>(table.texts.size());
    table.ids.emplace(table.texts.emplace_back(text), id);
}

const std::string& ShaderName::Text() const {
    NameTable& table = Table();
    const std::lock_guard lock(table.mutex);
    // The reference stays good after the lock is released, since appending to a deque does not
    // move its elements.
    return table.texts[id];
}

}  // namespace engine
