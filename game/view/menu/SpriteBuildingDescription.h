#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class AssetStore;
class AttrCStones;
class BuildPhase;
class Building;
class Kbuildable;
struct ScreenContext;
class SpriteFillbar;
namespace plat {
class Button;
class DisplayObject;
class Image;
class TextField;
}  // namespace plat

// The right-hand panel of a buildable kind's page, for one level or one placed building: its
// picture, its full name, what the level costs (live, as paid) or how the building stands, what
// the level grants, and the button that builds or uses it; a finished ship that can grow gets Use
// and Upgrade. Its buttons call the owner's close function, then switch the scene on the screen
// manager of the context the panel was made for.
//
// A stackable kind whose copy at the level is finished and collected shows as if nothing stood
// there, so that one more copy can be built, until the stack reaches the kind's limit.
// Its pictures come from the menu atlas and the kinds' picture sets. Lengths are written for the
// largest pictures and divided by the asset scale.
class SpriteBuildingDescription : public plat::Sprite {
public:
    SpriteBuildingDescription(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kbuildable,
                              int level, double width, double height, std::function<void()> functionClose,
                              Building* building = nullptr, bool fForceUpgrade = false);
    ~SpriteBuildingDescription() override;

    void update(Kbuildable& kbuildable, int level, Building* building = nullptr);
    void dispose() override;

    // The stone-cost block: the accepted stones and a bar of the stones received.
    std::shared_ptr<plat::Sprite> buildSpriteAttrCStone(AttrCStones& attrc);

    Kbuildable& kbuildable() const { return *_kbuildable; }
    int level() const { return _level; }
    // What the panel acts on; none when a new copy would be built.
    Building* building() const { return _building; }
    bool fMaxBuilt() const { return _fMaxBuilt; }
    BuildPhase* buildphase() const { return _buildphase; }
    // The single button, Build or Use; null while the ship buttons stand instead.
    std::shared_ptr<plat::Button> buttonSingle() const;
    bool fButtonUse() const { return _fButtonUse; }
    const std::shared_ptr<plat::Button>& buttonShipUse() const { return _buttonShipUse; }
    const std::shared_ptr<plat::Button>& buttonUpgrade() const { return _buttonUpgrade; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::DisplayObject>& picture() const { return _picture; }
    bool fSilhouette() const { return _fSilhouette; }
    // Each is null while the panel does not show it.
    const std::shared_ptr<plat::Sprite>& spriteInfo() const { return _spriteInfo; }
    const std::shared_ptr<plat::Sprite>& spriteCost() const { return _spriteCost; }
    const std::shared_ptr<plat::Sprite>& spriteBenefits() const { return _spriteBenefits; }
    const std::shared_ptr<plat::Image>& markBlueprint() const { return _markBlueprint; }
    const std::shared_ptr<plat::Image>& markLock() const { return _markLock; }
    std::string typeName() const override { return "SpriteBuildingDescription"; }

private:
    void resolve(Kbuildable& kbuildable, int level, Building* building);
    void build();
    void loadPicture();
    // The side of the square the picture is fitted into.
    double sidePicture() const;
    void buildButtonBuild();
    void registerTutorialBuild(const std::shared_ptr<plat::Button>& button) const;
    void buildButtonsShip();
    void addLock(plat::Button& button, BuildPhase& buildphase);
    void buildSpriteInfo();
    void buildResourceSprites();
    void buildBuildAttributes();
    // No building stands and the level is still locked: nothing may be built.
    bool fLockedNew() const;
    void onBuildTriggered();
    void onUpgradeTriggered();
    void clear();
    std::shared_ptr<plat::TextField> makeInfoText(const std::string& st) const;

    // Held weakly: the context's HUD holds the menu that holds the panel.
    std::weak_ptr<ScreenContext> _context;
    Kbuildable* _kbuildable;
    int _level;
    double _width, _height;
    std::function<void()> _functionClose;
    bool _fForceUpgrade;

    Building* _building = nullptr;
    bool _fMaxBuilt = false;
    bool _fUpgradable = false;
    BuildPhase* _buildphase = nullptr;
    BuildPhase* _buildphaseCost = nullptr;

    std::shared_ptr<plat::Image> _background;
    std::shared_ptr<plat::DisplayObject> _picture;
    bool _fSilhouette = false;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::Button> _buttonBuild, _buttonUse, _buttonShipUse, _buttonUpgrade;
    bool _fButtonUse = false;
    std::shared_ptr<plat::Sprite> _spriteInfo, _spriteCost, _spriteBenefits;
    std::shared_ptr<plat::Image> _markBlueprint, _markLock;
    std::shared_ptr<SpriteFillbar> _barStones;
    plat::ScopedListener _listenStones;
    // Tells pictures that arrive late whether the panel still shows what they were asked for.
    std::shared_ptr<int> _drawing = std::make_shared<int>(0);
};
