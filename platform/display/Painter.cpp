/*
 * Draws filled rectangles, pictures and triangle meshes through an SDL renderer. Upright fills,
 * and copies that lie within reach, go to SDL at once; other quads are gathered into one batch
 * until the texture changes or something has to be drawn directly. That batch is shared state, so
 * direct draws flush it first, which keeps later shapes on top of earlier ones. Batched quads and
 * caller meshes both end in renderGeometry, which cuts triangles reaching far outside the output.
 * Texture tint, alpha and blend mode are put back after each direct draw, because SDL keeps them
 * on the texture.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/GeometryClip.h"
#include "platform/display/Texture.h"

namespace plat {

namespace {
// Clamping comes before scaling, so the cast cannot wrap: 1.2 gives 255 and -0.1 gives 0. The
// result is rounded, so 0.5 becomes 128.
Uint8 toByte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0)); }

// The area with its edges moved to the nearest whole pixels. The software renderer cuts a place
// and a size to whole pixels each on its own, which leaves a row or column empty between parts
// laid edge to edge (a panel's slices); rounded edges meet wherever they fall.
SDL_FRect wholePixels(const Rect& area) {
    // Edges are rounded, not the size: a part from 10.4 to 15.6 becomes 10 to 16, and its
    // neighbour starting at 15.6 starts at 16 too. A part narrower than a pixel can end up with
    // width 0.
    const double left = std::round(area.left()), top = std::round(area.top());
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(std::round(area.right()) - left),
            static_cast<float>(std::round(area.bottom()) - top)};
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::weak_ptr<void> rendererAlive)
    : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {
    // Applies to plain fills and to geometry without a texture; textures carry a blend mode of
    // their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // One output size of margin on every side: for 800 by 600, x runs from -800 to 1600 and y from
    // -600 to 1200. It is measured here once, for the size the output has now.
    reach_ = Rect{-static_cast<double>(w), -static_cast<double>(h), 3.0 * w, 3.0 * h};
}

// Submits quads still waiting in the batch, so the renderer must still exist when the painter is
// destroyed.
Painter::~Painter() { flush(); }

bool Painter::fillsSolid(const Matrix& toTarget, const Rect& local, double alpha, const Rect& area) {
    const Matrix& m = toTarget;
    if (toByte(alpha) != 255 || m.b != 0.0 || m.c != 0.0 || m.a <= 0.0 || m.d <= 0.0) return false;
    const Rect drawn = m.apply(local);
    // Absorbs rounding errors from the matrix, which could otherwise leave an exactly fitting edge
    // a hair short.
    constexpr double slack = 1e-6;
    return drawn.left() <= area.left() + slack && drawn.top() <= area.top() + slack &&
           drawn.right() >= area.right() - slack && drawn.bottom() >= area.bottom() - slack;
}

void Painter::fillRect(const Matrix& toTarget, double width, double height, Color color, double alpha) {
    if (canBlit(toTarget)) {
        Rect area{toTarget.tx, toTarget.ty, toTarget.a * width, toTarget.d * height};
        if (!withinReach(area)) {
            // A plain colour has nothing to stretch: the part within reach is all there is to fill.
            double left = std::max(area.left(), reach_.left()), top = std::max(area.top(), reach_.top());
            double right = std::min(area.right(), reach_.right()), bottom = std::min(area.bottom(), reach_.bottom());
            area = {left, top, right - left, bottom - top};
            // An area wholly outside reach comes out of the cut with a negative or zero size.
            if (!(area.width > 0 && area.height > 0)) return;
        }
        flush();
        const SDL_FRect to = wholePixels(area);
        SDL_SetRenderDrawColor(renderer_, redOf(color), greenOf(color), blueOf(color), toByte(alpha));
        SDL_RenderFillRectF(renderer_, &to);
        ++drawCalls_;
        return;
    }
    // Colour is stored per vertex, so plain quads of different colours can share one batch.
    addQuad(toTarget, Rect{0, 0, width, height}, Rect{}, color, alpha, nullptr);
}

void Painter::drawTexture(const Matrix& toTarget, const Texture& texture, Color tint, double alpha) {
    SDL_Texture* gpu = texture.source().textureFor(renderer_, rendererAlive_);
    if (!gpu) return;
    const Rect& region = texture.region();
    Rect local{0, 0, region.width, region.height};
    if (texture.frame()) {
        // The frame's offset is negated: a frame x of -4 places the picture 4 units to the right.
        local.x = -texture.frame()->x;
        local.y = -texture.frame()->y;
    }
    Rect px = texture.pixelRegion();
    // A copy reaching too far is not cut like a plain fill, since shrinking its target would
    // squeeze the picture; it goes on to the quad path instead.
    if ((canBlit(toTarget) || canBlitTurned(toTarget)) && withinReach(toTarget.apply(local))) {
        flush();
        SDL_Rect from{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
                      static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
        // Used for upright copies only; the turned branch works out its own unrounded target.
        const SDL_FRect to = wholePixels({toTarget.tx + toTarget.a * local.x, toTarget.ty + toTarget.d * local.y,
                                          toTarget.a * local.width, toTarget.d * local.height});
        // A picture stretched to the same size frame after frame is stretched once.
        const bool fSolid = canBlit(toTarget) && toByte(alpha) == 255 && texture.opaque();
        if (canBlit(toTarget) && (static_cast<int>(to.w) != from.w || static_cast<int>(to.h) != from.h) && to.w >= 1 &&
            to.h >= 1) {
            if (auto copy = texture.source().stretched(from.x, from.y, from.w, from.h, static_cast<int>(to.w),
                                                       static_cast<int>(to.h), fSolid)) {
                if (SDL_Texture* stretched = copy->textureFor(renderer_, rendererAlive_)) {
                    // Texture and source rectangle change together: a 10 by 10 region drawn at 30
                    // by 10 is now copied one to one from a 30 by 10 picture. If either step above
                    // yields nothing, SDL stretches the original during the copy.
                    gpu = stretched;
                    from = SDL_Rect{0, 0, static_cast<int>(to.w), static_cast<int>(to.h)};
                }
            }
        }
        SDL_SetTextureColorMod(gpu, redOf(tint), greenOf(tint), blueOf(tint));
        SDL_SetTextureAlphaMod(gpu, toByte(alpha));
        if (canBlit(toTarget)) {
            // A solid picture drawn at full strength covers what lies under it: nothing to blend.
            // (Turned, its corners would be empty, so those always blend.)
            if (fSolid) SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
            SDL_RenderCopyF(renderer_, gpu, &from, &to);
            if (fSolid) SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
        } else {
            // Turned about the quad's top-left corner, which is where the matrix puts that corner.
            const Matrix& m = toTarget;
            Point corner = m.apply(Point{local.x, local.y});
            // Lengths of the matrix columns give the scale: a=0, b=2, c=-3, d=0 yields 2 and 3
            // with a turn of 90 degrees. Lengths lose their sign, so this holds only for matrices
            // without mirroring or skew.
            double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
            SDL_FRect turned{static_cast<float>(corner.x), static_cast<float>(corner.y),
                             static_cast<float>(sx * local.width), static_cast<float>(sy * local.height)};
            SDL_FPoint pivot{0.0f, 0.0f};
            double degrees = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
            SDL_RenderCopyExF(renderer_, gpu, &from, &turned, degrees, &pivot, SDL_FLIP_NONE);
        }
        // Batched triangles of the same picture must not pick up this tint.
        SDL_SetTextureColorMod(gpu, 255, 255, 255);
        SDL_SetTextureAlphaMod(gpu, 255);
        ++drawCalls_;
        return;
    }
    double w = texture.source().pixelWidth(), h = texture.source().pixelHeight();
    // Texture coordinates are fractions of the whole source: 64 pixels from x 32 in a 256 wide
    // source run from 0.125 to 0.375.
    Rect uv{px.x / w, px.y / h, px.width / w, px.height / h};
    addQuad(toTarget, local, uv, tint, alpha, gpu);
}

void Painter::addQuad(const Matrix& m, Rect local, Rect uv, Color color, double alpha, SDL_Texture* texture) {
    if (texture != batchTexture_) {
        // Must run before the assignment below, as flush draws the waiting quads with
        // batchTexture_.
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
    // Two triangles sharing the diagonal from top left to bottom right; a second quad in the batch
    // has base 4 and adds 4, 5, 6, 4, 6, 7.
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

void Painter::drawTriangles(const Texture& texture, const std::vector<SDL_Vertex>& vertices, const int* indices,
                            int indexCount, SDL_BlendMode blendMode) {
    if (vertices.empty() || indexCount <= 0) return;
    SDL_Texture* gpu = texture.source().textureFor(renderer_, rendererAlive_);
    if (!gpu) return;
    // Has to precede the blend mode change, or waiting quads of the same texture would be drawn
    // with the caller's mode.
    flush();
    SDL_SetTextureBlendMode(gpu, blendMode);
    renderGeometry(gpu, vertices, indices, indexCount);
    // Every other drawing of this picture blends normally.
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
}

void Painter::renderGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const int* indices,
                             int indexCount) {
    // Geometry entirely within reach is passed on untouched; one vertex outside sends every
    // triangle through the cutting below.
    if (std::all_of(vertices.begin(), vertices.end(), [this](const SDL_Vertex& v) { return withinReach(v.position); })) {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices, indexCount);
        return;
    }
    cutVertices_.clear();
    cutIndices_.clear();
    auto vertex = [&](int index) { return vertices[static_cast<std::size_t>(index)]; };
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_Vertex triangle[3] = {vertex(indices[i]), vertex(indices[i + 1]), vertex(indices[i + 2])};
        clipTriangle(triangle, reach_, cutPolygon_);
        // The cut polygon is convex: a fan from its first corner covers it.
        const auto base = static_cast<int>(cutVertices_.size());
        // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three corners give
        // none.
        for (int corner = 2; corner < static_cast<int>(cutPolygon_.size()); ++corner)
            for (int offset : {0, corner - 1, corner}) cutIndices_.push_back(base + offset);
        cutVertices_.insert(cutVertices_.end(), cutPolygon_.begin(), cutPolygon_.end());
    }
    if (cutIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, cutVertices_.data(), static_cast<int>(cutVertices_.size()),
                       cutIndices_.data(), static_cast<int>(cutIndices_.size()));
}

// Draws the batch as one call and empties it. batchTexture_ stays set, so further quads of that
// texture simply start filling the batch again.
void Painter::flush() {
    if (indices_.empty()) return;
    renderGeometry(batchTexture_, vertices_, indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace plat
