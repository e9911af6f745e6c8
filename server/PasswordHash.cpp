/*
 * Makes and checks salted PBKDF2 password hashes, kept as one text with four fields parted by `$`.
 * `hashPassword` writes the scheme, work factor, salt and hash; `verifyPassword` splits them
 * again, derives a hash with the stored salt and work factor, and compares. `randomHex` supplies
 * the salt and also serves callers outside.
 */
#include "server/PasswordHash.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace gameserver {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Bounds what a tampered row can make a login cost.
constexpr int kMaxIterations = 10'000'000;

std::string toHex(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0xf]);
    }
    return hex;
}

// Takes two digits at a time, in either case. The check on `end` refuses pairs such as "4g", where
// only the first digit parses. On failure `bytes` may hold the part already read.
bool fromHex(std::string_view hex, std::vector<unsigned char>& bytes) {
    if (hex.size() % 2 != 0) return false;
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (ec != std::errc() || end != hex.data() + i + 2) return false;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return true;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt,
                                  int iterations) {
    std::vector<unsigned char> out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes, out.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return out;
}

// Gives one part more than there are `$` signs, empty parts included: "a$$b" gives "a", "" and
// "b". The parts point into `text`, which must outlive them.
std::vector<std::string_view> splitDollar(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find('$');
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

// Gives two characters per byte, so 16 bytes make 32. Throws when the generator fails, so no
// predictable value gets out.
std::string randomHex(int count) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("no secure random bytes");
    return toHex(bytes);
}

// `iterations` must lie between 1 and kMaxIterations, or `verifyPassword` will refuse the result.
std::string hashPassword(std::string_view password, int iterations) {
    std::vector<unsigned char> salt;
    fromHex(randomHex(kSaltBytes), salt);
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + toHex(salt) + "$" +
           toHex(derive(password, salt, iterations));
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    const auto parts = splitDollar(stored);
    if (parts.size() != 4 || parts[0] != kScheme) return false;
    int iterations = 0;
    const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    if (ec != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 ||
        iterations > kMaxIterations)
        return false;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> expected;
    // The length check also protects the comparison below, which reads kHashBytes from both sides.
    if (!fromHex(parts[2], salt) || !fromHex(parts[3], expected) || expected.size() != kHashBytes) return false;
    const auto actual = derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

}  // namespace gameserver
