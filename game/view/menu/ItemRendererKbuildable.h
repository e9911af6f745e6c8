#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class Image;
class Sprite;
class TextField;
}  // namespace plat
class BuildPhase;
class Kbuildable;

// A row item of a build list: the kind, and what a tap on it asks the list to show.
struct ItemKbuildable : ItemVH {
    Kbuildable* kbuildable = nullptr;
    std::function<void(Kbuildable&)> functionSelect;
};

// A buildable kind's row: its picture, name and description, or while it cannot be built "????",
// the reasons and a blueprint or lock mark. The first drawing after a lock falls away scrolls the
// row into view, burns the mark and reveals the name; the level's seen flags, which the save
// keeps, make that happen once per kind. Every lock test is made on the kind's first level.
class ItemRendererKbuildable : public ItemRendererVH {
public:
    using FunctionScroll = std::function<void(ItemRendererKbuildable&)>;

    ItemRendererKbuildable(AssetStore& assetman, FunctionScroll functionScroll);

    const Kbuildable* kbuildable() const { return _kbuildable; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelDescription() const { return _labelDescription; }
    const std::shared_ptr<plat::TextField>& labelState() const { return _labelState; }
    std::string typeName() const override { return "ItemRendererKbuildable"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void onButtonTriggered(plat::Event&) override;

private:
    bool fOwnedShip() const;
    bool fLocked() const;
    std::string stStateLine() const;
    void showStateLine();
    void showTutorialStep();
    // Runs when the icon stands in the row: the marks, and the burn of a fresh unlock.
    void placeMarks();
    std::shared_ptr<plat::Image> addMark(const std::string& stpicture);
    void animateUnlock(const std::shared_ptr<plat::Image>& mark);
    void revealText(const std::shared_ptr<plat::TextField>& label, const std::string& st);

    FunctionScroll _functionScroll;
    Kbuildable* _kbuildable = nullptr;
    BuildPhase* _buildPhase = nullptr;
    std::function<void(Kbuildable&)> _functionSelect;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDescription;
    std::shared_ptr<plat::TextField> _labelState;
};
