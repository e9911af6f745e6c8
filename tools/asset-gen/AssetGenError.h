#pragma once

#include <stdexcept>

namespace assetgen {

// Every failure of the generator (bad recipe, missing font, unwritable folder) is one of these, so
// the build step can print one clear line and stop instead of leaving a half-drawn tree.
class AssetGenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace assetgen
