/*
 * Setting up binds the view to the fight screen, waits for the rock pictures shared by the whole
 * run, then builds the controls and listens to the button and to the modifier's changes. A press
 * asks the modifier for a meteor, and if it agrees, a sprite and a tween carry the fall; the
 * tween's end hands the landing back to the modifier. The modifier holds the power and the falling
 * state, while the view mirrors them. Callbacks that may come late carry a weak token of their
 * set-up, so they do nothing once destroy() has dropped it.
 */
#include "view/special/halloween/ClickModifierRexView.h"

#include <string>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Button.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "special/halloween/ClickModifierRex.h"
#include "view/SpriteFillbar.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteMeteor.h"

namespace {

// Turns a layout length into stage units: at an asset scale of 2, the bar's 80 becomes 40.
double unit(double length) { return length / AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }
double H() { return StageHelper::stageHeight(); }

std::string textValue(double value) { return Kfont::formatInteger(value, nullptr, true); }

std::string stPowerOf(const ClickModifierRex& clickmod) {
    return textValue(clickmod.power()) + " / " + textValue(clickmod.powerMax()) + ClickModifierRexView::stPower;
}

// The rock pictures of the run, fetched on the first set-up and kept; the set-ups waiting for them.
struct MeteorPictures {
    AssetStore store;
    bool fAsked = false;
    bool fIn = false;
    std::vector<std::function<void()>> rgwaiting;

    // Keeps the order of rgstPicture and skips a name the store has no texture for, so the list
    // can be shorter than the names.
    std::vector<std::shared_ptr<plat::Texture>> rgtexture() const {
        std::vector<std::shared_ptr<plat::Texture>> rgtexture;
        for (const char* name : ClickModifierRexView::rgstPicture)
            if (auto texture = store.getTexture(name)) rgtexture.push_back(std::move(texture));
        return rgtexture;
    }
};

// Never freed: its textures must not outlive the display at exit.
MeteorPictures& pictures() {
    static auto& pictures = *new MeteorPictures;
    return pictures;
}

// The flag goes up before the callbacks run, so a set-up made by one of them builds at once
// instead of queueing. The list is moved out first, so the loop does not walk a vector that a
// callback could change.
void onPicturesIn() {
    MeteorPictures& meteor = pictures();
    meteor.fIn = true;
    const std::vector<std::function<void()>> rgwaiting = std::move(meteor.rgwaiting);
    meteor.rgwaiting.clear();
    for (const auto& waiting : rgwaiting) waiting();
}

}  // namespace

// Waiting set-ups are dropped along with the pictures: a view still waiting gets its controls from
// a new setup().
void ClickModifierRexView::forgetPictures() {
    MeteorPictures& meteor = pictures();
    meteor.store.purge();
    meteor.fAsked = meteor.fIn = false;
    meteor.rgwaiting.clear();
}

ClickModifierRexView::ClickModifierRexView(ClickModifierRex& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierRexView::~ClickModifierRexView() { destroy(); }

// On a screen of another kind the view stays not set up, since destroy() has already cleared
// _screen. The fresh token ties the callbacks made from here on to this set-up and to no earlier
// one.
void ClickModifierRexView::setup(plat::DisplayObjectContainer& screen,
                                 std::shared_ptr<plat::DisplayObjectContainer> /*touchArea*/) {
    destroy();
    auto fight = std::dynamic_pointer_cast<SpriteBackgroundMonster>(screen.shared_from_this());
    if (!fight) return;
    _screen = fight;
    _setUp = std::make_shared<int>(0);
    whenPictures();
}

void ClickModifierRexView::whenPictures() {
    MeteorPictures& meteor = pictures();
    if (meteor.fIn) {
        buildControls();
        return;
    }
    // Queued before the fetch starts, so a source that answers at once still finds this set-up in
    // the list. The token is tested before the view is touched, as the view may be gone by then.
    meteor.rgwaiting.push_back([this, setUp = std::weak_ptr<int>(_setUp)] {
        if (!setUp.expired()) buildControls();
    });
    // The first set-up of the run starts the fetch; later ones just join the queue.
    if (meteor.fAsked) return;
    meteor.fAsked = true;
    if (picturesSource) {
        picturesSource(meteor.store, onPicturesIn);
        return;
    }
    // A picture that cannot be had takes the loader's stand-in: the meteor still falls and strikes.
    const std::string folder = AssetBlock::getFolder("special_event/halloween/ui_rex", AssetScale::Large);
    PictureLoader::Files files;
    for (const char* name : rgstPicture) files.emplace_back(folder + name + ".png", name);
    PictureLoader::load(meteor.store, std::move(files), onPicturesIn);
}

// Stacks the label, the bar and the button downwards, each placed by the height of what is above
// it. The button is made first because its width sets that of the label and the bar. The screen is
// held weakly and may have gone during the wait, in which case nothing is built.
void ClickModifierRexView::buildControls() {
    const auto screen = _screen.lock();
    if (!screen) return;
    _groupControls = std::make_shared<plat::Sprite>();
    _groupControls->setName("controlsRex");

    _buttonSummon = DisplayH::makeButton(stButton, 1);
    _buttonSummon->setName("buttonMeteor");
    const double width = _buttonSummon->width();

    _labelMultiplier = DisplayH::makeTextFieldScale(textValue(_clickmod.getMultiplerCurrent()) + "x", unit(sizeLabel),
                                                    static_cast<int>(width), static_cast<int>(unit(sizeLabel) * 1.2),
                                                    Kfont::KoriganBold, 0x000000);
    _labelMultiplier->setName("labelMeteor");
    _labelMultiplier->setHAlign(plat::HAlign::Center);
    _labelMultiplier->setTouchable(false);
    _groupControls->addChild(_labelMultiplier);

    _barPower = std::make_shared<SpriteFillbar>(_clickmod.powerMax(), _clickmod.power(), width, unit(dyBar), colorBar);
    _barPower->setName("barMeteor");
    _barPower->setTouchable(false);
    _barPower->setY(_labelMultiplier->height());
    _groupControls->addChild(_barPower);
    // Beside the bar's pictures rather than inside it, so the whole bar is the panel it reads on.
    const double dyBox = _barPower->height();
    _labelPower = DisplayH::makeTextFieldScale(stPowerOf(_clickmod), 0.9 * dyBox, static_cast<int>(width),
                                              static_cast<int>(dyBox), Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _labelPower->setName("labelPower");
    _labelPower->setHAlign(plat::HAlign::Center);
    _labelPower->setVAlign(plat::VAlign::Center);
    _labelPower->setTouchable(false);
    _labelPower->setY(_barPower->y());
    _groupControls->addChild(_labelPower);

    _buttonSummon->setY(_barPower->y() + _barPower->getHeight() + unit(dyGap));
    _groupControls->addChild(_buttonSummon);
    // Needs the finished group, as its full height is taken off: on a stage 960 high, a group of
    // 300 sits at y 180 and ends at 480.
    _groupControls->setPosition(0, H() / 2 - _groupControls->height());
    screen->addChild(_groupControls);

    _subButton = plat::ScopedListener(*_buttonSummon, plat::events::kTriggered, [this](plat::Event&) { onSummon(); });
    _subChange = plat::ScopedListener(_clickmod.events(), plat::events::kChange, [this](plat::Event&) { refreshControls(); });
    // Does more than repeat the values given above: the centring of the multiplier and the
    // button's enabled state are set nowhere else.
    refreshControls();
}

void ClickModifierRexView::refreshControls() {
    if (!_groupControls) return;
    _barPower->setValueMax(_clickmod.powerMax());
    _barPower->update(_clickmod.power());
    _labelPower->setText(stPowerOf(_clickmod));
    _labelMultiplier->setText(textValue(_clickmod.getMultiplerCurrent()) + "x");
    _labelMultiplier->setX((_groupControls->width() - _labelMultiplier->width()) / 2);
    // Follows the modifier's falling state, not _spriteMeteor, and so changes with the modifier's
    // change event.
    _buttonSummon->setEnabled(!_clickmod.fFalling());
}

// With a stage 960 high and controls of 300, the landing is at y 330, the middle of a group
// reaching from 180 to 480. Without controls it is half the stage's height.
plat::Point ClickModifierRexView::pointLanding() const {
    const double dyGroup = _groupControls ? _groupControls->height() : 0;
    return {W() / 2, H() / 2 - dyGroup / 2};
}

void ClickModifierRexView::onSummon() {
    const auto screen = _screen.lock();
    // summonMeteor() comes last because it can start a fall in the modifier: it must not be asked
    // when no screen is left or a meteor is still in flight. Once it agrees, the sprite has to
    // follow, since destroy() tells by the sprite whether there is a fall to cancel.
    if (!screen || _spriteMeteor || !_clickmod.summonMeteor().fDone) return;
    _spriteMeteor = SpriteMeteor::create(pictures().rgtexture(), *screen, _clickmod.getScaleMeteor(),
                                         {plat::CosmeticRandom::unit() * W(), 0}, _scene.juggler);
    // The height is known only once the sprite exists, so it is made at y 0 and then lifted until
    // its bottom touches the top edge.
    _spriteMeteor->setY(-_spriteMeteor->height());
    const plat::Point landing = pointLanding();
    _tweenFall = std::make_shared<plat::Tween>(_spriteMeteor, secondsFall);
    _tweenFall->moveTo(landing.x, landing.y).onComplete([this, setUp = std::weak_ptr<int>(_setUp)] {
        if (!setUp.expired()) onLanded();
    });
    _scene.juggler.add(_tweenFall);
}

// The sprite goes before the modifier lands the meteor: if the tap leads to destroy(), no fall is
// left there to cancel. The tap holds the screen weakly and does not use the view.
void ClickModifierRexView::onLanded() {
    removeMeteor();
    const std::weak_ptr<SpriteBackgroundMonster> weak = _screen;
    _clickmod.land([weak] {
        if (auto screen = weak.lock()) screen->doActionExternal();
    });
}

// Shared by the landing and by destroy(). It tells the modifier nothing, so a caller that ends a
// fall early must call cancelFall() itself. The tween is cancelled and not just dropped, because
// the juggler was handed it too.
void ClickModifierRexView::removeMeteor() {
    if (_tweenFall) _tweenFall->cancel();
    _tweenFall.reset();
    if (_spriteMeteor) _spriteMeteor->destroy();
    _spriteMeteor.reset();
}

// Can be called repeatedly, and is by setup() and the destructor. The order matters: the token
// goes first to silence late callbacks, then the listeners, so that a change event from
// cancelFall() does not refresh controls being taken down. cancelFall() must come before
// removeMeteor(), which clears the sprite it is decided by.
void ClickModifierRexView::destroy() {
    _setUp.reset();
    _subChange.reset();
    _subButton.reset();
    if (_spriteMeteor) _clickmod.cancelFall();
    removeMeteor();
    if (_groupControls) _groupControls->removeFromParent(true);
    _groupControls.reset();
    _buttonSummon.reset();
    _barPower.reset();
    _labelPower.reset();
    _labelMultiplier.reset();
    _screen.reset();
}
