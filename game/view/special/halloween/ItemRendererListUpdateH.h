#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class TextField;
}  // namespace plat
class Kmonster;
class LevelBonus;
class SpecialDataHalloween;
struct ScreenContext;

// A row item of the Halloween inbox: a monster waiting on its fight screen, a Cthulhu token or a
// level bonus.
struct ItemUpdateH : ItemVH {
    enum class Kind { Monster, Token, LevelBonus };
    Kind kind = Kind::LevelBonus;
    Kmonster* kmonster = nullptr;
    LevelBonus* levelbonus = nullptr;
};

// A row of the Halloween inbox. A bonus row opens its reward chooser while the bonus is still
// pending; a monster row closes the menu and goes to the monster's fight, where it is collected.
class ItemRendererListUpdateH : public ItemRendererVH {
public:
    // The badge recounts this long after a monster row was followed.
    static constexpr double secondsRecount = 0.5;

    ItemRendererListUpdateH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                            SpecialDataHalloween& data);

    const std::shared_ptr<plat::TextField>& textfield() const { return _textfield; }
    // The level number of a level-bonus row.
    const std::shared_ptr<plat::TextField>& textfieldLevel() const { return _textfieldLevel; }
    std::string typeName() const override { return "ItemRendererListUpdateH"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void onButtonTriggered(plat::Event&) override;
    void disposeExtra() override;

private:
    // Rows are reused in any order: the driver and the tests find one by what it shows.
    std::string stName() const;
    std::string stText() const;
    void buildLevelNumber();
    void pointTutorialArrow();
    void openMonster();

    SpecialDataHalloween& _data;
    std::weak_ptr<ScreenContext> _context;
    const ItemUpdateH* _item = nullptr;
    std::shared_ptr<plat::TextField> _textfield;
    std::shared_ptr<plat::TextField> _textfieldLevel;
};
