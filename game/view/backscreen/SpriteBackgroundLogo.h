#pragma once
#include <string>

#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"

// The home scene: for now its background alone, with no click action and no pop-ups.
class SpriteBackgroundLogo : public SpriteBackground {
public:
    SpriteBackgroundLogo() : SpriteBackground(KspriteBackground::Building, nullptr) {}
    bool compareAssets(const SpriteBackground&) const override { return false; }
    std::string typeName() const override { return "SpriteBackgroundLogo"; }
};
