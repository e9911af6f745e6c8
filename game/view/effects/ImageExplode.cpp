/*
 * Cuts an image into a grid of pieces, each a child of this sprite and an animation of its own on
 * the juggler. The pieces only move, while one tween fades the whole sprite. When that tween
 * completes, end() stops the pieces, removes the sprite and runs the callback.
 */
#include "view/effects/ImageExplode.h"

#include <cmath>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"

// One cell of the picture, moving by its velocity every frame.
class ImageExplode::Piece : public plat::Image, public plat::Animatable {
public:
    Piece(std::shared_ptr<plat::Texture> texture, Velocity velocityIn) : plat::Image(std::move(texture)), velocity(velocityIn) {}
    void advanceTime(double) override {
        setPosition(x() + velocity.dx, y() + velocity.dy);
        // The damping bounds the flight: a start of 3 units per frame adds up to nearly 3 / 0.03 =
        // 100 units.
        velocity.dx *= 0.97;
        velocity.dy *= 0.97;
    }
    // Either flag makes the piece report itself finished to the juggler.
    bool isFinished() const override { return fStopped || isDisposed(); }

    Velocity velocity;
    bool fStopped = false;
};

namespace {

double random(double from, double to) { return from + (to - from) * plat::CosmeticRandom::unit(); }

}  // namespace

std::shared_ptr<ImageExplode> ImageExplode::create(const plat::Image& image, int columns, int rows, double secondExist,
                                                   std::function<void()> functionDestroy) {
    std::shared_ptr<ImageExplode> explode(new ImageExplode());
    explode->_functionDestroy = std::move(functionDestroy);
    const double S = AssetScale::scale();
    const double width = image.width(), height = image.height();
    const double scaleX = image.scaleX(), scaleY = image.scaleY();
    plat::Juggler* juggler = AssetHost::juggler();
    // With no texture or an empty grid there are no pieces, but the fade and the callback still
    // take place.
    if (image.texture() && columns > 0 && rows > 0 && width > 0 && height > 0) {
        const double dxCell = width / columns, dyCell = height / rows;
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row) {
                const plat::Rect cell{column * dxCell, row * dyCell, dxCell, dyCell};
                // Cells are measured as displayed, the texture region without the image's scale.
                // An image 200 wide at scaleX 2 in 4 columns has cells of 50 that cover 25 of the
                // texture; the piece's own scale makes them 50 again.
                auto texture = plat::Texture::subTexture(
                    image.texture(), {cell.x / scaleX, cell.y / scaleY, cell.width / scaleX, cell.height / scaleY});
                // Outward from the picture's centre, longer for cells farther out (in design units).
                const double dx = (cell.x + dxCell / 2 - width / 2) * S, dy = (cell.y + dyCell / 2 - height / 2) * S;
                // At S = 1, a 100 x 100 image cut 2 x 2 has its first cell's centre at -25, -25: d
                // is about 35.4, length about 2.9, and the velocity about -2.06 on each axis
                // before the random part.
                const double d = std::hypot(dx, dy), length = std::pow(d, 0.3);
                // A cell right at the centre has no direction, so it gets only the random drift
                // and no division by 0.
                Velocity velocity{d > 0 ? dx / d * length : 0, d > 0 ? dy / d * length : 0};
                velocity.dx = (velocity.dx * random(0.8, 1.2) + random(-1, 1)) / S;
                velocity.dy = (velocity.dy * random(0.8, 1.2) + random(-1, 1)) / S;
                auto piece = std::make_shared<Piece>(texture, velocity);
                piece->setScaleX(scaleX);
                piece->setScaleY(scaleY);
                piece->setColor(image.color());
                piece->setPosition(cell.x, cell.y);
                explode->addChild(piece);
                explode->_rgpiece.push_back(piece);
                if (juggler) juggler->add(piece);
            }
    }
    std::weak_ptr<ImageExplode> weak = explode;
    auto fade = std::make_shared<plat::Tween>(explode, secondExist);
    fade->fadeTo(0).onComplete([weak] {
        if (auto shown = weak.lock()) shown->end();
    });
    // Without a juggler the fade could not run, so the callback comes before create() returns.
    if (juggler) juggler->add(fade);
    else explode->end();
    return explode;
}

std::vector<ImageExplode::Velocity> ImageExplode::velocities() const {
    std::vector<Velocity> rgvelocity;
    for (const auto& piece : _rgpiece) rgvelocity.push_back(piece->velocity);
    return rgvelocity;
}

void ImageExplode::end() {
    for (const auto& piece : _rgpiece) piece->fStopped = true;
    // Leaving the parent may drop the last other reference, so this one keeps the object alive to
    // the end of the method.
    auto keep = std::static_pointer_cast<ImageExplode>(shared_from_this());
    auto callback = std::move(_functionDestroy);
    removeFromParent(true);
    if (callback) callback();
}
