#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/stones/StoneDrops.h"
#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackground.h"

class AssetBlock;
class City;
class Kcity;
class SpriteKstoneDraggable;

namespace plat {
class TextField;
}

// The scene of a found city: the city's picture standing on the bottom bar and the City stone,
// which re-rolls the city's prices when dropped on it. Cities too near home to be new take no
// stone: the stone lies under a lock that explains why. Plundered (the city's "complete", sent by
// the plunder command as the city goes), the city burns away, leaving a Gem stone. Taps do nothing here.
class SpriteBackgroundCity : public SpriteBackground {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the city set's own pictures (tests): the set, the picture's index, where it goes.
    using PictureSource = std::function<void(AssetBlock&, int index, PictureCallback)>;
    static inline PictureSource pictureSource;

    // The city kinds' pictures, one level per kind.
    static AssetBlock& pictures();

    SpriteBackgroundCity(std::shared_ptr<ScreenContext> context, City& city, double dyBottomBar,
                         PopupFunction functionPopup);

    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;

    // None once plundered: the city is gone.
    City* city() const { return _city; }
    const Kcity& kcity() const { return *_kcity; }
    // Holds the city's picture, the stone's target.
    const std::shared_ptr<plat::Sprite>& spriteCity() const { return _spriteCity; }
    const std::shared_ptr<SpriteKstoneDraggable>& spriteStone() const { return _spriteStone; }
    // Over the stone of a city too near home; none otherwise.
    const std::shared_ptr<plat::Sprite>& spriteLock() const { return _spriteLock; }
    // "You Received a Gem Stone!" once the plundered city has burnt away.
    const std::shared_ptr<plat::TextField>& labelGem() const { return _labelGem; }
    std::string typeName() const override { return "SpriteBackgroundCity"; }

    // How long the stone rests after a use, for n prices: twice the panel's fade-out of them.
    static double secondsStoneRest(std::size_t cPrice) { return 2 * (0.3 * static_cast<double>(cPrice) + 0.8); }
    static constexpr double secondsFade = 1;
    static constexpr const char* stLocked = StoneDrops::stCityLocked;
    static constexpr const char* stGem = "You Received a Gem Stone!";

protected:
    void buildPictures() override;

private:
    void placeCity(const std::shared_ptr<plat::DisplayObject>& picture);
    void buildStone();
    void buildLock();
    void onStoneDrop();
    void onPlunder();
    void burnCity();
    void showGem(const std::shared_ptr<plat::DisplayObject>& gem);
    void onBurnt();
    void fadeOut(const std::shared_ptr<plat::DisplayObject>& dob);

    City* _city;
    Kcity* _kcity;
    double _dyBottomBar;
    std::shared_ptr<plat::Sprite> _spriteCity;
    std::shared_ptr<plat::DisplayObject> _pictureCity;
    std::shared_ptr<SpriteKstoneDraggable> _spriteStone;
    std::shared_ptr<plat::Sprite> _spriteLock;
    std::shared_ptr<plat::DisplayObject> _dobGem;
    std::shared_ptr<plat::TextField> _labelGem;
    plat::ScopedListener _subPlunder;
};
