#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "view/special/halloween/ListMonster.h"

namespace plat {
class Button;
class Image;
}  // namespace plat

// The monster chooser: a panel hanging from the top of the screen with the monsters of the
// current game and a close button; while the event's tutorial runs, its arrow points at the first
// row. Choosing a monster hands it on and closes the chooser, which
// leaves the stage and dispatches "close". The HUD makes it once per game and world.
class SpriteMenuMonster : public plat::Sprite {
public:
    static constexpr const char* EVENT_CLOSE = "close";

    // Made for the context of the HUD that shows it; its list scrolls on that context's engine.
    SpriteMenuMonster(AssetStore& assetmanMenu, const std::shared_ptr<ScreenContext>& context,
                      ListMonster::ChooseCallback callbackChoose, std::shared_ptr<plat::Texture> textureFighter,
                      ListMonster::FigureSource figureSource = ListMonster::drawFigure);

    // In widescreen the dialog width, else 96% of the stage width.
    static double widthMax();

    // A bottom menu opened under it: the panel ends at limit (stage y) and hides its close button.
    void moveUp(double limit);
    void moveDown();
    void close();

    const std::shared_ptr<ListMonster>& list() const { return _list; }
    const std::shared_ptr<plat::Button>& buttonClose() const { return _buttonClose; }
    std::string typeName() const override { return "SpriteMenuMonster"; }

private:
    void setPanelHeight(double height);

    std::shared_ptr<plat::Sprite> _inner;
    std::shared_ptr<plat::Image> _background;
    std::shared_ptr<ListMonster> _list;
    std::shared_ptr<plat::Button> _buttonClose;
};
