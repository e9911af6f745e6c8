#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

struct SheepWorth;

namespace plat {
class DelayedCall;
class Image;
class Juggler;
class Texture;
}  // namespace plat

// A sheep as the herding game draws it: its picture centred on its position at twice its size over
// the asset scale, the head to the right, turned by its heading, and every 8 s a bleat now and
// then. It takes no touches; where it walks is its field's.
class SpriteSheep : public plat::Sprite {
public:
    static constexpr double scalePicture = 2;
    static constexpr double secondsFade = 0.5;
    static constexpr double secondsBleat = 8;
    static constexpr double chanceBleat = 0.3;

    SpriteSheep(const std::shared_ptr<plat::Texture>& texture, plat::Juggler& juggler);
    ~SpriteSheep() override;

    void showAt(double x, double y, double heading);
    // Stops bleating and leaves the screen, fading out over half a second when asked.
    void destroy(bool fFade);
    std::string typeName() const override { return "SpriteSheep"; }

protected:
    plat::Image& picture() { return *_picture; }

private:
    plat::Juggler& _juggler;
    std::shared_ptr<plat::Image> _picture;
    std::shared_ptr<plat::DelayedCall> _callBleat;
};

// A sheep of the Aliens' field, tinted by its worth.
class SpriteSheepUfo : public SpriteSheep {
public:
    SpriteSheepUfo(const std::shared_ptr<plat::Texture>& texture, plat::Juggler& juggler, const SheepWorth& worth);
    std::string typeName() const override { return "SpriteSheepUfo"; }
};
