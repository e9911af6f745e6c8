#pragma once
#include <string>
#include <string_view>

namespace plat {

// The SHA-256 digest of text, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view text);

}  // namespace plat
