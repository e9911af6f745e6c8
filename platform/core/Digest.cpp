/*
 * Hashes the bytes of a text with OpenSSL in one call and spells the digest as hex, throwing when
 * the hash fails.
 */
#include "platform/core/Digest.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

namespace plat {

std::string sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High nibble first: the byte 0x3F gives '3', then 'f'.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace plat
