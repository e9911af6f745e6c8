/*
 * Plays a small example behind a stone's explanation, in one of four scenes that build picks and
 * lays out at once. Pictures come through callbacks that hold the dialog and the scene only
 * weakly, so a late one finds out that its target has gone and does nothing. Since play can come
 * before the pictures, the chest and mine scenes note that it was called and start the effect when
 * the last picture arrives. Movement runs on the game's juggler, which advances the wool's
 * regrowth, the fades and the burning.
 */
#include "view/dialog/StoneTutorialScene.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "assets/AssetBlockFamily.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/KresourceConfined.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Rndm.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/SpriteCityValues.h"
#include "view/backscreen/SpriteBackgroundHarvest.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/dialog/Dlg.h"
#include "view/effects/BurningEffect.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ChestPictures.h"

namespace {

double s() { return AssetScale::scale(); }

// Without a juggler the animation is dropped and does not advance.
void animate(std::shared_ptr<plat::Animatable> animatable) {
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(std::move(animatable));
}

void fade(const std::shared_ptr<plat::DisplayObject>& dob, double alpha) {
    auto tween = std::make_shared<plat::Tween>(dob, 1);
    tween->fadeTo(alpha);
    animate(std::move(tween));
}

// Behind the dialog's texts, centred across it, its top dy units down; no wider than the dialog.
void placeCentred(Dlg& dlg, plat::DisplayObject& dob, double dy) {
    // Shrinks only: an 800 wide picture in a 600 wide dialog gets 0.75 of its present scale, a
    // narrower one keeps its own.
    if (dob.width() > dlg.dxPanel()) dob.setScale(dob.scaleX() * dlg.dxPanel() / dob.width());
    // Measured after the scaling, in the dialog's units. The picture's origin need not be its top
    // left corner, so it is moved by the gap between the edge it has and the edge it should have:
    // in a 600 wide panel, a 500 wide picture whose left edge lies at -50 moves by 100, to 50.
    const plat::Rect bounds = dob.getBounds(&dlg);
    dob.setPosition(dob.x() + (dlg.dxPanel() - bounds.width) / 2 - bounds.x, dob.y() + dy / s() - bounds.y);
}

void getImage(AssetBlock& pictures, int level, StoneTutorialScene::ImageCallback callback) {
    if (StoneTutorialScene::pictureSource) StoneTutorialScene::pictureSource(pictures, level, std::move(callback));
    else pictures.getImage(level, AssetScale::Large, false, std::move(callback));
}

// Index 0 is the very back, so whatever is added later this way lies behind what was added
// earlier.
void addBehind(Dlg& dlg, std::shared_ptr<plat::DisplayObject> dob) { dlg.addChildAt(std::move(dob), 0); }

// The flock's wool, 90 % shorn, grows back a hundredth each frame.
class SceneSheep : public StoneTutorialScene, public plat::Animatable {
public:
    void layOut(const std::shared_ptr<Dlg>& dlg) override {
        const Kresource& wool = KresourceConfined::Wool;
        _picture = std::make_shared<SpriteClickable>(SpriteBackgroundHarvest::pictures(wool), 0, nullptr,
                                                     SpriteClickable::Callback{}, false,
                                                     SpriteBackgroundHarvest::levelEmpty(wool));
        _picture->setName("stoneTutorialSheep");
        _picture->setTouchable(false);
        std::weak_ptr<Dlg> weak = dlg;
        // The callback gets the picture as an argument and needs only the dialog, so it holds
        // nothing of the scene.
        _picture->load([weak](SpriteClickable& picture) {
            auto shown = weak.lock();
            if (!shown || shown->isDisposed()) return;
            placeCentred(*shown, picture, dyScene);
        });
        addBehind(*dlg, _picture);
        // The picture reads the share through the shared number and not through the scene, so
        // neither keeps the other alive by it; advanceTime writes to the same number.
        _picture->setFunctionPercentEmpty([share = _share] { return *share; },
                                          SpriteBackgroundHarvest::pictures(wool).getPercentDxEmpty());
    }
    // Runs once: the count is -1 only before the first call and stays at 0 after the last frame.
    // The cast is needed because the base scene is not an Animatable, and while it runs the
    // juggler is handed a shared pointer to the scene.
    void play() override {
        if (_cFrames >= 0) return;
        _cFrames = cFramesRegrow;
        animate(std::static_pointer_cast<SceneSheep>(shared_from_this()));
    }
    // Counts calls and ignores the time passed, so the regrowth takes 90 frames however long they
    // last. The share starts at 0.9, is 0.89 after the first call and 0 after the last. The three
    // constants belong together: 90 frames of 0.01 must make up the 0.9 at the start, or the wool
    // jumps on the first frame.
    void advanceTime(double) override {
        if (_cFrames <= 0) return;
        // Closed mid-way: nothing left to redraw.
        if (_picture->isDisposed()) {
            // Zero makes isFinished true, which tells the juggler that the scene is done.
            _cFrames = 0;
            return;
        }
        --_cFrames;
        *_share = _cFrames * percentRegrowFrame;
        _picture->erase();
        // Whole again: a fresh copy had no emptiness of its own.
        if (_cFrames == 0) _picture->setFunctionPercentEmpty({});
    }
    bool isFinished() const override { return _cFrames == 0; }

private:
    std::shared_ptr<SpriteClickable> _picture;
    std::shared_ptr<double> _share = std::make_shared<double>(percentWoolEmpty);
    // -1 until it plays.
    int _cFrames = -1;
};

// A Rare Chest with its three locks, whose open picture fades in over it.
class SceneTreasure : public StoneTutorialScene {
public:
    // The two loads are chained: the open chest takes its scale and place from the closed one, so
    // it is asked for only once that one is in the dialog.
    void layOut(const std::shared_ptr<Dlg>& dlg) override {
        std::weak_ptr<Dlg> weak = dlg;
        ChestPictures::getSprite(*_chest, AssetScale::Large, [self = weakSelf<SceneTreasure>(), weak](std::shared_ptr<plat::DisplayObject> closed) {
            auto shown = weak.lock();
            auto scene = self.lock();
            if (!closed || !shown || !scene || shown->isDisposed()) return;
            closed->setName("stoneTutorialChest");
            placeCentred(*shown, *closed, dyScene);
            addBehind(*shown, closed);
            scene->_closed = std::move(closed);
            ChestPictures::getSpriteOpen(Ktreasure::Silver, [self, weak](std::shared_ptr<plat::DisplayObject> open) {
                auto dialog = weak.lock();
                auto scene = self.lock();
                if (!open || !dialog || !scene || dialog->isDisposed()) return;
                const auto& closed = scene->_closed;
                open->setName("stoneTutorialChestOpen");
                // Centred where the closed chest stands.
                open->setScale(open->scaleX() * closed->scaleX());
                // A closed chest at x 100 and 300 wide puts a 360 wide open one at x 70, so that
                // both share a centre although their sizes differ.
                open->setPosition(closed->x() + (closed->width() - open->width()) / 2,
                                  closed->y() + (closed->height() - open->height()) / 2);
                // Invisible until the fade, and directly above the closed chest, which keeps it
                // behind the dialog's texts.
                open->setAlpha(0);
                dialog->addChildAt(open, dialog->getChildIndex(closed.get()) + 1);
                scene->_open = std::move(open);
                // The stone landed while the pictures were still loading, so the fade that play
                // had to leave out starts here.
                if (scene->_fPlayed) scene->fadeToOpen();
            });
        });
    }
    void play() override {
        _fPlayed = true;
        if (_open) fadeToOpen();
    }

private:
    // Needs both pictures; _open is set only after _closed, so testing _open is enough.
    void fadeToOpen() {
        fade(_open, 1);
        fade(_closed, 0);
    }

    std::shared_ptr<Treasure> _chest = std::make_shared<Treasure>(Ktreasure::Silver, 3);
    std::shared_ptr<plat::DisplayObject> _closed, _open;
    bool _fPlayed = false;
};

// A city of the player's own kind that is no one's, whose prices the stone re-rolls.
class SceneCity : public StoneTutorialScene {
public:
    // The prices need no loading and go in at once. The city's picture follows when it arrives
    // and, added at the back, ends up beneath them. The scene keeps the dialog weakly for play.
    void layOut(const std::shared_ptr<Dlg>& dlg) override {
        _dlg = dlg;
        _city.initValues(_draws);
        _values = makeValues();
        _values->setPosition(dlg->dx(), dyCity / s());
        addBehind(*dlg, _values);
        std::weak_ptr<Dlg> weak = dlg;
        getImage(AssetBlockCity::inst(), Kcity::Basic.iasset(),
                 [self = weakSelf<SceneCity>(), weak](std::shared_ptr<plat::Image> picture) {
            auto shown = weak.lock();
            auto scene = self.lock();
            if (!picture || !shown || !scene || shown->isDisposed()) return;
            picture->setName("stoneTutorialCity");
            // The height limit is the largest int, so in practice the dialog's width alone sets
            // the size.
            DisplayH::scaleToSize(*picture, shown->dxPanel(), std::numeric_limits<int>::max(), true);
            placeCentred(*shown, *picture, dyCity);
            addBehind(*shown, std::move(picture));
            scene->_fTexture = true;
        });
    }
    // Works whether or not the city's picture has arrived, since only the prices change. A second
    // call does nothing.
    void play() override {
        auto dlg = _dlg.lock();
        if (!dlg || dlg->isDisposed() || _fPlayed) return;
        _fPlayed = true;
        _city.changeSellValues(_draws);
        // Built after the re-roll so that it carries the new prices; it takes the old display's
        // place, one step above it, for the cross-fade.
        auto fresh = makeValues();
        fresh->setPosition(_values->x(), _values->y());
        dlg->addChildAt(fresh, dlg->getChildIndex(_values.get()) + 1);
        // The exchange hands over the old display while _values already points to the new one.
        SpriteCityValues::crossFade(std::exchange(_values, fresh), fresh);
    }
    void dispose() override {
        // Names the same level and scale that getImage asks the set for by default, and runs only
        // if the picture was placed.
        if (_fTexture) AssetBlockCity::inst().disposeTexture(Kcity::Basic.iasset(), AssetScale::Large);
    }

private:
    // Used for the prices before and after the re-roll, so that the two differ in their numbers
    // alone.
    std::shared_ptr<SpriteCityValues> makeValues() const {
        auto values = std::make_shared<SpriteCityValues>(_city, 90 / s(), 3, true, plat::Color(0xFFFFFF));
        values->setName("stoneTutorialPrices");
        values->setAlpha(0.9);
        return values;
    }

    // Built as if read from a save: never among the player's cities. Its prices come from draws of
    // its own, so showing them leaves the game's stream where it was.
    City _city{Kcity::Basic, 100'000};
    Rndm _draws;
    std::weak_ptr<Dlg> _dlg;
    std::shared_ptr<SpriteCityValues> _values;
    bool _fTexture = false;
    bool _fPlayed = false;
};

// A Stone Mine over a Coal Mine at the same place; the stone burns the Stone Mine away.
class SceneMine : public StoneTutorialScene {
public:
    void layOut(const std::shared_ptr<Dlg>& dlg) override {
        std::weak_ptr<Dlg> weak = dlg;
        AssetBlock& mines = SpriteBackgroundMine::pictures();
        // The Coal Mine comes first because the Stone Mine is fitted to it. The set is captured by
        // reference and has to outlive the load.
        getImage(mines, Kmine::CoalMine.valueAsset(),
                 [self = weakSelf<SceneMine>(), weak, &mines](std::shared_ptr<plat::Image> coal) {
            auto shown = weak.lock();
            if (!coal || !shown || !self.lock() || shown->isDisposed()) return;
            coal->setName("stoneTutorialCoalMine");
            placeCentred(*shown, *coal, dyScene);
            addBehind(*shown, coal);
            getImage(mines, Kmine::Normal.valueAsset(),
                     [self, weak, coal](std::shared_ptr<plat::Image> stone) {
                auto dialog = weak.lock();
                auto scene = self.lock();
                if (!stone || !dialog || !scene || dialog->isDisposed()) return;
                stone->setName("stoneTutorialStoneMine");
                // Takes over the Coal Mine's scale as it is, unlike the chest, which multiplies it
                // with its own; both mines are thus drawn at one scale and centred on each other.
                stone->setScale(coal->scaleX());
                stone->setPosition(coal->x() + (coal->width() - stone->width()) / 2,
                                   coal->y() + (coal->height() - stone->height()) / 2);
                dialog->addChildAt(stone, dialog->getChildIndex(coal.get()) + 1);
                scene->_stoneMine = std::move(stone);
                if (scene->_fPlayed) scene->burn();
            });
        });
    }
    void play() override {
        _fPlayed = true;
        if (_stoneMine) burn();
    }

private:
    void burn() {
        // A picture already taken out of its parent has nowhere to burn.
        if (!_stoneMine->parent()) return;
        // In the picture's own units, so its place and scale in the dialog do not matter: bounds
        // of 400 x 200 from 0, 0 give the centre 200, 100. This must come before the exchange
        // below, which empties _stoneMine. With the pointer empty, a second play finds nothing to
        // burn.
        const plat::Rect local = _stoneMine->getBounds(_stoneMine.get());
        auto burning = BurningEffect::create(std::exchange(_stoneMine, nullptr), local.x + local.width / 2,
                                             local.y + local.height / 2, 12, {}, 100, 500, false, 5);
        if (burning->imageBurning()) burning->imageBurning()->setName("stoneTutorialBurning");
        animate(std::move(burning));
    }

    std::shared_ptr<plat::Image> _stoneMine;
    bool _fPlayed = false;
};

}  // namespace

// Kinds are told apart by address, so kstone must be the KstoneOther object itself; a copy would
// match none and give null.
std::shared_ptr<StoneTutorialScene> StoneTutorialScene::build(const Kstone& kstone, const std::shared_ptr<Dlg>& dlg) {
    std::shared_ptr<StoneTutorialScene> scene;
    if (&kstone == &KstoneOther::Sheep) scene = std::make_shared<SceneSheep>();
    else if (&kstone == &KstoneOther::Treasure) scene = std::make_shared<SceneTreasure>();
    else if (&kstone == &KstoneOther::City) scene = std::make_shared<SceneCity>();
    else if (&kstone == &KstoneOther::Mine) scene = std::make_shared<SceneMine>();
    // Not done in a constructor, because layOut calls weakSelf, which works only once a shared
    // pointer owns the scene.
    if (scene) scene->layOut(dlg);
    return scene;
}
