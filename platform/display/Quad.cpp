/*
 * Hands the quad's size and colour to the painter, and offers itself as a cover when it fills an
 * area at full strength.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace plat {

void Quad::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    painter.fillRect(toTarget, quadWidth_, quadHeight_, color_, parentAlpha);
}

const DisplayObject* Quad::opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const {
    return Painter::fillsSolid(toTarget, localBounds(), alpha, area) ? this : nullptr;
}

}  // namespace plat
