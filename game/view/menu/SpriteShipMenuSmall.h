#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/ui/CheckBox.h"

class Kship;
class Ship;
class SpriteFillbar;
class TimeLeft;
namespace plat {
class Image;
class TextField;
class ToggleGroup;
}  // namespace plat

// The radio of a ship slot: whoever listens to the slots' group learns which kind and which ship
// (none for a free place) was picked.
class RadioShip : public plat::CheckBox {
public:
    RadioShip(std::shared_ptr<plat::DisplayObject> skinUnselected, std::shared_ptr<plat::DisplayObject> skinSelected,
              Ship* shipIn, Kship& kshipIn)
        : plat::CheckBox(std::move(skinUnselected), std::move(skinSelected)), ship(shipIn), kship(&kshipIn) {}
    std::string typeName() const override { return "RadioShip"; }

    Ship* ship;
    Kship* kship;
};

// The small square of one ship the player may own: the ship with its build progress, or the dark
// outline of its kind on a free place; the crew on board; the build icon or "Resting..."; on a
// voyage a bar to the destination with the time left; a "!" while something waits to be
// collected; and the kind's locks while the player owns none of it. Locks that have just opened
// burn away once, after the owner has scrolled the slot into view.
//
// In information-only mode (over a ship's tile in a level list) it shows the information alone,
// sized by its caller. A slot does not notice sailing, collecting or upgrading by itself: its
// owner refreshes it through updateInfo.
class SpriteShipMenuSmall : public plat::Sprite {
public:
    static constexpr double scaleRadio = 1.4;

    SpriteShipMenuSmall(Ship* ship, std::shared_ptr<plat::ToggleGroup> toggleGroup, Kship* kship = nullptr,
                        bool fOnlyShowInfo = false, double dxIn = -1, double dyIn = -1);
    ~SpriteShipMenuSmall() override;

    // Points the slot at another ship of its kind, the same one again, or none; normal mode only.
    void updateInfo(Ship* ship);
    void dispose() override;

    double dx;
    double dy;
    // Brings the kind's row into view before an unlock plays.
    std::function<void(Kship&)> functionScrollTo;

    Ship* ship() const { return _ship; }
    Kship& kship() const { return *_kship; }
    const std::shared_ptr<RadioShip>& radio() const { return _radio; }
    // Each is null while the slot does not show it.
    const std::shared_ptr<plat::DisplayObject>& picture() const { return _picture; }
    const std::shared_ptr<plat::Sprite>& spriteInfo() const { return _spriteInfo; }
    const std::shared_ptr<plat::Sprite>& spriteCrew() const { return _spriteCrew; }
    const std::shared_ptr<plat::TextField>& labelCrew() const { return _labelCrew; }
    const std::shared_ptr<plat::DisplayObject>& badgeNotify() const { return _badgeNotify; }
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    const std::shared_ptr<plat::Image>& iconBuild() const { return _iconBuild; }
    const std::shared_ptr<plat::TextField>& labelResting() const { return _labelResting; }
    const std::shared_ptr<SpriteFillbar>& fillbar() const { return _fillbar; }
    const std::shared_ptr<plat::Image>& imageBlueprint() const { return _imageBlueprint; }
    const std::shared_ptr<plat::Image>& imageLock() const { return _imageLock; }
    std::string typeName() const override { return "SpriteShipMenuSmall"; }

private:
    void buildPicture();
    void onPicture(std::shared_ptr<plat::DisplayObject> picture);
    void buildInfo();
    void clearInfo();
    void buildVoyage();
    void onChange();
    void onTripComplete();
    void updateTimeLabel();
    void buildLocks();
    std::shared_ptr<plat::Image> addLockImage(const std::string& name);
    void playUnlock(const std::shared_ptr<plat::Image>& image);
    void stopListening();

    Ship* _ship;
    Kship* _kship;
    std::shared_ptr<plat::ToggleGroup> _toggleGroup;
    bool _fOnlyShowInfo;
    std::shared_ptr<RadioShip> _radio;
    std::shared_ptr<plat::Sprite> _spritePicture;
    std::shared_ptr<plat::Sprite> _spriteInfo;
    std::shared_ptr<plat::Sprite> _spriteLock;
    std::shared_ptr<plat::DisplayObject> _picture;
    std::shared_ptr<plat::Sprite> _spriteCrew;
    std::shared_ptr<plat::TextField> _labelCrew;
    std::shared_ptr<plat::DisplayObject> _badgeNotify;
    std::shared_ptr<plat::TextField> _labelTime;
    std::shared_ptr<plat::Image> _iconBuild;
    std::shared_ptr<plat::TextField> _labelResting;
    std::shared_ptr<SpriteFillbar> _fillbar;
    std::shared_ptr<plat::Image> _imageBlueprint;
    std::shared_ptr<plat::Image> _imageLock;
    std::unique_ptr<TimeLeft> _timeleft;
    plat::ScopedListener _listenWorker, _listenChange, _listenTrip;
    // Tells pictures and delayed unlocks that arrive late whether the slot still shows what they
    // were made for.
    std::shared_ptr<int> _drawing = std::make_shared<int>(0);
};
