/*
 * Builds the frame that the bottom menus share and keeps its parts in step. The constructor makes
 * the panel and the close button; a derived menu then fills the slot through addSpriteToMain and
 * may add tabs through buildTabbar. The tab bar makes its tabs with tabFactory and dresses them
 * with tabInitializer, which reads _rgobject by index. Label pictures come through callbacks that
 * may run late, so those hold the tab weakly. Locked tabs are noted in lists that
 * onSpecialUnlocked empties.
 */
#include "view/menu/SpriteMenuBackground.h"

#include <algorithm>
#include <string>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/KlabelTabbar.h"
#include "assets/Ksound.h"
#include "data/Kability.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/NineSlice.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/ui/TabBar.h"
#include "special/Kspecialevent.h"
#include "view/ScreenMan.h"

namespace {

// Divides lengths written for the largest pictures: at a scale of 2, 16 / s() is 8.
double s() { return AssetScale::scale(); }

// The ability that unlocks a tab's feature; none for a tab that is never locked.
Kability* kabilityLocking(const KlabelTabbar* klabel) {
    // Labels are compared by address, so only the static KlabelTabbar objects themselves match.
    if (klabel == &KlabelTabbar::Special) return &Kability::SpecialBuildings;
    if (klabel == &KlabelTabbar::Time) return &Kability::TimeStones;
    if (klabel == &KlabelTabbar::Treasure || klabel == &KlabelTabbar::Maps) return &Kability::TreasureMap;
    return nullptr;
}

// Scales by width alone and lets the height follow: a picture 200 wide asked for 300 gets scale
// 1.5. A picture without width keeps its scale, which avoids a division by zero.
std::shared_ptr<plat::Image> imageScaledToWidth(const std::shared_ptr<plat::Texture>& texture, double width) {
    auto image = std::make_shared<plat::Image>(texture);
    if (image->width() > 0) image->setScale(width / image->width());
    return image;
}

}  // namespace

SpriteMenuBackground::SpriteMenuBackground(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : _assetman(assetman), _context(context) {
    buildMain();
    buildButtonClose();
}

SpriteMenuBackground::~SpriteMenuBackground() = default;

// On a wide screen a top bar of 1000 gives 1200, or the stage's width if that is less.
double SpriteMenuBackground::widthTotal() {
    if (!PlatHelper::fWidescreen) return StageHelper::stageWidth();
    return std::min(1.2 * ScreenMan::getWidthTopbar(), StageHelper::stageWidth());
}

double SpriteMenuBackground::widthMax() {
    return PlatHelper::fWidescreen ? widthTotal() : 0.93 * StageHelper::stageWidth();
}

// The panel's foot stands 16/s behind the bottom bar (getHeightDisplay); what the menu holds ends
// above it, so no row is cut by the bar.
double SpriteMenuBackground::heightMax() { return 0.52 * StageHelper::stageHeight() - 24 / s(); }

// The panel must stay the first child of _spriteMain: addSpriteToMain counts on finding content
// from index 1 up.
void SpriteMenuBackground::buildMain() {
    _spriteMain = std::make_shared<plat::Sprite>();
    const double dx = widthMax(), dy = 0.55 * StageHelper::stageHeight();
    std::shared_ptr<plat::DisplayObject> panel;
    // An event's menus made with the event's pictures take the panel from the menus' own.
    auto texture = _assetman.getTexture("Bg_Menu");
    if (!texture) texture = DisplayH::menuTexture("Bg_Menu");
    if (texture) {
        // Its rounded corners kept whole, its edges and its solid middle stretched: the middle,
        // most of the panel, is drawn without blending.
        const double corner = 80 / s();
        // The rectangle is the stretched middle: a 400 by 300 picture with corners of 80 leaves
        // 240 by 140. The picture has to be larger than two corners each way, or the middle has no
        // size left.
        panel = makeNineSlice(texture, {corner, corner, texture->width() - 2 * corner, texture->height() - 2 * corner},
                              dx, dy);
    } else {
        // Without its picture the panel keeps its place and size.
        panel = std::make_shared<plat::Quad>(dx, dy, 0xE8D8B0);
    }
    // On a stage 1000 wide the panel is 930 and starts at 35; on a wide screen it fills the whole
    // menu width.
    panel->setX(PlatHelper::fWidescreen ? 0 : (StageHelper::stageWidth() - dx) / 2);
    _spriteMain->addChild(panel);
    addChild(_spriteMain);
}

void SpriteMenuBackground::buildButtonClose() {
    _buttonClose = DisplayH::makeButtonClose();
    _buttonClose->setName("close");
    // close is virtual, so a tap runs the derived menu's override.
    _buttonClose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
    addChild(_buttonClose);
}

void SpriteMenuBackground::close() { removeFromParent(false); }

void SpriteMenuBackground::addSpriteToMain(const std::shared_ptr<plat::DisplayObject>& dob, double dyOffset,
                                           bool fRemove) {
    // Old content goes before the height is read below, so its size can't shift the new content.
    // It is detached without being disposed, since menus keep their lists and pages to show again.
    if (fRemove && _spriteMain->numChildren() > 1) _spriteMain->removeChildAt(1, false);
    // With a stage 1000 high, scale 1 and only the panel inside, content starts at about 30; a
    // list of heightMax, 496, then ends near 526, above the panel's foot at 550.
    dob->setY(0.055 * _spriteMain->height() + dyOffset);
    dob->setX(PlatHelper::fWidescreen ? 0 : 0.037 * _spriteMain->width());
    _spriteMain->addChild(dob);
}

// The pointer leads into _rgobject and is good only until the next buildTabbar.
const MenuTab* SpriteMenuBackground::getDataFromTabbar(const KlabelTabbar* klabel) const {
    const auto it = std::find_if(_rgobject.begin(), _rgobject.end(),
                                 [klabel](const MenuTab& tab) { return tab.klabel == klabel; });
    return it != _rgobject.end() ? &*it : nullptr;
}

// Starts afresh at each call. The locks, the raw tab pointers and the unlock listeners belong to
// the old bar's tabs, so they are emptied together with it. When the first tab has no label,
// _tabbar stays null, and callers have to test for that.
void SpriteMenuBackground::buildTabbar(std::vector<MenuTab> rgobject, std::function<void()> functionTabbarChange) {
    if (_tabbar) _tabbar->removeFromParent(true);
    _tabbar.reset();
    _rgimageLock.clear();
    _rgtabbarSpecial.clear();
    _rglistenUnlock.clear();
    _rgobject = std::move(rgobject);
    if (_rgobject.empty() || !_rgobject.front().klabel) return;
    _tabbar = std::make_shared<plat::TabBar>([this] { return tabFactory(); },
                                             [this](plat::ToggleButton& tab, std::size_t i) { tabInitializer(tab, i); });
    // _rgobject must be filled by now, because tabInitializer looks up each tab's label there.
    _tabbar->setTabCount(_rgobject.size());
    // Index 0 puts the bar behind the panel, which lets the panel cover the tabs' lower edge.
    addChildAt(_tabbar, 0);

    // With several tabs the close button keeps its own place at the right end.
    const double dxClose = _rgobject.size() > 1 ? 1.03 * _buttonClose->width() : 0;
    // With a total width of 1000 and a close button 100 wide, 103 is set aside, the bar gets 877
    // and starts at 10.
    const double dxBar = 0.98 * widthTotal() - dxClose;
    _tabbar->setX((widthTotal() - dxClose - dxBar) / 2);
    _tabbar->layout(dxBar);

    if (functionTabbarChange)
        _tabbar->addEventListener(plat::events::kChange,
                                  [functionTabbarChange = std::move(functionTabbarChange)](plat::Event&) {
                                      functionTabbarChange();
                                  });
    _tabbar->addEventListener(plat::events::kChange, [](plat::Event&) { Ksound::Button_Click.play(); });
    _tabbar->setSelectedIndex(0);
    // The panel's top edge covers the lowest 5 % of the tabs.
    _spriteMain->setY(0.95 * _tabbar->height());
}

std::shared_ptr<plat::ToggleButton> SpriteMenuBackground::tabFactory() {
    // The smaller of the two scales decides: 1.4 and 2 give a divisor of 2, so a tab takes half
    // the menu's width.
    const double divisor = 2.8 / std::min(MainUITester::scaleX, MainUITester::scaleY);
    const double dxTab = widthTotal() / divisor;
    auto tab = std::make_shared<plat::ToggleButton>(imageScaledToWidth(DisplayH::menuTexture("MenuTab_Inactive"), dxTab),
                                                    imageScaledToWidth(DisplayH::menuTexture("MenuTab_Active"), dxTab));
    if (PlatHelper::fWidescreen) {
        _buttonClose->setScale(1.15);
    } else if (_buttonClose->height() > 0) {
        // Brings the close button to the tab's height: at scale 0.5 and 40 high, beside a tab of
        // 60, it becomes 0.75. The current height is divided out, so repeating this for the next
        // tab changes nothing.
        _buttonClose->setScale(_buttonClose->scaleY() * tab->height() / _buttonClose->height());
    }
    // Leaves a tenth of the button's width free at the right end, so it must follow the scaling.
    _buttonClose->setX(widthTotal() - 1.1 * _buttonClose->width());
    return tab;
}

void SpriteMenuBackground::tabInitializer(plat::ToggleButton& tab, std::size_t index) {
    // Named by place, so scripts and tests can pick a tab.
    tab.setName("tab_" + std::to_string(index));
    const KlabelTabbar* klabel = _rgobject[index].klabel;
    if (!klabel) return;
    const std::size_t cTab = _rgobject.size();
    // Gems is always 0.67; otherwise five or more tabs give 0.77, four give 0.87 and fewer give
    // full size.
    const double scale = klabel == &KlabelTabbar::Gems ? 0.67 : cTab > 4 ? 0.77 : cTab > 3 ? 0.87 : 1;
    // A picture may arrive after the bar was replaced; the weak pointer then yields nothing and
    // the picture is dropped.
    std::weak_ptr<plat::DisplayObject> weakTab = tab.shared_from_this();
    // Labels arrive after the bar has laid its tabs out: each is fitted to its tab's face as it is then.
    auto centre = [weakTab](plat::DisplayObject& dob) {
        auto shown = std::static_pointer_cast<plat::ToggleButton>(weakTab.lock());
        if (!shown) return;
        const double dxTab = shown->skinWidth();
        // On a tab 200 wide a label of 240 is cut to 180, then placed at 10. Narrower labels keep
        // their scale.
        if (dob.width() > 0.9 * dxTab) dob.setScale(dob.scaleX() * 0.9 * dxTab / dob.width());
        dob.setX((dxTab - dob.width()) / 2);
    };

    klabel->buildImageDown([weakTab, scale, centre](std::shared_ptr<plat::Image> image) {
        auto shown = std::static_pointer_cast<plat::ToggleButton>(weakTab.lock());
        if (!shown || !image) return;
        image->setScale(scale);
        centre(*image);
        shown->setSelectedIcon(image);
    });

    // While a special event is current no tab is locked.
    Kability* kability = Kspecialevent::current ? nullptr : kabilityLocking(klabel);
    if (!kability || kability->fUnlocked()) {
        klabel->buildImageUp([weakTab, scale, centre](std::shared_ptr<plat::Image> image) {
            auto shown = std::static_pointer_cast<plat::ToggleButton>(weakTab.lock());
            if (!shown || !image) return;
            image->setScale(scale);
            centre(*image);
            shown->setDefaultIcon(image);
        });
        return;
    }
    // Locked from the start, before its picture arrives, so no early tap gets through.
    auto texture = _assetman.getTexture("lock");
    auto lock = std::make_shared<plat::Image>(texture ? texture : DisplayH::menuTexture("lock"));
    lock->setScale(0.5);
    lock->setName("lock");
    auto group = std::make_shared<plat::Sprite>();
    group->addChild(lock);
    // The group becomes the icon now with the lock alone; the label joins the same group later.
    tab.setDefaultIcon(group);
    tab.setTouchable(false);
    _rgimageLock.push_back(lock);
    _rgtabbarSpecial.push_back(&tab);
    _rglistenUnlock.push_back(Dispatcher::listen(HubEvent{kability->stname()}, [this] { onSpecialUnlocked(); }));
    std::weak_ptr<plat::DisplayObject> weakGroup = group;
    klabel->buildImageUp([weakGroup, lock, scale, centre](std::shared_ptr<plat::Image> image) {
        auto icon = std::static_pointer_cast<plat::Sprite>(weakGroup.lock());
        if (!icon || !image) return;
        // The lock stands before the label, which narrows to make room, so it hides no letter.
        const double dxLock = lock->width() + 4 / s();
        image->setScale(scale);
        // The label gives up the lock's room: 200 wide with 50 for the lock, it shrinks to 150, so
        // both together still take 200. The floor of 0.5 keeps a short label from vanishing or
        // turning negative.
        if (image->width() > 0) image->setScale(scale * std::max(0.5, (image->width() - dxLock) / image->width()));
        image->setPosition(dxLock, 15 / s());
        icon->addChildAt(image, 0);
        lock->setPosition(0, 15 / s() + (image->height() - lock->height()) / 2);
        // Fitted last, when label and lock both stand in the group, so the pair is centred as one.
        centre(*icon);
    });
}

// Both lists end up empty, so a further unlock event finds nothing to do.
void SpriteMenuBackground::onSpecialUnlocked() {
    for (auto& lock : _rgimageLock) lock->removeFromParent(true);
    _rgimageLock.clear();
    for (auto* tab : _rgtabbarSpecial) tab->setTouchable(true);
    _rgtabbarSpecial.clear();
}

// Uses the heights as they are at the call, so the result changes once tabs are built: a main
// sprite of 550 and tabs of 100 at scale 2 give 642.
double SpriteMenuBackground::getHeightDisplay() const {
    return _spriteMain->height() + (_tabbar ? _tabbar->height() : 0) - 16 / s();
}
