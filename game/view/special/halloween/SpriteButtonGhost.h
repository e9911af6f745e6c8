#pragma once
#include <memory>
#include <string>
#include <vector>

#include "helpers/TimeLeft.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class Juggler;
class TextField;
class Texture;
}  // namespace plat
class SpecialPlayerHalloween;

// The Ghost's button: a trap with the time until the ghost comes back. When the ghost is back the
// trap snaps shut (frames 0 to 16), shows "!" and plays the trap's sound, and the time goes; when
// the ghost is caught the trap opens again (on to the last frame) and the time runs again at once. The
// frames play at 24 a second on the juggler; without one the trap stands at once where it stops.
class SpriteButtonGhost : public plat::Sprite {
public:
    static constexpr int iFrameShut = 16;
    static constexpr double framesPerSecond = 24;

    // frames: the trap atlas's "Trap_" pictures in name order, at the large scale.
    SpriteButtonGhost(SpecialPlayerHalloween& specialplayer, std::vector<std::shared_ptr<plat::Texture>> frames,
                      plat::Juggler* juggler);
    ~SpriteButtonGhost() override;

    // The ghost is back.
    bool fTriggered() const;
    int iFrame() const { return _iFrame; }
    bool fPlaying() const { return _fPlaying; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<plat::Sprite>& spriteNotify() const { return _spriteNotify; }
    std::string typeName() const override { return "SpriteButtonGhost"; }

protected:
    void dispose() override;

private:
    struct Frames : plat::Animatable {
        SpriteButtonGhost* trap = nullptr;
        void advanceTime(double seconds) override;
        bool isFinished() const override { return trap == nullptr; }
    };

    void onSecond();
    void animateClose();
    void advanceTime(double seconds);
    void showFrame(int iFrame);
    // Stops on the frame the trap waits at; true when it stopped.
    bool stopWhereDue();
    void showNotify();
    void removeNotify();

    SpecialPlayerHalloween& _specialplayer;
    std::vector<std::shared_ptr<plat::Texture>> _frames;
    plat::Juggler* _juggler;
    std::shared_ptr<Frames> _step;
    std::shared_ptr<plat::Image> _imageTrap;
    std::shared_ptr<plat::TextField> _labelTime;
    std::shared_ptr<plat::Sprite> _spriteNotify;
    TimeLeft _timeleft;
    int _iFrame = 0;
    bool _fPlaying = false;
    double _secondsFrame = 0;
    plat::ScopedListener _subTriggered;
    plat::ScopedListener _subClicked;
    plat::ScopedListener _subSecond;
};
