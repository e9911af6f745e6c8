#pragma once
#include <string>

#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"

class Mine;

// The scene of a mine: for now its background alone, taking touches or not.
class SpriteBackgroundMine : public SpriteBackground {
public:
    SpriteBackgroundMine(Mine& mine, PopupFunction functionPopup, bool fTouchable)
        : SpriteBackground(KspriteBackground::Mine, std::move(functionPopup)), _mine(&mine) {
        setTouchable(fTouchable);
    }
    bool compareAssets(const SpriteBackground& other) const override {
        const auto* mine = dynamic_cast<const SpriteBackgroundMine*>(&other);
        return mine && mine->_mine == _mine;
    }
    std::string typeName() const override { return "SpriteBackgroundMine"; }

private:
    Mine* _mine;
};
