#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "special/halloween/ClickModifierKrampusCatch.h"
#include "view/special/halloween/ClickModifierBonusView.h"

class AssetStore;
class ClickModifierKrampus;
class SpriteBackgroundMonster;

namespace plat {
class DelayedCall;
class Image;
class TextField;
class Texture;
}  // namespace plat

// Krampus's catching game on its fight screen: once the five kid pictures are in, a basket stands
// low on the screen and steers sideways (ClickModifierBonusView); every half second a kid may
// fall, turning, and a kid landing in the basket floats its multiplier, hits Krampus and delivers
// one tap. A candy cane at the left fills with the kids caught under the count label; during the
// bonus the basket hides, the cane drains over the bonus time and Krampus's hit repeats. Set up
// while a bonus runs, it shows the bonus for the time left.
class ClickModifierKrampusView : public ClickModifierBonusView {
public:
    // Layout units at asset scale 1.
    static constexpr double scaleBasket = 0.8;
    static constexpr double alphaCaneBack = 0.8;
    static constexpr double dyLabelAboveCane = 32;
    static constexpr double sizeLabel = 120;
    static constexpr double sizeCatchLabel = 120;
    static constexpr double secondsCatchLabel = 1.5;

    ClickModifierKrampusView(ClickModifierKrampus& clickmod, const ClickModifierScene& scene);
    ~ClickModifierKrampusView() override;

    // The kid pictures of the run, none before anything has asked for them.
    static const AssetStore* assetmanUI();
    // Calls back once the kid pictures are in, asking for them first if nothing has.
    static void whenPicturesIn(std::function<void()> callback);
    // One of them, or the placeholder where the server did not give it.
    static std::shared_ptr<plat::Texture> picture(const std::string& name);

    // The game of this set-up, none until the pictures are in.
    KrampusCatch* game() { return _catch ? &*_catch : nullptr; }
    const std::shared_ptr<plat::Image>& basket() const { return _basket; }
    const std::shared_ptr<plat::Image>& caneFull() const { return _caneFull; }
    const std::shared_ptr<plat::TextField>& labelCount() const { return _labelCount; }
    std::size_t cKidShown() const { return _mpid_kid.size(); }

private:
    // One tick of the kid timer: a kid may fall.
    void rollKid();

    // The basket, the steering, the frame's work, the kid timer and the meter; the bonus again
    // if one runs.
    void begin() override;
    void drop() override;
    void buildMeter();
    void redrawMeter();
    // The cane's fill alone, as it drains in a bonus.
    void redrawFill();
    void frame(double seconds);
    void onCatch(const FallingKid& kid);
    void floatCatchLabel(double x, double y);
    void showBonus();
    void dropKids();
    void onBonusStart() override;
    void onBonusEnd() override;

    ClickModifierKrampus& _clickmod;
    std::weak_ptr<SpriteBackgroundMonster> _screen;
    std::shared_ptr<plat::Sprite> _layerKids;
    std::map<int, std::shared_ptr<plat::Image>> _mpid_kid;
    std::optional<KrampusCatch> _catch;
    std::shared_ptr<plat::Image> _basket;
    std::shared_ptr<plat::Texture> _textureCane;
    std::shared_ptr<plat::Image> _caneBack;
    std::shared_ptr<plat::Image> _caneFull;
    std::shared_ptr<plat::TextField> _labelCount;
    std::shared_ptr<plat::DelayedCall> _timerKid;
    plat::ScopedListener _listenCount;
};
