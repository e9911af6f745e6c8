/*
 * Draws the resource menu: a list that makes an item for each resource, and the row that shows its
 * name, amount, extra line and at most one button. A row's build reads its item, chooses the
 * button and listens to the resource's events, so that showValue follows each change. If
 * SpriteMenuResources::_callbackKresourceChoose is set, rows offer a check button that reports the
 * choice; otherwise they offer a harvest button that switches screens. ListResources::tutstep must
 * be current before rows are built, since showButton compares it to find the one row left usable
 * in the tutorial.
 */
#include "view/menu/ListResources.h"

#include <algorithm>

#include "app/AssetBlockIcons.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/TutorialArrow.h"
#include "view/menu/SpriteMenuResources.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kButtonScale = 1.2;

AssetBlockIcons& icons() { return AssetBlockIcons::current(); }

// An empty allow list permits every resource; otherwise the very same object must be in it.
bool fAllowed(const Kresource& kresource) {
    const auto& allow = SpriteMenuResources::_rgkresourceAllow;
    return allow.empty() || std::find(allow.begin(), allow.end(), &kresource) != allow.end();
}

// An empty result makes showValue hide the extra line.
std::string stExtra(const Kresource& kresource) {
    if (const auto* supply = dynamic_cast<const KresourceSupply*>(&kresource)) return "Max: " + supply->getStringSupply();
    if (const auto* confined = dynamic_cast<const KresourceConfined*>(&kresource))
        return confined == &KresourceConfined::InnCoin ? confined->getStringRegen() : confined->getStringMenu();
    return "";
}

std::shared_ptr<plat::Button> makeButton(std::shared_ptr<plat::Button> button, const char* name) {
    button->setName(name);
    button->setScale(kButtonScale);
    return button;
}
}  // namespace

ItemRendererResource::ItemRendererResource(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : ItemRendererVH(assetman, false, false, false,
                     [this](plat::DisplayObject& icon) {
                         // White is set explicitly for known resources, so an image once blackened
                         // doesn't stay black.
                         if (auto* image = dynamic_cast<plat::Image*>(&icon))
                             image->setColor(_kresource && _kresource->fMystery() ? 0x000000 : 0xFFFFFF);
                     }),
      _context(context) {}

void ItemRendererResource::initialize() {
    // The base goes first, because the layout below measures _imageBg within _sprite.
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // The name stops short of the amount's column and shrinks to fit there, so a long name never
    // runs into the amount.
    const double xName = 0.25 * bg.width, xValue = 0.5 * bg.width;
    // With a background 1000 wide, the name starts at 250, the amount at 500, and the name may
    // take 237, which is 95 percent of the gap cut to a whole number.
    _labelName = DisplayH::makeTextFieldScale("", 80 / s(), static_cast<int>(0.95 * (xValue - xName)),
                                              static_cast<int>(100 / s()), Kfont::KoriganBold);
    _labelName->setWordWrap(false);
    _labelValue = DisplayH::makeTextFieldSmall("", 70 / s(), Kfont::MyriadBold);
    _labelExtra = DisplayH::makeTextFieldSmall("", 48 / s(), Kfont::MyriadBold);
    _labelName->setName("resourceName");
    _labelValue->setName("resourceValue");
    _labelExtra->setName("resourceExtra");
    _labelName->setPosition(xName, bg.y + 0.2 * bg.height);
    _labelValue->setPosition(xValue, bg.y + 0.2 * bg.height);
    _labelExtra->setPosition(xValue, bg.y + 0.6 * bg.height);
    const double dxTouch = 20 / s();
    _buttonHarvest = makeButton(
        std::make_shared<ButtonTouchExtendable>(DisplayH::menuTexture("Button_Mines"), "", dxTouch, dxTouch),
        "resourceHarvest");
    _buttonCheck = makeButton(DisplayH::makeButtonCheck(dxTouch, dxTouch), "resourceCheck");
    _buttonHarvest->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onHarvest(); });
    _buttonCheck->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onCheck(); });
    // Both buttons share one place at the right edge, since showButton never leaves the two
    // visible together. A tenth of the button's width stays free beside it.
    for (const auto& button : {_buttonHarvest, _buttonCheck})
        button->setPosition(bg.right() - 1.1 * button->width(), bg.y + (bg.height - button->height()) / 2);
    // The casts give the braced list a single element type, without which it wouldn't compile.
    for (const std::shared_ptr<plat::DisplayObject>& dob :
         {std::static_pointer_cast<plat::DisplayObject>(_labelName), std::static_pointer_cast<plat::DisplayObject>(_labelValue),
          std::static_pointer_cast<plat::DisplayObject>(_labelExtra),
          std::static_pointer_cast<plat::DisplayObject>(_buttonHarvest),
          std::static_pointer_cast<plat::DisplayObject>(_buttonCheck)})
        _sprite->addChild(dob);
    // Back on the stage, the row shows what changed while it was away.
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) showValue();
    });
}

std::vector<const plat::DisplayObject*> ItemRendererResource::rgdobKeep() const {
    return {_labelName.get(), _labelValue.get(), _labelExtra.get(), _buttonHarvest.get(), _buttonCheck.get()};
}

// Null when the row offers no button.
std::shared_ptr<plat::Button> ItemRendererResource::buttonShown() const {
    for (const auto& button : {_buttonCheck, _buttonHarvest})
        if (button->visible()) return button;
    return nullptr;
}

void ItemRendererResource::build() {
    const auto* item = dynamic_cast<const ItemResource*>(_dataPrev.get());
    // A row can be given another item, so the listeners on the former resource go first; otherwise
    // its changes would keep calling this row.
    _listenChange.reset();
    _listenTotal.reset();
    // Set before the base builds, because the icon function passed to the constructor reads
    // _kresource to choose the colour.
    _kresource = item ? item->kresource : nullptr;
    _functionClose = item ? item->functionClose : nullptr;
    ItemRendererVH::build();
    if (!_kresource) return;
    _labelName->setText(_kresource->fMystery() ? "????" : _kresource->getNameDisplay());
    showButton();
    _listenChange = plat::ScopedListener(_kresource->events(), "change", [this](plat::Event&) { showValue(); });
    // The amount of a confined resource also depends on its harvest, which is announced by an
    // event of its own.
    if (dynamic_cast<KresourceConfined*>(_kresource))
        _listenTotal = plat::ScopedListener(_kresource->events(), KresourceConfined::stEventHarvestChange,
                                            [this](plat::Event&) { showValue(); });
    showValue();
}

void ItemRendererResource::showButton() {
    const bool fPicker = static_cast<bool>(SpriteMenuResources::_callbackKresourceChoose);
    const bool fInn = _kresource == &KresourceConfined::InnCoin;
    // Mystery resources and those not allowed get no button in either mode. Beyond that, a picker
    // leaves out InnCoin, the normal menu shows InnCoin's button only if the player has an inn,
    // and other resources decide through fShowHarvestButton.
    bool fShown = fAllowed(*_kresource) && !_kresource->fMystery();
    if (fPicker) fShown = fShown && !fInn;
    else if (fInn) fShown = fShown && Player::inst().findLevelHighest(*Kbuilding::Inn) != -1;
    else fShown = fShown && _kresource->fShowHarvestButton();
    const auto& button = fPicker ? _buttonCheck : _buttonHarvest;
    (fPicker ? _buttonHarvest : _buttonCheck)->setVisible(false);
    button->setVisible(fShown);
    // Undoes the dimming that an earlier tutorial step may have left on this button.
    button->setTouchable(true);
    button->setAlpha(1);
    if (!Tutorial::fEnabled) return;
    const std::optional<TutStep> tutstepRow = _kresource == &KresourceSupply::Lumber ? TutStep::HarvestLumberClick
                                              : _kresource == &KresourceConfined::Wool ? TutStep::HarvestWoolClick
                                                                                        : std::optional<TutStep>();
    // tutstepRow is tested first because it is dereferenced below. On HarvestLumberClick, for
    // instance, the Lumber row gets the arrow and stays touchable, while all other rows fall
    // through and are dimmed.
    if (tutstepRow && ListResources::tutstep == tutstepRow) {
        TutorialArrow::point(button, "left", *tutstepRow);
        return;
    }
    button->setTouchable(false);
    button->setAlpha(0.2);
}

void ItemRendererResource::showValue() {
    // Changes that come while the row is off the stage are skipped here; the listener set in
    // initialize catches up when it returns.
    if (!_kresource || !stage()) return;
    if (const auto* inn = _kresource == &KresourceConfined::InnCoin ? &KresourceConfined::InnCoin : nullptr)
        _labelValue->setText(inn->getStringLeft() + " / " + inn->getStringTotal());
    else
        _labelValue->setText(_kresource->getValueString());
    const std::string st = stExtra(*_kresource);
    _labelExtra->setText(st);
    _labelExtra->setVisible(!st.empty());
}

void ItemRendererResource::onCheck() {
    // The callback stays set until the next opening.
    auto callback = SpriteMenuResources::_callbackKresourceChoose;
    // Read before closing, since closing the menu may take this row or its item away.
    Kresource* kresource = _kresource;
    // The menu closes first, so the callback can open something else without its being closed
    // again.
    if (_functionClose) _functionClose();
    if (callback && kresource) callback(*kresource);
}

void ItemRendererResource::onHarvest() {
    Kresource* kresource = _kresource;
    auto close = _functionClose;
    const auto context = _context.lock();
    ScreenMan* screenman = context ? context->screens : nullptr;
    // Without a resource or a live context nothing happens, and the menu stays open.
    if (!kresource || !screenman) return;
    const Player& player = Player::inst();
    if (auto* refined = dynamic_cast<KresourceRefined*>(kresource)) {
        // A refined resource leads to the building that refines it. If the player has none, no
        // screen is switched, but the menu still closes.
        const auto refinery = Kbuilding::getRefiningBuildingFromResource(*refined);
        if (Building* building = refinery ? player.findBuilding(*refinery->kbuildable, refinery->level) : nullptr)
            screenman->switchToBuildFinished(*building);
    } else if (kresource == &KresourceConfined::InnCoin) {
        const int level = player.findLevelHighest(*Kbuilding::Inn);
        // Level 0 is a real level; only a negative one means there is no inn to look for.
        if (Building* inn = level >= 0 ? player.findBuildingOriginal(*Kbuilding::Inn, level, true) : nullptr)
            screenman->switchToBuildFinished(*inn);
    } else {
        screenman->switchToHarvest(*kresource);
    }
    // Unlike in onCheck, closing comes last, using the copy taken at the top.
    if (close) close();
}

void ItemRendererResource::disposeExtra() {
    // Both listeners capture this row, and the resource can outlive it, so they must be released
    // here.
    _listenChange.reset();
    _listenTotal.reset();
    ItemRendererVH::disposeExtra();
}

ListResources::ListResources(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                             double height, std::function<void()> functionClose,
                             std::vector<Kresource*> rgkresourceTotal)
    : ListVH(assetman, context, width, height),
      _functionClose(std::move(functionClose)),
      _rgkresourceTotal(rgkresourceTotal.empty() ? Kresource::rgMenu() : std::move(rgkresourceTotal)),
      _context(context) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererResource>(_assetman, _context.lock()); });
    // With scrolling off, the row the tutorial points at stays where it is.
    if (Tutorial::fEnabled) setVerticalScrollPolicy(plat::ScrollPolicy::Off);
    initData();
}

void ListResources::initData() {
    tutstep = Tutorial::getTutStep();
    // update can call this on a filled list, so the old rows go first or each would appear twice.
    _listcollection->removeAll();
    for (Kresource* kresource : _rgkresourceTotal) {
        // Any name containing Experience is left out, wherever the word stands in it.
        if (kresource->fHidden() || kresource->getName().find("Experience") != std::string::npos) continue;
        auto item = std::make_shared<ItemResource>();
        item->kresource = kresource;
        item->functionClose = _functionClose;
        item->text = kresource->getNameDisplay();
        const int iasset = kresource->iassetIcon();
        item->functionDobIcon = [iasset](ItemVH::Deliver deliver) {
            icons().getImage(iasset, AssetScale::Large, false,
                             [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
        };
        _listcollection->add(std::move(item));
    }
}

bool ListResources::fListed(const Kresource& kresource) const {
    for (const auto& item : _listcollection->items())
        if (static_cast<const ItemResource&>(*item).kresource == &kresource) return true;
    return false;
}

void ListResources::update(bool) {
    // Replacing items can't add a row, so when Paper stops being hidden after the list was filled,
    // the whole list is made again.
    if (!fListed(KresourceRefined::Paper) && !KresourceRefined::Paper.fHidden()) return initData();
    tutstep = Tutorial::getTutStep();
    // A row redraws only for another item object: every row gets a fresh copy of its own.
    for (std::size_t i = 0; i < _listcollection->length(); ++i)
        _listcollection->setAt(std::make_shared<ItemResource>(static_cast<const ItemResource&>(*_listcollection->at(i))), i);
    // The tutorial may have ended since the list was made, so the policy is set anew.
    setVerticalScrollPolicy(Tutorial::fEnabled ? plat::ScrollPolicy::Off : plat::ScrollPolicy::Auto);
}
