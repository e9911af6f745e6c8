#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

struct SheepWorth;

namespace plat {
class Image;
class Juggler;
class Texture;
}  // namespace plat

// A sheep as the herding game draws it: its picture centred on its position at twice its size over
// the asset scale, the head to the right, turned by its heading. It takes no touches; where it
// walks is its field's.
class SpriteSheep : public plat::Sprite {
public:
    static constexpr double scalePicture = 2;
    static constexpr double secondsFade = 0.5;

    explicit SpriteSheep(const std::shared_ptr<plat::Texture>& texture);

    void showAt(double x, double y, double heading);
    // Leaves the screen, fading out over half a second when asked.
    void destroy(bool fFade, plat::Juggler& juggler);
    std::string typeName() const override { return "SpriteSheep"; }

protected:
    plat::Image& picture() { return *_picture; }

private:
    std::shared_ptr<plat::Image> _picture;
};

// A sheep of the Aliens' field, tinted by its worth.
class SpriteSheepUfo : public SpriteSheep {
public:
    SpriteSheepUfo(const std::shared_ptr<plat::Texture>& texture, const SheepWorth& worth);
    std::string typeName() const override { return "SpriteSheepUfo"; }
};
