#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"

namespace plat {
class Image;
class Sprite;
}  // namespace plat
class SpecialDataHalloween;
class SpriteKstoneDraggable;

// The candy trade: the six candies other than the Surprise Egg, each draggable while one is held,
// and an egg that fills from the bottom by halves as candies are dropped on it. Every second
// candy given makes a Surprise Egg: the full egg falls away and the egg starts empty again. What
// was given lives in the player, so a candy given and the dialog closed still counts.
class DlgCandyTrade : public Dlg {
public:
    static constexpr const char* stMessage = "Drag 2 Candies you don't need into the center to get a Surprise Egg!";

    static std::shared_ptr<DlgCandyTrade> show(SpecialDataHalloween& specialdata);
    explicit DlgCandyTrade(SpecialDataHalloween& specialdata);

    const std::shared_ptr<plat::Sprite>& spriteEgg() const { return _spriteEgg; }
    const std::vector<std::shared_ptr<SpriteKstoneDraggable>>& rgdraggable() const { return _rgdraggable; }
    // Halves of the egg shown filled.
    int cHalvesShown() const { return _cHalvesShown; }
    std::string typeName() const override { return "DlgCandyTrade"; }

private:
    void addCandies(SpecialDataHalloween& specialdata);
    void onDrop(SpriteKstoneDraggable& draggable);
    void drawFill(int cHalves);
    void dropFullEgg();

    std::shared_ptr<plat::Sprite> _spriteEgg;
    std::shared_ptr<plat::Image> _imageFill;
    std::vector<std::shared_ptr<SpriteKstoneDraggable>> _rgdraggable;
    int _cHalvesShown = 0;
};
