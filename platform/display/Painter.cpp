#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"

namespace plat {

namespace {
Uint8 toByte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0)); }
}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::weak_ptr<void> rendererAlive)
    : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() { flush(); }

void Painter::fillRect(const Matrix& toTarget, double width, double height, Color color, double alpha) {
    addQuad(toTarget, Rect{0, 0, width, height}, Rect{}, color, alpha, nullptr);
}

void Painter::drawTexture(const Matrix& toTarget, const Texture& texture, Color tint, double alpha) {
    SDL_Texture* gpu = texture.source().textureFor(renderer_, rendererAlive_);
    if (!gpu) return;
    const Rect& region = texture.region();
    Rect local{0, 0, region.width, region.height};
    if (texture.frame()) {
        local.x = -texture.frame()->x;
        local.y = -texture.frame()->y;
    }
    Rect px = texture.pixelRegion();
    double w = texture.source().pixelWidth(), h = texture.source().pixelHeight();
    Rect uv{px.x / w, px.y / h, px.width / w, px.height / h};
    addQuad(toTarget, local, uv, tint, alpha, gpu);
}

void Painter::addQuad(const Matrix& m, Rect local, Rect uv, Color color, double alpha, SDL_Texture* texture) {
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    SDL_Color c{redOf(color), greenOf(color), blueOf(color), toByte(alpha)};
    const Point corners[4] = {{local.left(), local.top()}, {local.right(), local.top()},
                              {local.right(), local.bottom()}, {local.left(), local.bottom()}};
    const SDL_FPoint uvs[4] = {{static_cast<float>(uv.left()), static_cast<float>(uv.top())},
                               {static_cast<float>(uv.right()), static_cast<float>(uv.top())},
                               {static_cast<float>(uv.right()), static_cast<float>(uv.bottom())},
                               {static_cast<float>(uv.left()), static_cast<float>(uv.bottom())}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Point p = m.apply(corners[i]);
        vertices_.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, uvs[i]});
    }
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

void Painter::flush() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace plat
