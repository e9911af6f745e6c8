#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class Kship;
class Ship;
class SpriteFillbar;
class TimeLeft;
namespace plat {
class TextField;
}

// What a ship row tells beside the ship's picture, fixed when it is made: the build costs (with
// what has been built of each while the ship is under construction), "Resting...", or the
// voyage: what it searches for, the time to arrival ticking each second and a bar of the metres
// travelled with the ship standing at its filled end. It takes no touches; its owner reads its
// height and makes a new block for a new state.
class SpriteShipInfoList : public plat::Sprite {
public:
    SpriteShipInfoList(double dxWidth, double dyHeight, Kship& kship, Ship* ship = nullptr, bool fHorizontal = false);
    ~SpriteShipInfoList() override;
    void dispose() override;

    // Each is null unless the block shows it.
    const std::shared_ptr<plat::TextField>& labelResting() const { return _labelResting; }
    const std::shared_ptr<plat::TextField>& labelSearch() const { return _labelSearch; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<SpriteFillbar>& fillbar() const { return _fillbar; }
    const std::shared_ptr<plat::DisplayObject>& picture() const { return _picture; }
    const TimeLeft* timeleft() const { return _timeleft.get(); }
    bool fListening() const { return _listenChange.isActive(); }
    std::string typeName() const override { return "SpriteShipInfoList"; }

private:
    void buildCosts(Kship& kship, Ship* ship, bool fHorizontal);
    void buildResting();
    void buildVoyage(Ship& ship);
    void onChange();
    void placePicture();
    void stop();

    double _dxWidth;
    double _dyHeight;
    Ship* _ship = nullptr;
    std::shared_ptr<plat::TextField> _labelResting;
    std::shared_ptr<plat::TextField> _labelSearch;
    std::shared_ptr<plat::TextField> _labelTime;
    std::shared_ptr<SpriteFillbar> _fillbar;
    std::shared_ptr<plat::DisplayObject> _picture;
    std::unique_ptr<TimeLeft> _timeleft;
    plat::ScopedListener _listenChange, _listenTick, _listenRemoved;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
