#pragma once
#include <string>

#include "platform/display/Sprite.h"

class KstonePower;

// The badge of the running power stone. Its picture and countdown come with the HUD's widgets;
// until then it is an empty badge naming its stone.
class SpriteKstonePower : public plat::Sprite {
public:
    explicit SpriteKstonePower(const KstonePower& kstonePower) : _kstonePower(&kstonePower) {}
    const KstonePower& kstonePower() const { return *_kstonePower; }
    std::string typeName() const override { return "SpriteKstonePower"; }

private:
    const KstonePower* _kstonePower;
};
