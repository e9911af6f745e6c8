/*
 * Implements keepWrites as a no-op that drops the callback without calling it.
 */
#include "platform/files/LastingStorage.h"

namespace plat {

void keepWrites(std::function<void(const std::string&)>) {}

}  // namespace plat
