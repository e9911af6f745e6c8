#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace plat::detail {

void writeLogLine(std::string_view line) {
    // One write per line, so lines of two threads never interleave.
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace plat::detail
