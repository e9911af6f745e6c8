#pragma once
#include <string>
#include <string_view>

namespace gameserver {

// Work factor of new hashes; stored with each hash so it can be raised without breaking old ones.
inline constexpr int kPasswordIterations = 120000;

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh random salt.
std::string hashPassword(std::string_view password, int iterations = kPasswordIterations);

// Constant-time check of a password against a stored hash; false for any malformed hash.
bool verifyPassword(std::string_view password, std::string_view stored);

// Lower-case hex of `count` random bytes from the system's secure generator.
std::string randomHex(int count);

}  // namespace gameserver
