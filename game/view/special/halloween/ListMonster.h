#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemVH.h"
#include "view/menu/ListVH.h"

class Kmonster;

namespace plat {
class Texture;
}

// A row item of the monster list.
struct ItemMonster : ItemVH {
    Kmonster* kmonster = nullptr;
};

// The monsters a player may choose to fight, one row each: the ladder of the current game (the
// table order, filtered by Kmonster::fShow, locked ones included), or a given list unfiltered. The
// rows are fixed when the list is made; what they show follows the monsters live. Each monster's
// still picture is asked for once and kept while the list lives; every row shows it tinted as the
// monster is now.
class ListMonster : public ListVH {
public:
    using ChooseCallback = std::function<void(Kmonster& kmonster)>;
    using TextureCallback = std::function<void(std::shared_ptr<plat::Texture>)>;
    // The still picture of the monster's figure, now or later; none when it cannot be had.
    using FigureSource = std::function<void(const Kmonster& kmonster, TextureCallback callback)>;

    // The monster's skeletal figure at the small scale, dressed as on its fight screen, stilled and
    // drawn into a picture fitted to the icon box; none when the figure cannot be had. The figure
    // comes from where the fight scenes take theirs.
    static void drawFigure(const Kmonster& kmonster, TextureCallback callback);

    ListMonster(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                ChooseCallback callbackChoose,
                std::shared_ptr<plat::Texture> textureFighter, FigureSource figureSource = drawFigure,
                std::vector<Kmonster*> rgkmonster = {});

    void initData() override;
    std::string typeName() const override { return "ListMonster"; }

    // The monster's picture as a new image, tinted and fitted to the icon box, handed on when the
    // figure's picture is in (never when it cannot be had); the picture itself is asked for once.
    void picture(const Kmonster& kmonster, ItemVH::Deliver deliver);

private:
    struct Kept {
        std::shared_ptr<plat::Texture> texture;
        bool fArrived = false;
        std::vector<std::function<void(const std::shared_ptr<plat::Texture>&)>> rgwaiting;
    };

    FigureSource _figureSource;
    bool _fGiven;
    std::vector<Kmonster*> _rgkmonster;
    std::map<const Kmonster*, std::shared_ptr<Kept>> _mptexture;
};
