#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/building/KfunctionClickAction.h"
#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackgroundOn.h"

class AssetBlock;
class Building;
class Dlg;
class Kbuildable;
class Ksound;
class Ship;
class SpriteKstoneDraggable;

namespace plat {
class Button;
class Image;
class TextField;
}  // namespace plat

// The scene of a finished building or of a ship: the level's full picture over the kind's
// background. Opening it offers the level's benefits (an altar's once a day; a ship takes them
// silently); taps on the picture run the level's click actions, open the Inn's takings and row a
// sailing ship on. The workers' and sailors' seconds float what they achieved; a sailing ship
// also offers its sailing stones and shows the speed they give.
class SpriteBackgroundBuildFinished : public SpriteBackgroundOn {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<plat::Sprite>)>;
    // Replaces the picture sets' full pictures (tests): the set, the level, lit or not, where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, bool fOn, SpriteCallback)>;
    static inline PictureSource pictureSource;

    // The building's kind at its level now.
    SpriteBackgroundBuildFinished(std::shared_ptr<ScreenContext> context, Building& building,
                                  PopupFunction functionPopup, double dy = 0);

    void doAction(bool fAuto = false) override;
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;

    // None until it has arrived.
    const std::shared_ptr<plat::Sprite>& spriteFull() const { return _spriteFull; }
    // Each is none while the screen does not show it.
    const std::shared_ptr<plat::Image>& imageArrowInn() const { return _imageArrowInn; }
    const std::shared_ptr<SpriteKstoneDraggable>& spriteSailingStone() const { return _spriteSailingStone; }
    const std::shared_ptr<plat::TextField>& labelSpeed() const { return _labelSpeed; }
    std::string typeName() const override { return "SpriteBackgroundBuildFinished"; }

    // With the debug switch that hides the collect dialogs they wait this long instead.
    static constexpr double secondsDlgDelayed = 5;
    // How often a tap's loot bobs before it flies off.
    static constexpr int cRepeatFloatLoot = 8;

protected:
    void buildPictures() override;
    // The kind's picture set.
    AssetBlock& pictures() const;
    // The level's full picture, lit for a ship under way.
    virtual void addSpriteBuilding();
    // Offers the level's benefits for collection.
    virtual void popupDialog();
    // Adds the panels the level's benefits build.
    virtual void checkBuildUI();
    virtual void onTouch(plat::Event& e);
    // The workers' second and a ship's progress.
    virtual void onTripProgressChange(const plat::Event& e);
    virtual void onWorkerChange(const plat::Event& e) { onTripProgressChange(e); }
    // Asks for the full picture of the level, now or later.
    void getFullPicture(int level, bool fOn, SpriteCallback callback);
    void setFullPicture(std::shared_ptr<plat::Sprite> spriteFull);
    // The click actions' pop-up: amounts and loot float over the full picture.
    KfunctionClickAction::FunctionPopup forwardingPopup();
    Kbuildable* _kbuildable;
    int _level;
    Building* _building;
    std::shared_ptr<plat::Sprite> _spriteFull;
    plat::ScopedListener _subTouch;

private:
    // Shows a dialog made here: at once, or later with the debug switch that hides them.
    void showDlg(const std::shared_ptr<Dlg>& dlg) const;
    void onFullArrived(std::shared_ptr<plat::Sprite> spriteFull);
    void stretchWholeCity();
    void addArrowInn();
    void startAmbient(const Ship* ship);
    void addBuildAnother();
    void openInnCollect();
    // A tap that rows a sailing ship on.
    void rowShip(Ship& ship);
    void addSailingStone(Ship& ship);
    void onSailingStoneDrop();
    void addLabelSpeed();
    void updateLabelSpeed();
    Ship* shipSailing() const;

    std::shared_ptr<plat::Image> _imageArrowInn;
    std::shared_ptr<SpriteKstoneDraggable> _spriteSailingStone;
    std::shared_ptr<plat::TextField> _labelSpeed;
    std::shared_ptr<plat::Button> _buttonBuildAnother;
    std::weak_ptr<Dlg> _dlgInn;
    std::vector<Ksound*> _rgksoundAmbient;
    plat::ScopedListener _subWorker, _subSail;
};
