#pragma once
#include <string>

namespace plat {

// The folder the running executable was started from, with a trailing separator; empty when
// the system does not say. The browser's page plays an executable in /bin/.
std::string executableDir();

}  // namespace plat
