/*
 * Cuts a picture into a three by three grid of sub-textures and lays them out in a new sprite of
 * the asked size. Source cuts and target edges are worked out per axis first, then one loop pairs
 * them cell by cell. Without a texture the sprite comes back empty.
 */
#include "view/helpers/NineSlice.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

std::shared_ptr<plat::Sprite> makeNineSlice(const std::shared_ptr<plat::Texture>& texture, plat::Rect grid,
                                            double width, double height) {
    auto sprite = std::make_shared<plat::Sprite>();
    if (!texture) return sprite;
    const double dxTexture = texture->width(), dyTexture = texture->height();
    // A grid reaching outside the picture is cut to it.
    const double left = std::clamp(grid.x, 0.0, dxTexture);
    const double top = std::clamp(grid.y, 0.0, dyTexture);
    // The right margin is what the grid leaves over: a picture 100 wide with a grid at x 30, 40
    // wide, gives left 30 and right 30, so the cuts fall at 0, 30, 70 and 100.
    const double right = std::clamp(dxTexture - grid.x - grid.width, 0.0, dxTexture - left);
    const double bottom = std::clamp(dyTexture - grid.y - grid.height, 0.0, dyTexture - top);
    const double xs[] = {0, left, dxTexture - right, dxTexture};
    const double ys[] = {0, top, dyTexture - bottom, dyTexture};
    // Corners keep their size; when the target is smaller than two corners they share it.
    const double dxCorners = std::min(1.0, width / std::max(left + right, 1e-9));
    const double dyCorners = std::min(1.0, height / std::max(top + bottom, 1e-9));
    // With margins of 30, a target 200 wide puts the edges at 0, 30, 170 and 200. A target 30 wide
    // halves the corners, giving 0, 15, 15 and 30; the middle column is then empty and is skipped
    // below.
    const double xTargets[] = {0, left * dxCorners, width - right * dxCorners, width};
    const double yTargets[] = {0, top * dyCorners, height - bottom * dyCorners, height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double dx = xs[column + 1] - xs[column], dy = ys[row + 1] - ys[row];
            const double dxTarget = xTargets[column + 1] - xTargets[column];
            const double dyTarget = yTargets[row + 1] - yTargets[row];
            if (dx <= 0 || dy <= 0 || dxTarget <= 0 || dyTarget <= 0) continue;
            auto slice = std::make_shared<plat::Image>(plat::Texture::subTexture(texture, {xs[column], ys[row], dx, dy}));
            slice->setPosition(xTargets[column], yTargets[row]);
            slice->setWidth(dxTarget);
            slice->setHeight(dyTarget);
            sprite->addChild(slice);
        }
    }
    return sprite;
}
