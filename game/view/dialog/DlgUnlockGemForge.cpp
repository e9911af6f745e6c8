/*
 * Lets the player drag stones onto a forge picture to turn them into Gem stones. load gathers the
 * pictures of all forgeable stones and of the forge, and the last arrival triggers build, which
 * lays out the description, the forge, the Gem count, the stones around them and the power text.
 * Each SpriteForgeStone owns its drag and follows its stone's change event. A drop comes back to
 * onDrop, which forges and, if that worked, shows a rising Gem and a burst and renews the Gem
 * count.
 */
#include "view/dialog/DlgUnlockGemForge.h"

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "data/stones/StoneForge.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/DragDrop.h"
#include "view/menu/ArtifactPictures.h"
#include "view/effects/ImageExplode.h"
#include "view/effects/StonePicture.h"

namespace {

double S() { return AssetScale::scale(); }

// Time stones are drawn at another scale and shifted within their column, see placeStones.
bool fTime(const Kstone& kstone) { return dynamic_cast<const KstoneTime*>(&kstone) != nullptr; }

void playSound(const Kstone& kstone) {
    if (Ksound* ksound = Ksound::fromName(kstone.getKsound())) ksound->play();
}

std::string gemCount() { return Kfont::formatInteger(Player::inst().cGem(), nullptr, false, false); }

}  // namespace

// --- SpriteForgeStone ---

SpriteForgeStone::SpriteForgeStone(Kstone& kstone, std::shared_ptr<plat::Image> image,
                                   std::shared_ptr<plat::DisplayObject> forge,
                                   std::function<void(SpriteForgeStone&)> onDrop)
    : _kstone(&kstone), _image(std::move(image)) {
    setName("forgeStone_" + kstone.name());
    addChild(_image);
    // The label is fitted to the image's current width, so the image must have its final scale
    // before it is handed in.
    _labelCount = DisplayH::makeTextFieldScale(countText(), 50 / S(), static_cast<int>(_image->width()),
                                               static_cast<int>(60 / S()), Kfont::KoriganBold);
    _labelCount->setY(_image->height());
    _labelCount->setTouchable(false);
    addChild(_labelCount);
    // The callback may hold a bare this because the sprite owns the drag object.
    _dragdrop = std::make_unique<plat::DragDrop>(_image, [this, onDrop = std::move(onDrop)] { onDrop(*this); },
                                                 std::move(forge));
    _listenCount = plat::ScopedListener(kstone.events(), plat::events::kChange, [this](plat::Event&) { update(); });
    update();
}

SpriteForgeStone::~SpriteForgeStone() = default;

std::string SpriteForgeStone::countText() const {
    return Kfont::formatInteger(Player::inst().getStoneValue(*_kstone), nullptr, false, false);
}

// With none held, the stone is half transparent and cannot be dragged; it comes back to life when
// the change event reports a new stone.
void SpriteForgeStone::update() {
    _labelCount->setText(countText());
    const bool fHeld = Player::inst().getStoneValue(*_kstone) > 0;
    _dragdrop->setTouchable(fHeld);
    _image->setAlpha(fHeld ? 1 : 0.5);
}

// --- DlgUnlockGemForge ---

std::shared_ptr<DlgUnlockGemForge> DlgUnlockGemForge::show(const Kartifact& kartifact, bool fNew) {
    // load calls shared_from_this, which works only once a shared_ptr owns the dialog, so it
    // cannot run in the constructor.
    auto dlg = std::make_shared<DlgUnlockGemForge>(kartifact, fNew);
    dlg->load();
    return dlg;
}

DlgUnlockGemForge::DlgUnlockGemForge(const Kartifact& kartifact, bool fNew) : DlgArtifact(kartifact, fNew) {
    for (Kstone* kstone : Kstone::rg())
        if (StoneForge::fForgeableToGem(*kstone)) _rgkstone.push_back(kstone);
}

// Fills up to four columns from top to bottom, with n / 4 rounded up as the number of rows. For n
// = 10 there are 3 rows, so stone 7 stands in column 2, row 1. The minimum of one row avoids a
// division by zero when n is 0.
DlgUnlockGemForge::Place DlgUnlockGemForge::placeOf(int i, int n) {
    const int cRow = std::max(1, (n + 3) / 4);
    return {.column = i / cRow, .row = i % cRow};
}

void DlgUnlockGemForge::load() {
    auto self = std::static_pointer_cast<DlgUnlockGemForge>(shared_from_this());
    _rgpicture.resize(_rgkstone.size());
    // One arrival for each stone and one for the forge. The slots and the count are set before the
    // first request, because a picture may be delivered at once.
    _cWaiting = static_cast<int>(_rgkstone.size()) + 1;
    // Holds the dialog alive until the pictures are in. A null picture counts as an arrival too,
    // otherwise build would never run.
    auto arrived = [self] {
        if (--self->_cWaiting == 0) self->build();
    };
    for (std::size_t i = 0; i < _rgkstone.size(); ++i)
        getStonePictureStill(*_rgkstone[i], [self, i, arrived](std::shared_ptr<plat::DisplayObject> dob) {
            self->_rgpicture[i] = std::move(dob);
            arrived();
        });
    loadPicture([this, arrived](std::shared_ptr<plat::Image> image) {
        // A plain square replaces a missing forge picture, so build and the drags have a _forge to
        // work with.
        _forge = image ? std::static_pointer_cast<plat::DisplayObject>(image)
                       : std::make_shared<plat::Quad>(220 / S(), 220 / S(), 0xC9A227);
        arrived();
    });
}

void DlgUnlockGemForge::build() {
    if (isDisposed() || !fBuilt()) return;
    const double dxDialog = dxPanel();
    auto name = addName(10 / S());

    auto desc = DisplayH::makeTextFieldWrap(kartifact().desc(), 50 / S(), dxDialog - 3 * dx());
    desc->setHAlign(plat::HAlign::Center);
    desc->setPosition((dxDialog - desc->width()) / 2, name->y() + name->height() + 30 / S());
    addChild(desc);
    fadeIn(desc, 2);
    const double yDescBottom = desc->y() + desc->height();

    _forge->setName("gemForge");
    _forge->setPosition((dxDialog - _forge->width()) / 2, yDescBottom + 30 / S());
    addChild(_forge);
    const double yForgeBottom = _forge->y() + _forge->height();

    // Created before the Gem picture is requested, since the callback measures the label and
    // places it.
    _labelGems = DisplayH::makeTextFieldSmall(gemCount(), 100 / S(), Kfont::KoriganBold);
    _labelGems->setName("forgeGems");
    std::weak_ptr<int> alive = this->alive();
    const double yGems = yForgeBottom + 20 / S();
    getStonePictureStill(KstoneOther::Gem, [this, alive, yGems](std::shared_ptr<plat::DisplayObject> gem) {
        if (alive.expired() || isDisposed()) return;
        double dxGem = 0;
        if (gem && gem->height() > 0) {
            gem->setScale(gem->scaleX() * _labelGems->height() / gem->height());
            dxGem = gem->width() + 10 / S();
        }
        // Centres picture and number as one group: on a panel 1000 wide, with dxGem 100 and a
        // label of 200, the Gem starts at 350 and the number at 450. Without a picture dxGem is 0
        // and the number is centred alone.
        const double x = (dxPanel() - dxGem - _labelGems->width()) / 2;
        if (gem) {
            gem->setPosition(x, yGems);
            addChild(gem);
        }
        _labelGems->setPosition(x + dxGem, yGems);
    });
    addChild(_labelGems);

    // The stones have to be placed before addPower, which reads their positions to find the free
    // room in the middle.
    placeStones(yDescBottom);
    addPower(std::max(yForgeBottom, yDescBottom) + 170 / S());
    updateHeight();
    showModal(true, false);
}

void DlgUnlockGemForge::addPower(double y) {
    // The power stands in the room between the inner columns of stones, so no stone covers it.
    const double dxDialog = dxPanel();
    double xLeft = 2 * dx(), xRight = dxDialog - 2 * dx();
    const double xMiddle = dxDialog / 2;
    for (const auto& stone : _rgstone) {
        // A stone counts as left or right by its centre. With a scale of 1, a panel of 1000 and
        // stones 150 wide at 250 and 600, the text gets 410 to 590.
        if (stone->x() + stone->width() / 2 < xMiddle) xLeft = std::max(xLeft, stone->x() + stone->width() + 10 / S());
        else xRight = std::min(xRight, stone->x() - 10 / S());
    }
    // The lower bound keeps the wrap width positive when the columns leave hardly any room.
    auto power = DisplayH::makeTextFieldWrap(LS("artifact." + kartifact().id() + ".power"), 60 / S(),
                                             std::max(xRight - xLeft, 100 / S()));
    power->setName("forgePower");
    power->setHAlign(plat::HAlign::Center);
    power->setPosition((xLeft + xRight - power->width()) / 2, y);
    addChild(power);
    fadeIn(power, 2);
}

void DlgUnlockGemForge::placeStones(double yTop) {
    const int n = static_cast<int>(_rgkstone.size());
    const double dxDialog = dxPanel();
    for (int i = 0; i < n; ++i) {
        // Only a real image can be dragged, so a missing picture or another kind of display object
        // is left out. Its place stays empty, because places go by i and not by the stones added.
        auto image = std::dynamic_pointer_cast<plat::Image>(_rgpicture[static_cast<std::size_t>(i)]);
        if (!image) continue;
        Kstone& kstone = *_rgkstone[static_cast<std::size_t>(i)];
        image->setScale(fTime(kstone) ? 0.65 : 1.2);
        std::weak_ptr<int> alive = this->alive();
        auto stone = std::make_shared<SpriteForgeStone>(kstone, image, _forge, [this, alive](SpriteForgeStone& dropped) {
            if (!alive.expired()) onDrop(dropped);
        });
        const Place place = placeOf(i, n);
        const double xRight = dxDialog - dx() - stone->width();
        // Two columns stand at each side, 220 apart, which leaves the middle to the forge and the
        // texts. The right pair is measured from this stone's own width.
        const double xColumn[] = {dx(), dx() + 220 / S(), xRight - 220 / S(), xRight};
        double x = xColumn[place.column];
        if (fTime(kstone)) x += stone->width() / 2;
        stone->setPosition(x, yTop + place.row * 280 / S());
        addChild(stone);
        _rgstone.push_back(std::move(stone));
    }
}

void DlgUnlockGemForge::onDrop(SpriteForgeStone& stone) {
    playSound(stone.kstone());
    playSound(KstoneOther::Gem);
    // Both sounds have played by now, even for a refused forging; a refusal changes nothing else
    // here.
    if (!StoneForge::forgeGem(stone.kstone()).fDone) return;
    showGemRising();
    // The dragged copy bursts where it was let go; the drag takes the copy itself away.
    const plat::Image& dragged = *stone.dragdrop().imageDrag();
    // The burst goes into the copy's own parent, where the copy's position means the same spot. A
    // copy without a parent gets no burst.
    if (plat::DisplayObjectContainer* parent = dragged.parent()) {
        auto burst = ImageExplode::create(dragged, 15, 15);
        burst->setPosition(dragged.x(), dragged.y());
        burst->setScale(dragged.scaleX());
        parent->addChild(burst);
    }
    _labelGems->setText(gemCount());
}

void DlgUnlockGemForge::showGemRising() {
    std::weak_ptr<int> alive = this->alive();
    getStonePictureStill(KstoneOther::Gem, [this, alive](std::shared_ptr<plat::DisplayObject> gem) {
        plat::Juggler* j = juggler();
        if (alive.expired() || !gem || !j) return;
        gem->setName("forgeGemRising");
        // The rising Gem must not catch touches meant for the stones and the forge beneath it.
        gem->setTouchable(false);
        gem->setPosition(_forge->x() + (_forge->width() - gem->width()) / 2,
                         _forge->y() + (_forge->height() - gem->height()) / 2);
        gem->setAlpha(0);
        addChild(gem);
        auto appear = std::make_shared<plat::Tween>(gem, 0.5);
        appear->fadeTo(1);
        auto rise = std::make_shared<plat::Tween>(gem, 2);
        // The delay equals the length of the first tween, so the two fades do not overlap: the Gem
        // appears in 0.5 s, then climbs 250 / S() and fades for 2 s, and is removed after 2.5 s in
        // all.
        rise->animate(plat::TweenProperty::Y, gem->y() - 250 / S()).fadeTo(0).setDelay(0.5).onComplete(
            [weak = std::weak_ptr<plat::DisplayObject>(gem)] {
                if (auto shown = weak.lock()) shown->removeFromParent(true);
            });
        j->add(appear);
        j->add(rise);
    });
}
