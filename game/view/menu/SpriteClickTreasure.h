#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Loot;
class SpriteKstoneDraggable;
class Treasure;
namespace TreasureCommands {
struct Opened;
}

namespace plat {
class Button;
class DisplayObject;
}  // namespace plat

// A picked chest on the treasure background. Each tap the click rules count may break a lock,
// with the kind's chance; the last lock, or a Treasure stone dropped on the chest, opens it: the
// open chest fades in, the chest leaves the player and its loot is revealed, and the menu closes.
// The auto clicker taps the chest while it shows. Back hands the chest, locks kept, to the menu.
class SpriteClickTreasure : public plat::Sprite {
public:
    SpriteClickTreasure(Treasure& treasure, double width, double height, std::function<void(Treasure&)> functionBack,
                        std::function<void()> functionClose);
    ~SpriteClickTreasure() override;
    void dispose() override;

    // A tap on the chest, or one of the auto clicker's.
    void doAction();

    // The chest shown; once opened it is no longer the player's, and none once its reveal shows.
    Treasure* treasure() const { return _treasure; }
    // Holds the chest picture; the stone's drop target and what takes the taps.
    const std::shared_ptr<plat::Sprite>& spriteHolder() const { return _spriteHolder; }
    const std::shared_ptr<plat::DisplayObject>& spriteTreasure() const { return _spriteTreasure; }
    const std::shared_ptr<plat::DisplayObject>& spriteOpen() const { return _spriteOpen; }
    const std::shared_ptr<SpriteKstoneDraggable>& spriteStone() const { return _spriteStone; }
    const std::shared_ptr<plat::Button>& buttonBack() const { return _buttonBack; }
    bool fLoading() const { return _fLoading; }
    bool fOpening() const { return _fOpening; }
    std::string typeName() const override { return "SpriteClickTreasure"; }

    static constexpr double secondsFade = 1;
    // Where the chest's middle stands, as a share of the view's height.
    static constexpr double fractionChestMiddle = 0.525;
    static constexpr const char* stMiss = "Miss";

private:
    void buildBackground();
    void buildStone();
    void buildBack();
    void showChest();
    void placeChest(std::shared_ptr<plat::DisplayObject> picture);
    void onTouch(plat::Event& e);
    void onStoneDrop();
    void onBack();
    // The chest a command opened: the open picture fades in, then the reveal shows.
    void showOpening(std::shared_ptr<TreasureCommands::Opened> opened);
    void fadeToOpen(std::shared_ptr<plat::DisplayObject> open, const std::shared_ptr<TreasureCommands::Opened>& opened);
    void popupMiss();
    void popupLoot(const std::shared_ptr<Loot>& loot, int cRepeat);
    // Ends the touches, the auto clicker's focus and the stone's count.
    void stop();
    // Reveals the opened chest's loot and closes the menu; safe after the view has gone.
    static void finishOpen(const std::shared_ptr<TreasureCommands::Opened>& opened,
                           const std::function<void()>& functionClose);

    Treasure* _treasure;
    double _width, _height;
    std::function<void(Treasure&)> _functionBack;
    std::function<void()> _functionClose;
    bool _fLoading = true;
    bool _fOpening = false;
    bool _fStopped = false;
    std::shared_ptr<plat::Sprite> _spriteHolder;
    std::shared_ptr<plat::DisplayObject> _spriteTreasure;
    std::shared_ptr<plat::DisplayObject> _spriteOpen;
    std::shared_ptr<SpriteKstoneDraggable> _spriteStone;
    std::shared_ptr<plat::Button> _buttonBack;
    plat::ScopedListener _subTouch;
    // What late pictures reach the view through; cleared when it goes.
    std::shared_ptr<SpriteClickTreasure*> _self;
};
