#include "platform/files/ExecutableDir.h"

namespace plat {

// The page packs the application folder at /app, where a native build keeps it beside bin/.
std::string executableDir() { return "/bin/"; }

}  // namespace plat
