/*
 * Encrypts and decrypts whole strings with DES in CBC mode through Nettle. Both directions check
 * the key and vector first, then work in place on a copy of the input. Encryption pads before the
 * cipher runs, and decryption checks and removes that padding afterwards.
 */
#include "engine/base/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

std::uint8_t* BytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

des_ctx Prepare(std::string_view key, std::string_view initVector) {
    if (key.size() != DES_KEY_SIZE) throw Error("a DES key has 8 bytes, not {}", key.size());
    if (initVector.size() != DES_BLOCK_SIZE)
        throw Error("a DES vector has 8 bytes, not {}", initVector.size());
    des_ctx context;
    if (!des_set_key(&context, reinterpret_cast<const std::uint8_t*>(key.data()))) {
        throw Error("the DES key is a known weak key");
    }
    return context;
}

// Nettle's CBC functions pass the cipher context as an untyped pointer, so this adapter gives it
// its type back.
void EncryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(context), size, to, from);
}

void DecryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
    des_decrypt(static_cast<const des_ctx*>(context), size, to, from);
}

}  // namespace

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view initVector) {
    const des_ctx context = Prepare(key, initVector);
    // Ranges from 1 to 8: five bytes gain three bytes of value 3, and eight bytes gain a full
    // block of eights. Since padding is always there, decryption can remove it without ambiguity.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string bytes = std::string(plain).append(padding, static_cast<char>(padding));
    // The CBC call overwrites its vector with the last cipher block, so it gets a copy.
    std::string chain(initVector);
    cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, BytesOf(chain), bytes.size(), BytesOf(bytes),
                BytesOf(bytes));
    return bytes;
}

std::string DesDecrypt(std::string_view encrypted, std::string_view key, std::string_view initVector) {
    const des_ctx context = Prepare(key, initVector);
    // Even an empty text encrypts to one block, so empty input is invalid. The check also makes
    // `back()` below valid.
    if (encrypted.empty() || encrypted.size() % DES_BLOCK_SIZE != 0) {
        throw Error("{} bytes are not whole DES blocks", encrypted.size());
    }
    std::string bytes(encrypted);
    std::string chain(initVector);
    cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, BytesOf(chain), bytes.size(), BytesOf(bytes),
                BytesOf(bytes));

    // Read as unsigned, or a byte above 127 could turn into a huge size. The range check comes
    // before the comparison, which therefore looks at no more than one block.
    const std::size_t padding = static_cast<unsigned char>(bytes.back());
    if (padding == 0 || padding > DES_BLOCK_SIZE || !bytes.ends_with(std::string(padding, bytes.back()))) {
        throw Error("the decrypted bytes have wrong padding");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine
