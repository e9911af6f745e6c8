#pragma once
#include <memory>
#include <string>

#include "view/special/halloween/ListMonster.h"

// The special bosses, always the Demon, the T-Rex and Krampus in that order, locked or not.
class ListMonSpecial : public ListMonster {
public:
    ListMonSpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   ChooseCallback callbackChoose, std::shared_ptr<plat::Texture> textureFighter,
                   FigureSource figureSource = drawFigure);

    std::string typeName() const override { return "ListMonSpecial"; }
};
