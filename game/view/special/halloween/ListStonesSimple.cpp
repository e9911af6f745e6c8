/*
 * Puts candies in a list of rows and lets the player use one from its row.
 * ListStonesSimple::initData wraps each candy in an ItemStoneSimple, and the renderer's build
 * takes the candy from that item, lays out its texts and listens to its changes. From then on
 * refresh redraws the changing parts, called by the candy's change event and, while the candy
 * runs, by a tick each second. A press on the button goes through onUse to CandyCommands::use, and
 * on success the given close function runs. The candies are held as plain pointers, so they must
 * outlive the rows.
 */
#include "view/special/halloween/ListStonesSimple.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/TutSpecial.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/KstoneHalloween.h"
#include "view/TutSpecialArrow.h"
#include "view/dialog/DlgOkay.h"
#include "view/effects/LootFloat.h"
#include "view/helpers/DisplayH.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/halloween/DlgSurpriseEgg.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double kUseScale = 0.8;
constexpr plat::Color kColorCountdown = 0xFF0000;

// The first-run tutorial ends with the first Pixie Sticks used.
bool fTutorialCandy(const KstoneSpecial& candy) {
    // The cast picks the candy by its class, so a candy of another kind neither gets the arrow nor
    // ends the tutorial.
    return TutSpecial::fTutorialRunning && dynamic_cast<const KstoneHalloweenClick*>(&candy) != nullptr;
}

void endTutorial() {
    // Taken off its parent before the shared reference is cleared, since that reference is how the
    // arrow is reached here.
    if (const auto& arrow = TutSpecialArrow::imageArrow()) arrow->removeFromParent(true);
    TutSpecialArrow::setImageArrow(nullptr);
    auto dialog = std::make_shared<DlgSpecialEvent>(
        std::vector<std::string>{"Ha, now were cooking!", "Click away for some real damage!",
                                 "That's all you need to know for now, I'm sure you can figure out the rest!"},
        DlgSpecialEvent::Options{});
    dialog->start();
    // fTutorialCandy reads this flag, so once it is down a rebuilt row draws no arrow and a later
    // use does not bring the dialog again.
    TutSpecial::fTutorialRunning = false;
}

}  // namespace

ItemRendererListStoneSimple::ItemRendererListStoneSimple(AssetStore& assetman, std::function<void()> functionClose)
    : ItemRendererVH(assetman, false, false, false, [this](plat::DisplayObject& icon) { onIconPlaced(icon); }),
      _functionClose(std::move(functionClose)) {}

// Reads _candy, so build must have set it before the icon is placed. An icon that is not an Image
// keeps its colours.
void ItemRendererListStoneSimple::onIconPlaced(plat::DisplayObject& icon) {
    auto* image = dynamic_cast<plat::Image*>(&icon);
    if (image && _candy && _candy->fHidden()) image->setColor(0x000000);
}

// Rounds up, so the last fraction of a second still reads 00:01 and 00:00 appears only when no
// time is left; negative times count as zero. 61200 ms gives 62 seconds and "01:02". Minutes do
// not roll over into hours: 3600000 ms gives "60:00".
std::string ItemRendererListStoneSimple::stMinutesSeconds(double dtick) {
    const auto seconds = static_cast<long>(std::ceil(std::max(dtick, 0.0) / 1000));
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

// Makes the parts that last from one build to the next; build merely positions them and refresh
// fills them. Sizes are divided by the asset scale, so at a scale of 2 the count's box is 77 by
// 35.
void ItemRendererListStoneSimple::initialize() {
    ItemRendererVH::initialize();
    _buttonUse = DisplayH::makeButton(stUse, kUseScale);
    _buttonUse->setName("candyUse");
    _buttonUse->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onUse(); });
    _sprite->addChild(_buttonUse);
    _labelCount = DisplayH::makeTextFieldScale("", 56 / s(), static_cast<int>(154 / s()), static_cast<int>(70 / s()),
                                               Kfont::KoriganBold);
    _labelCount->setHAlign(plat::HAlign::Center);
    _labelCount->setName("candyCount");
    _sprite->addChild(_labelCount);
    _labelTimeLeft = DisplayH::makeTextFieldScale("", 64 / s(), static_cast<int>(220 / s()), static_cast<int>(80 / s()),
                                                  Kfont::KoriganBold, kColorCountdown);
    _labelTimeLeft->setHAlign(plat::HAlign::Center);
    _labelTimeLeft->setName("candyTimeLeft");
    _sprite->addChild(_labelTimeLeft);
}

// These three are made once in initialize and build does not make them again, so they must stay
// when a row is rebuilt. The name and description are missing here because each build makes new
// ones.
std::vector<const plat::DisplayObject*> ItemRendererListStoneSimple::rgdobKeep() const {
    return {_buttonUse.get(), _labelCount.get(), _labelTimeLeft.get()};
}

void ItemRendererListStoneSimple::build() {
    // Dropped first because build may return early for a row without a candy, and the former
    // candy's changes would then go on reaching this row.
    _listenCandy.reset();
    const auto* item = dynamic_cast<const ItemStoneSimple*>(_dataPrev.get());
    // Set before the base builds the row, since onIconPlaced looks at it to decide on the
    // silhouette.
    _candy = item ? item->candy : nullptr;
    ItemRendererVH::build();
    if (!_candy) return;
    // Name and description are placed by fractions of the background: with a background 600 wide
    // at x 0 they start at 162, and the description wraps at 300, so it ends by 462.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const bool fHidden = _candy->fHidden();
    _labelName = DisplayH::makeTextFieldSmall(fHidden ? stHidden : _candy->nameDisplay(), 56 / s(), Kfont::KoriganBold);
    _labelName->setName("candyName");
    _labelName->setPosition(bg.x + 0.27 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_labelName);
    const double dxDesc = 0.5 * bg.width;
    _labelDesc = DisplayH::makeTextFieldWrap(fHidden ? stHidden : _candy->getDesc(), 48 / s(), dxDesc, Kfont::Korigan);
    _labelDesc->setName("candyDesc");
    _labelDesc->setPosition(bg.x + 0.27 * bg.width, _labelName->y() + _labelName->height());
    _sprite->addChild(_labelDesc);

    // The button is placed first because the other two take their place from it. The count is
    // centred above it, even when wider: a button at 400, 100 wide, puts a count 154 wide at 373.
    // The countdown shares the button's middle line and right edge, as it appears in its stead.
    const double xRight = bg.right() - 30 / s();
    _buttonUse->setPosition(xRight - _buttonUse->width(), bg.bottom() - 18 / s() - _buttonUse->height());
    _labelCount->setPosition(_buttonUse->x() + (_buttonUse->width() - _labelCount->width()) / 2,
                             _buttonUse->y() - _labelCount->height());
    _labelTimeLeft->setPosition(xRight - _labelTimeLeft->width(),
                                _buttonUse->y() + (_buttonUse->height() - _labelTimeLeft->height()) / 2);
    _listenCandy = plat::ScopedListener(_candy->events(), plat::events::kChange, [this](plat::Event&) { refresh(); });
    refresh();
    pointTutorial();
}

// Brings count, button and countdown in line with the candy's present state, and may run at any
// time after initialize. The tick that finds the candy no longer running brings the button back
// and ends its own listening. A call that comes while the row has no candy does nothing.
void ItemRendererListStoneSimple::refresh() {
    if (!_candy) return;
    _labelCount->setText(Kfont::formatInteger(Kspecialevent::getStoneValue(*_candy), nullptr, false, false));
    const bool fHidden = _candy->fHidden();
    const bool fRunning = _candy->fActive();
    _labelTimeLeft->setVisible(fRunning);
    _buttonUse->setVisible(!fHidden && !fRunning);
    // Both conditions matter: a candy may be held and yet have no effect now. With a count of 0
    // the button stays in view at half opacity, unless the candy is hidden or running.
    const bool fEnabled = Kspecialevent::getStoneValue(*_candy) >= 1 && _candy->fCanTrigger();
    _buttonUse->setEnabled(fEnabled);
    _buttonUse->setAlpha(fEnabled ? 1 : 0.5);
    if (!fRunning) {
        _listenSecond.reset();
        return;
    }
    _labelTimeLeft->setText(stMinutesSeconds(_candy->getDtickLeft()));
    // Each tick comes back through here, so without this test the row would subscribe anew every
    // second.
    if (!_listenSecond.isActive()) _listenSecond = TimerGlobalSeconds::addEventListener([this] { refresh(); });
}

// Expects a candy and a button already in position, which is why build calls it last.
void ItemRendererListStoneSimple::pointTutorial() {
    if (!fTutorialCandy(*_candy)) return;
    TutSpecialArrow::addArrow(*_sprite, _buttonUse->x() - 120 / s(), _buttonUse->y() + _buttonUse->height() / 2,
                              std::numbers::pi / 2);
    // Turned about its tip, which stands on the button's middle line.
    if (const auto& arrow = TutSpecialArrow::imageArrow()) arrow->setPivot(arrow->texture()->width() / 2, 0);
}

// Candy and tutorial state are read before the command runs, because using the candy may change
// what the row shows. A refusal shows its reason and leaves both the menu and the tutorial as they
// were.
void ItemRendererListStoneSimple::onUse() {
    KstoneSpecial* candy = _candy;
    if (!candy) return;
    const bool fTutorial = fTutorialCandy(*candy);
    const CommandResult<CandyCommands::Used> used = CandyCommands::use(*candy);
    if (!used.fDone) {
        DlgOkay::show(used.refusal);
        return;
    }
    if (fTutorial) endTutorial();
    // Copied to a local because closing the menu may destroy this row and its member with it. For
    // the same reason nothing after the call touches a member; the hatching reads the local
    // result.
    auto close = _functionClose;
    if (close) close();
    if (used.changed.kresourceHatched) DlgSurpriseEgg::show(*used.changed.kresourceHatched);
}

// Both listeners call refresh on this row, so they end before the base takes the row apart.
void ItemRendererListStoneSimple::disposeExtra() {
    _listenCandy.reset();
    _listenSecond.reset();
    ItemRendererVH::disposeExtra();
}

// The candies are stored before initData reads them. Each renderer gets its own copy of the close
// function.
ListStonesSimple::ListStonesSimple(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                   std::vector<KstoneSpecial*> rgcandy, double width, double height,
                                   std::function<void()> functionClose)
    : ListVH(assetman, context, width, height), _rgcandy(std::move(rgcandy)), _functionClose(std::move(functionClose)) {
    initData();
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListStoneSimple>(_assetman, _functionClose); });
}

// Touch is turned off while the rows change under the player's finger, and initData turns it on
// again at its end.
void ListStonesSimple::updateStone(std::vector<KstoneSpecial*> rgcandy) {
    setTouchable(false);
    _rgcandy = std::move(rgcandy);
    initData();
}

// Overwrites rows in place, then adds or trims at the end. Going from 3 candies to 5 sets rows 0
// to 2 and adds two; going from 5 to 2 sets rows 0 and 1 and removes the last three. An empty list
// removes every row. The candies must not be null.
void ListStonesSimple::initData() {
    for (std::size_t i = 0; i < _rgcandy.size(); ++i) {
        KstoneSpecial* candy = _rgcandy[i];
        auto item = std::make_shared<ItemStoneSimple>();
        item->candy = candy;
        item->text = candy->fHidden() ? ItemRendererListStoneSimple::stHidden : candy->nameDisplay();
        item->functionDobIcon = [candy](ItemVH::Deliver deliver) {
            candy->getDob([deliver = std::move(deliver), name = candy->nameDisplay()](const LootPicture& picture) {
                LootFloat::buildDob(picture, name, deliver);
            });
        };
        if (i < _listcollection->length()) _listcollection->setAt(std::move(item), i);
        else _listcollection->add(std::move(item));
    }
    while (_listcollection->length() > _rgcandy.size()) _listcollection->removeAt(_listcollection->length() - 1);
    setTouchable(true);
}
