#pragma once

struct lua_State;

namespace engine {

/// Pushes the "struct" module: `pack(format, ...)`, `unpack(format, bytes [, position])`, which also returns
/// the position after what it read, and `size(format)`.
///
/// In a format, "<", ">" and "=" choose little, big or the machine's byte order; "!n" aligns items to at most
/// n bytes; "x" is a zero byte; "b", "h", "i", "l" are signed and "B", "H", "I", "L", "T" unsigned integers
/// of 1, 2, 4 and 8 bytes, and "in", "In" have n bytes; "f" and "d" are floats; "s" is a text that ends in a
/// zero byte; "cn" is n bytes, where "c0" packs a whole text and unpacks as many bytes as the number before
/// it says. Blanks are ignored.
int OpenStruct(lua_State* lua);

}  // namespace engine
