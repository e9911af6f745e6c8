#pragma once
#include <algorithm>

#include "view/menu/SpriteMenuBackground.h"

// The resources menu, dropping from the top; it may be open beside a bottom menu. Its list comes
// with the menu's own work; until then it is the empty panel, shortened to end above a bottom menu.
class SpriteMenuResources : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    // Ends above dyBottom, the top of the bottom menu.
    void moveUp(double dyBottom) { _spriteMain->setScaleY(std::min(1.0, std::max(0.0, dyBottom - y()) / dyFull())); }
    void moveDown() { _spriteMain->setScaleY(1); }
    std::string typeName() const override { return "SpriteMenuResources"; }

private:
    double dyFull() const { return _spriteMain->height() / _spriteMain->scaleY(); }
};
