#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/Error.h"
#include "engine/reflect/Convert.h"

namespace lumora {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey Key;
    TValue Value;
};

/// A dictionary that keeps the order of insertion. Its content is a plain list of pairs; the index of the
/// keys is built at the first lookup. As a described field it is stored as a JSON object, in its order.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    SerializableDictionary() = default;

    /// Takes a stored list. Of a key that it holds twice, the later pair is the one that is found.
    explicit SerializableDictionary(std::vector<Pair> pairs) : list(std::move(pairs)) {}

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const {
        if (!ContainsKey(key)) throw engine::Error("The given key is not present in the dictionary.");
        return list[Positions().at(key)].Value;
    }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
    }

    bool ContainsKey(const TKey& key) const { return Positions().contains(key); }
    int Count() const { return static_cast<int>(list.size()); }

    /// A known key keeps its place.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            list[Positions().at(key)].Value = std::move(value);
        } else {
            list.push_back({key, std::move(value)});
            Positions().emplace(list.back().Key, list.size() - 1);
        }
    }

    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key))
            throw engine::Error("An element with the same key already exists in the dictionary.");
        Set(key, std::move(value));
    }

    bool Remove(const TKey& key) {
        const auto entry = Positions().extract(key);
        if (!entry) return false;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry.mapped()));
        for (auto& [other, position] : Positions()) {
            if (position > entry.mapped()) --position;
        }
        return true;
    }

    void Clear() { *this = {}; }

    std::vector<TKey> Keys() const { return Column(&Pair::Key); }
    std::vector<TValue> Values() const { return Column(&Pair::Value); }

    void CopyTo(std::span<Pair> array, std::size_t start) const {
        if (start > array.size() || array.size() - start < list.size()) throw engine::Error("arrayIndex");
        std::ranges::copy(list, array.subspan(start).begin());
    }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    using Index = std::unordered_map<TKey, std::size_t>;

    Index& Positions() const {
        if (!keyPositions) {
            keyPositions.emplace();
            for (std::size_t position = 0; position < list.size(); ++position) {
                (*keyPositions)[list[position].Key] = position;
            }
        }
        return *keyPositions;
    }

    template <class T>
    std::vector<T> Column(T Pair::* member) const {
        std::vector<T> column;
        for (const Pair& pair : list) column.push_back(pair.*member);
        return column;
    }

    std::vector<Pair> list;
    mutable std::optional<Index> keyPositions;
};

}  // namespace lumora

template <class TKey, class TValue>
struct engine::Convert<lumora::SerializableDictionary<TKey, TValue>> {
    using Dictionary = lumora::SerializableDictionary<TKey, TValue>;

    static constexpr ValueShape shape{ValueShape::Map, false, nullptr, &Convert<TValue>::shape,
                                      &Convert<TKey>::shape};

    static Dictionary From(const Value& value) {
        const auto table = detail::ToTable(value);
        std::vector<typename Dictionary::Pair> pairs;
        for (const Value& item : table->items) {
            pairs.push_back({FromValue<TKey>(static_cast<int>(pairs.size()) + 1), FromValue<TValue>(item)});
        }
        for (const auto& [key, item] : table->entries)
            pairs.push_back({FromValue<TKey>(key), FromValue<TValue>(item)});
        return Dictionary(std::move(pairs));
    }

    static Value To(const Dictionary& dictionary) {
        ValueTable table;
        for (const auto& [key, item] : dictionary) table.entries.emplace_back(ToValue(key), ToValue(item));
        return table;
    }
};
