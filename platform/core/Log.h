#pragma once
#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace plat {

namespace detail {
void writeLogLine(std::string_view line);
}  // namespace detail

// One line for the developer on the error stream: a file that cannot be read, a sound that cannot
// play. The arguments are written as they are, never read as a format. Never hand it a secret or
// a password: whoever holds the device reads this stream.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace plat
