#pragma once
#include <cstddef>
#include <memory>

namespace plat {
class Texture;
}

// The revealed layers of buildings under construction: a finished picture with its top band
// erased. Each look is drawn once and shared by every picture showing it, so reopening a menu
// draws no pixels again. A look is dropped once its finished picture is gone, or once a new look
// of the same picture is made while nothing shows it.
namespace ErasedPictures {
// The band is in the picture's own units, kept to a 256th of a pixel.
std::shared_ptr<plat::Texture> get(const std::shared_ptr<plat::Texture>& full, double dyErased);
// The looks kept.
std::size_t count();
}  // namespace ErasedPictures
