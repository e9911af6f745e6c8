#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class TextField;
}  // namespace plat
class KstonePower;
struct ScreenContext;
class TimeLeft;

// The badge of the running power stone: its multiplier ("3x"), its picture and the time it has
// left, ticking audibly each second the countdown runs. At the countdown's end it fades away and
// takes itself off its parent. Lengths are written for the largest pictures and divided by the
// asset scale.
class SpriteKstonePower : public plat::Sprite {
public:
    using ImageCallback = std::function<void(std::shared_ptr<plat::Image>)>;
    // Where the stone's large picture comes from (the stone pictures unless a test sets one) and
    // what each second of the countdown sounds (the clock tick unless a test listens instead).
    static inline std::function<void(const KstonePower&, ImageCallback)> pictureSource;
    static std::function<void()> soundTick;

    // timeleft is the stone's running countdown; the badge follows it until it completes. Nothing
    // shows until the stone's picture has arrived. Its fade runs on the engine of the context it
    // is made for; without one it goes at once.
    static std::shared_ptr<SpriteKstonePower> create(const std::shared_ptr<ScreenContext>& context, const KstonePower& kstonePower,
                                                     TimeLeft& timeleft);
    SpriteKstonePower(const std::shared_ptr<ScreenContext>& context, const KstonePower& kstonePower, TimeLeft& timeleft);

    const KstonePower& kstonePower() const { return *_kstonePower; }
    const std::shared_ptr<plat::TextField>& labelPower() const { return _labelPower; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    std::string typeName() const override { return "SpriteKstonePower"; }

private:
    void build(const std::shared_ptr<plat::Image>& image);
    void onSecond();
    void onComplete();

    // Held weakly: the context holds the HUD that holds the badge.
    std::weak_ptr<ScreenContext> _context;
    const KstonePower* _kstonePower;
    TimeLeft* _timeleft;
    std::shared_ptr<plat::TextField> _labelPower;
    std::shared_ptr<plat::TextField> _labelTime;
    plat::ScopedListener _listenChange;
    plat::ScopedListener _listenComplete;
};
