#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierOrvid;
class ImagePiePiece;

namespace plat {
class DelayedCall;
class Image;
class Sprite;
class TextField;
class Texture;
}  // namespace plat

// The Orvids' pie on a fight screen, in a layer of its own over it: the empty pie (the first pie
// picture as a half-dark shadow) at the lower right, the caught slices settled on it, and at
// each tick of the shared one-second timer maybe a slice thrown up from the bottom edge
// (ImagePiePiece), the one thing here that takes touches. A full pie's labels fade into its
// centre and its total shows; while the bonus runs the pie, flattened into one picture, drains
// from the top down, and the monster's hit plays every 1.5 s.
class ClickModifierOrvidView : public ClickModifierView {
public:
    static constexpr double dyPieBottom = 230;
    static constexpr double sizeTotal = 160;
    static constexpr double alphaEmpty = 0.5;
    static constexpr double secondsHitRepeat = 1.5;
    static constexpr double secondsLabelApart = 0.1;
    static constexpr double secondsLabelFade = 0.5;
    static constexpr double secondsTotalShown = 1;
    static constexpr double secondsTotalGrow = 0.5;

    ClickModifierOrvidView(ClickModifierOrvid& clickmod, const ClickModifierScene& scene);
    ~ClickModifierOrvidView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _subTimer.isActive(); }

    const std::shared_ptr<plat::Sprite>& layer() const { return _layer; }
    const std::shared_ptr<plat::Image>& pieEmpty() const { return _pieEmpty; }
    const std::shared_ptr<plat::Sprite>& holder() const { return _holder; }
    const std::shared_ptr<plat::TextField>& labelTotal() const { return _labelTotal; }
    // The flattened pie of the running bonus; none outside one.
    const std::shared_ptr<plat::Image>& pieFull() const { return _pieFull; }
    // The slice thrown and not yet caught or lost; none without one.
    const std::shared_ptr<ImagePiePiece>& pieceFlying() const { return _pieceFlying; }

private:
    class FrameCall;

    std::shared_ptr<plat::Texture> texturePie(int tier);
    void onTick();
    void launch(int slot);
    void onSettled(ImagePiePiece& piece);
    void addSettled(std::shared_ptr<ImagePiePiece> piece);
    void onFull();
    void showTotal(double total);
    void onBonusStart();
    void onBonusEnd();
    void showBonus(const std::shared_ptr<plat::Texture>& texturePie);
    void drain();
    void stopBonusView();

    ClickModifierOrvid& _clickmod;
    ClickModifierScene _scene;
    std::array<std::shared_ptr<plat::Texture>, 4> _rgtexture;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<plat::Image> _pieEmpty;
    std::shared_ptr<plat::Sprite> _holder;
    std::shared_ptr<plat::TextField> _labelTotal;
    std::shared_ptr<plat::Image> _pieFull;
    std::shared_ptr<plat::Texture> _textureFull;
    std::shared_ptr<ImagePiePiece> _pieceFlying;
    std::vector<std::shared_ptr<ImagePiePiece>> _rgpieceGliding;
    std::shared_ptr<FrameCall> _drain;
    std::shared_ptr<plat::DelayedCall> _hitRepeat;
    plat::ScopedListener _subTimer;
    std::vector<plat::ScopedListener> _rglisten;
};
