/*
 * Converts between Lua values and packed bytes as a format text directs. `Pack`, `Unpack` and
 * `Size` each make a `Format`, which hands out one item at a time and remembers the byte order and
 * alignment set so far. Numbers pass through a 64-bit pattern: `CheckBits` makes it from a Lua
 * number, `NumberOf` turns it back, and `ShiftOf` places its bytes in either direction. The offset
 * each function keeps decides the padding, so the three agree on the layout.
 */
#include "engine/script/StructModule.h"

#include <lua.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// A Lua error may leave any function here, so none holds anything that has a destructor.

namespace engine {
namespace {

constexpr std::size_t widestNumber = 8;
// Both limits are powers of two and thus exact as doubles, so the range check in `CheckBits` has
// no rounding at its edges.
constexpr double twoToThe63 = 0x1p63;
constexpr double twoToThe64 = 0x1p64;

// One step of the format that moves bytes. Letters that only change a setting do not become items.
struct Item {
    enum Kind { Signed, Unsigned, Float, Padding, Bytes, Text };

    Kind kind;
    std::size_t size;  ///< 0 where the value decides.
};

// The view points into Lua's own string, so it is valid only while that string stays on the stack.
// The callers leave their arguments in place until they return.
std::string_view CheckText(lua_State* lua, int argument) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(lua, argument, &size);
    return {text, size};
}

/// Walks the format in the first argument.
class Format {
public:
    explicit Format(lua_State* lua) : lua(lua), rest(CheckText(lua, 1)) {}

    std::optional<Item> Next() {
        while (!rest.empty()) {
            const char letter = rest.front();
            rest.remove_prefix(1);
            // An empty result from `Read` means that the letter was a setting or a blank, so the
            // walk goes on. An empty result from `Next` means the end of the format. The walk
            // cannot be rewound.
            if (const auto item = Read(letter)) return item;
        }
        return std::nullopt;
    }

    /// The zero bytes that go before `item` when it would start at `offset`.
    std::size_t PaddingBefore(const Item& item, std::size_t offset) const {
        // Texts and byte runs start wherever the previous item ended, whatever the alignment.
        if (item.kind == Item::Bytes || item.kind == Item::Text) return 0;
        const std::size_t unit = std::min(item.size, alignment);
        // With "!4", a 4-byte item at offset 5 needs 3 zero bytes, and at offset 8 the outer
        // remainder turns 4 into 0. The unit is never 0, because `Width` and `Alignment` both
        // refuse 0.
        return (unit - offset % unit) % unit;
    }

    /// By how many bits the number's byte at `index` is shifted.
    std::size_t ShiftOf(std::size_t index, const Item& item) const {
        // For a 4-byte number the byte at index 0 is shifted by 0 bits in little order and by 24
        // in big order.
        return 8 * (order == std::endian::little ? index : item.size - 1 - index);
    }

private:
    std::optional<Item> Read(char letter) {
        switch (letter) {
            case 'b': return Item{Item::Signed, 1};
            case 'B': return Item{Item::Unsigned, 1};
            case 'h': return Item{Item::Signed, 2};
            case 'H': return Item{Item::Unsigned, 2};
            case 'i': return Item{Item::Signed, Width()};
            case 'I': return Item{Item::Unsigned, Width()};
            case 'l': return Item{Item::Signed, 8};
            case 'L':
            case 'T': return Item{Item::Unsigned, 8};
            case 'f': return Item{Item::Float, sizeof(float)};
            case 'd': return Item{Item::Float, sizeof(double)};
            case 'x': return Item{Item::Padding, 1};
            case 'c': return Item{Item::Bytes, Count(1)};
            case 's': return Item{Item::Text, 0};
            case '<': order = std::endian::little; break;
            case '>': order = std::endian::big; break;
            case '=': order = std::endian::native; break;
            case '!': alignment = Alignment(); break;
            case ' ': break;
            // `luaL_error` does not return, so no item or setting follows from an unknown letter.
            default: luaL_error(lua, "struct: '%c' is not a format letter", letter);
        }
        return std::nullopt;
    }

    std::size_t Count(std::uint32_t fallback) {
        std::uint32_t count = fallback;
        // Without digits `from_chars` leaves `count` alone and stops where it began, so the
        // fallback stands and nothing is removed. Thus "c" means 1 byte and "c12" means 12.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
        if (error == std::errc::result_out_of_range)
            luaL_error(lua, "struct: a count in the format is too large");
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return count;
    }

    std::size_t Width() {
        const std::size_t width = Count(4);
        // Keeps the shifts in `ShiftOf` and `NumberOf` below 64 bits, beyond which they would be
        // undefined.
        if (width < 1 || width > widestNumber) luaL_error(lua, "struct: an integer has 1 to 8 bytes");
        return width;
    }

    std::size_t Alignment() {
        const std::size_t bytes = Count(widestNumber);
        // This refuses 0 as well, since it has no bit set.
        if (!std::has_single_bit(bytes)) luaL_error(lua, "struct: an alignment is a power of 2");
        return bytes;
    }

    lua_State* lua;
    std::string_view rest;
    std::endian order = std::endian::native;
    std::size_t alignment = 1;
};

/// An integer that is too wide for its item keeps its low bytes.
std::uint64_t CheckBits(lua_State* lua, int argument, const Item& item) {
    const double number = luaL_checknumber(lua, argument);
    if (item.kind == Item::Float) {
        if (item.size == sizeof(double)) return std::bit_cast<std::uint64_t>(number);
        // The value is first rounded to a float, whose 32 bits then fill the low half of the
        // pattern.
        return std::bit_cast<std::uint32_t>(static_cast<float>(number));
    }
    // The range spans signed and unsigned 64-bit numbers together, whatever the item's sign. NaN
    // fails both comparisons and is refused too.
    luaL_argcheck(lua, number >= -twoToThe63 && number < twoToThe64, argument,
                  "the number does not fit 64 bits");
    // Converting a negative double straight to unsigned is undefined, so it goes through the
    // signed type; one from 2^63 up would not fit there and goes directly. So -1 becomes all ones,
    // of which "b" and "B" both write the byte 255. Fractions are cut off.
    return number < 0 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(number))
                      : static_cast<std::uint64_t>(number);
}

double NumberOf(std::uint64_t bits, const Item& item) {
    if (item.kind == Item::Unsigned) return static_cast<double>(bits);
    if (item.kind == Item::Signed) {
        // Moves the item's sign bit to the top, then shifts back so that it fills the upper bits.
        // One byte of 255 is shifted by 56 both ways and becomes -1. Integers beyond 2^53 may be
        // rounded, as a Lua number is a double.
        const std::size_t unused = 8 * (widestNumber - item.size);
        return static_cast<double>(static_cast<std::int64_t>(bits << unused) >> unused);
    }
    if (item.size == sizeof(double)) return std::bit_cast<double>(bits);
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

int Pack(lua_State* lua) {
    Format format(lua);
    // The buffer uses the stack above the arguments, where a missing argument must not be looked for.
    const int lastArgument = lua_gettop(lua);
    // The format itself is argument 1. The count goes up before each use, so the first value is
    // argument 2, and padding uses none up.
    int argument = 1;
    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    std::size_t written = 0;
    const auto add = [&](std::string_view bytes) {
        luaL_addlstring(&buffer, bytes.data(), bytes.size());
        written += bytes.size();
    };
    const auto addByte = [&](char byte) { add({&byte, 1}); };

    while (const auto item = format.Next()) {
        for (std::size_t gap = format.PaddingBefore(*item, written); gap > 0; --gap) addByte(0);
        if (item->kind == Item::Padding) {
            addByte(0);
            continue;
        }
        ++argument;
        luaL_argcheck(lua, argument <= lastArgument, argument, "the format asks for more values");
        if (item->kind == Item::Bytes) {
            const std::string_view bytes = CheckText(lua, argument);
            luaL_argcheck(lua, bytes.size() >= item->size, argument, "the text is too short");
            // "c0" takes the whole text, while "c4" cuts "abcdef" to "abcd". The length is not
            // stored, so a format that is to be unpacked needs a number before "c0".
            add(item->size == 0 ? bytes : bytes.substr(0, item->size));
        } else if (item->kind == Item::Text) {
            const std::string_view text = CheckText(lua, argument);
            // `Unpack` ends such a text at the first zero byte, so one inside would cut it short
            // and shift everything after it.
            luaL_argcheck(lua, text.find('\0') == text.npos, argument, "the text holds a zero byte");
            add(text);
            addByte(0);
        } else {
            const std::uint64_t bits = CheckBits(lua, argument, *item);
            for (std::size_t index = 0; index < item->size; ++index) {
                // The cast keeps the lowest 8 bits after the shift. Bytes of the pattern above the
                // item's size are never written.
                addByte(static_cast<char>(bits >> format.ShiftOf(index, *item)));
            }
        }
    }
    luaL_pushresult(&buffer);
    return 1;
}

/// The count of a "c0": the latest result, which it replaces.
std::size_t PopCount(lua_State* lua, int results, std::size_t available) {
    // Checks the actual type, because `lua_isnumber` would also accept a text result that looks
    // like a number.
    if (results == 0 || lua_type(lua, -1) != LUA_TNUMBER)
        luaL_error(lua, "struct: \"c0\" needs a number before it");
    const double count = lua_tonumber(lua, -1);
    // The bound is checked before the conversion, since a negative, huge or NaN double has no
    // defined `size_t` value. The limit is the whole data; `take` then checks what is really left.
    luaL_argcheck(lua, count >= 0 && count <= static_cast<double>(available), 2, "the data is too short");
    lua_pop(lua, 1);
    return static_cast<std::size_t>(count);
}

int Unpack(lua_State* lua) {
    Format format(lua);
    const std::string_view data = CheckText(lua, 2);
    const double start = luaL_optnumber(lua, 3, 1);
    // A start just past the last byte is allowed and leaves nothing to read, so the position
    // returned after the final item can be passed back in.
    luaL_argcheck(lua, start >= 1 && start - 1 <= static_cast<double>(data.size()), 3, "outside the data");
    auto offset = static_cast<std::size_t>(start) - 1;
    const auto take = [&](std::size_t count) {
        // `offset` never exceeds the size, so the subtraction cannot wrap, whereas adding a huge
        // `count` to `offset` could.
        luaL_argcheck(lua, count <= data.size() - offset, 2, "the data is too short");
        offset += count;
        return data.substr(offset - count, count);
    };
    const auto pushText = [&](std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); };

    // Everything above this level is a result, which is how `PopCount` knows whether a number came
    // before it and how the final count is made.
    const int base = lua_gettop(lua);
    while (const auto item = format.Next()) {
        // Room for this item's result and for the position pushed after the loop.
        luaL_checkstack(lua, 2, "too many results");
        // Alignment is measured from the beginning of the data, not from the start position given.
        take(format.PaddingBefore(*item, offset));
        if (item->kind == Item::Padding) {
            take(1);
        } else if (item->kind == Item::Bytes) {
            // For "Bc0" and the bytes 3, "a", "b", "c", the 3 is first pushed as a result, then
            // popped here, and only "abc" remains.
            pushText(take(item->size > 0 ? item->size : PopCount(lua, lua_gettop(lua) - base, data.size())));
        } else if (item->kind == Item::Text) {
            // Without a zero byte `find` gives `npos`, which is larger than any rest, so `take`
            // reports data that is too short. The second `take` skips the zero byte itself.
            pushText(take(data.substr(offset).find('\0')));
            take(1);
        } else {
            const std::string_view bytes = take(item->size);
            std::uint64_t bits = 0;
            for (std::size_t index = 0; index < bytes.size(); ++index) {
                bits |= std::uint64_t{static_cast<unsigned char>(bytes[index])}
                        << format.ShiftOf(index, *item);
            }
            lua_pushnumber(lua, NumberOf(bits, *item));
        }
    }
    // Positions count from 1 in Lua: after reading 5 bytes from the start this gives 6, where the
    // next call can go on.
    lua_pushnumber(lua, static_cast<double>(offset + 1));
    return lua_gettop(lua) - base;
}

int Size(lua_State* lua) {
    Format format(lua);
    std::size_t size = 0;
    while (const auto item = format.Next()) {
        luaL_argcheck(lua, item->size > 0, 1, "\"s\" and \"c0\" have no fixed size");
        // "!4bi" gives 1, then 3 bytes of padding and 4 more, so 8. Nothing is added after the
        // last item: "!4ib" is 5.
        size += format.PaddingBefore(*item, size) + item->size;
    }
    lua_pushnumber(lua, static_cast<double>(size));
    return 1;
}

}  // namespace

int OpenStruct(lua_State* lua) {
    const luaL_Reg functions[] = {{"pack", Pack}, {"unpack", Unpack}, {"size", Size}, {nullptr, nullptr}};
    lua_newtable(lua);
    // With no name given, the functions go into the table on top of the stack and no global is
    // made. The pair of nulls ends the list.
    luaL_register(lua, nullptr, functions);
    return 1;
}

}  // namespace engine
