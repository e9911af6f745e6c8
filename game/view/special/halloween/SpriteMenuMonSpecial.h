#pragma once
#include <memory>
#include <string>

#include "view/menu/SpriteMenuBackground.h"
#include "view/special/halloween/ListMonster.h"

class Kmonster;
class ListMonSpecial;
class SpecialDataHalloween;

// The special bosses' bottom menu, one "Special" tab over their list. Choosing a boss opens its
// fight, except the Demon's: its row leads to the player's Demonic Portal (its construction
// screen, for a portal not yet finished or not yet placed), and a tap on the finished portal
// opens the Demon's fight. Made anew at each opening.
class SpriteMenuMonSpecial : public SpriteMenuBackground {
public:
    SpriteMenuMonSpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                         SpecialDataHalloween& specialdata, std::shared_ptr<plat::Texture> textureFighter,
                         ListMonster::FigureSource figureSource = ListMonster::drawFigure);

    const std::shared_ptr<ListMonSpecial>& list() const { return _list; }
    std::string typeName() const override { return "SpriteMenuMonSpecial"; }

private:
    void onChoose(Kmonster& boss);

    SpecialDataHalloween& _specialdata;
    std::shared_ptr<ListMonSpecial> _list;
    bool _fTabbarBuilt = false;
};
