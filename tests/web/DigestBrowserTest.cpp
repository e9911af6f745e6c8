// The browser's SHA-256 against OpenSSL's, which the native build uses: a gem code's digest must be
// the same on every platform, or the served list would not know the browser's codes.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <string>

#include "platform/core/Digest.h"

namespace {

std::string opensslHex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

TEST(DigestBrowserTest, MatchesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [text, hex] : vectors) EXPECT_EQ(plat::sha256Hex(text), hex) << '"' << text << '"';
}

// Every length across the padding's edges (55, 56 and 64 bytes and their second blocks), with bytes
// above 127 as a salted code in UTF-8 has them.
TEST(DigestBrowserTest, MatchesOpenSslAtEveryLengthUpToThreeBlocks) {
    std::string text;
    for (int length = 0; length <= 200; ++length) {
        ASSERT_EQ(plat::sha256Hex(text), opensslHex(text)) << "length " << length;
        text += static_cast<char>((length * 37 + 11) % 256);
    }
}

}  // namespace
