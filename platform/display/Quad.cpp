#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace plat {

void Quad::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    painter.fillRect(toTarget, quadWidth_, quadHeight_, color_, parentAlpha);
}

}  // namespace plat
