#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierBurst;
class SpriteBurstMeter;
class SpriteBurstPiece;

namespace plat {
class DelayedCall;
class Sprite;
class Texture;
}  // namespace plat

// The Mummy's burst on a fight screen, in a layer of its own over the screen: at each tick of the
// shared one-second timer the modifier may drop a gun piece (SpriteBurstPiece); a tapped piece flies
// to its slot on the gun meter (SpriteBurstMeter) and the gun complete fires the modifier's bonus,
// shown on the meter as it drains, the monster hit every 1.5 s. A piece tapped is no tap on the
// monster. Destroyed, it takes the layer away with a falling piece, which is lost; a bonus runs on
// to its end, and a set-up while it runs shows it again.
class ClickModifierBurstView : public ClickModifierView {
public:
    static constexpr double secondsFlight = 1;
    static constexpr double secondsBeat = 1.5;

    ClickModifierBurstView(ClickModifierBurst& clickmod, const ClickModifierScene& scene);
    ~ClickModifierBurstView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _layer != nullptr; }

    const std::shared_ptr<plat::Sprite>& layer() const { return _layer; }
    const std::shared_ptr<SpriteBurstMeter>& meter() const { return _meter; }
    // The piece falling, none between pieces.
    const std::shared_ptr<SpriteBurstPiece>& piece() const { return _piece; }
    // The pieces flown in since the meter was drawn, lying over it.
    const std::vector<std::shared_ptr<SpriteBurstPiece>>& rgpieceLaid() const { return _rgpieceLaid; }
    bool fBonusShown() const { return _beat != nullptr; }

private:
    class DrainClock;

    void onTick();
    void onPieceDone(bool fCollected);
    void flyToMeter(std::shared_ptr<SpriteBurstPiece> piece);
    void onLanded(const std::shared_ptr<SpriteBurstPiece>& piece);
    void onChange();
    void onNeedShown();
    void redrawMeter();
    void startBonus();
    void endBonusShown();
    void clearLaid();
    void stopBonusShown();

    ClickModifierBurst& _clickmod;
    ClickModifierScene _scene;
    std::shared_ptr<plat::Texture> _textureGun;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<SpriteBurstMeter> _meter;
    std::shared_ptr<SpriteBurstPiece> _piece;
    std::vector<std::shared_ptr<SpriteBurstPiece>> _rgpieceFlying;
    std::vector<std::shared_ptr<SpriteBurstPiece>> _rgpieceLaid;
    std::shared_ptr<plat::DelayedCall> _beat;
    std::shared_ptr<DrainClock> _drain;
    plat::ScopedListener _subTimer;
    plat::ScopedListener _subChange;
    plat::ScopedListener _subNeed;
};
