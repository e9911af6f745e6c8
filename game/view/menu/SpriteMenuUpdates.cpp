/*
 * Shows an inbox, a leaderboard panel and, when switched on, an achievements list behind tabs,
 * with a badge that counts what waits. The inbox is made at construction, by the given maker or as
 * the game's own list, while the other two are made when their tab first shows. Every recount by
 * the counter runs buildSpriteNotify(), which creates the badge if needed, then places and numbers
 * it. That can happen before the tab bar exists, so the badge is placed again once the bar is
 * built.
 */
#include "view/menu/SpriteMenuUpdates.h"

#include "assets/AssetScale.h"
#include "assets/KlabelTabbar.h"
#include "data/NotMan.h"
#include "helpers/DebugMode.h"
#include "view/bottombar/SpriteNotify.h"
#include "platform/ui/TabBar.h"
#include "platform/display/Sprite.h"
#include "view/PickerListVH.h"
#include "view/menu/ListCheevo.h"
#include "view/menu/ListLeader.h"
#include "view/menu/ListUpdates.h"

namespace {
double dyLeader() { return 350 / AssetScale::scale(); }
}  // namespace

// An empty maker passed on here makes the other constructor build the game's inbox, also when the
// caller gives a counter.
SpriteMenuUpdates::SpriteMenuUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                     NotMan* notman)
    : SpriteMenuUpdates(assetman, context, notman ? *notman : NotMan::Game, {}) {}

SpriteMenuUpdates::SpriteMenuUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                     NotMan& notman, const InboxMaker& makeInbox, Kleaderboard* leaderboard)
    : SpriteMenuBackground(assetman, context), _notman(notman), _leaderboard(leaderboard) {
    _listenCount = _notman.addCallbackChange([this] { buildSpriteNotify(); });
    if (makeInbox) {
        // _listUpdates stays null in this case, so code that works for both kinds of menu has to
        // use _listInbox.
        _listInbox = makeInbox(_notman);
    } else {
        _listUpdates = std::make_shared<ListUpdates>(_assetman, context, widthMax(), heightMax(), _notman);
        _listInbox = _listUpdates;
    }
    addSpriteToMain(_listInbox);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() != this || _fTabbarBuilt) return;
        _fTabbarBuilt = true;
        // The achievements list has a tab only under the developer's switch.
        std::vector<MenuTab> tabs{MenuTab{&KlabelTabbar::Updates}};
        // This shifts the leaderboard's index from 1 to 2, which is why showTab() goes by a tab's
        // label and not by its number.
        if (DebugMode::fShowAchievementInBottom()) tabs.push_back(MenuTab{&KlabelTabbar::Achievements});
        tabs.push_back(MenuTab{&KlabelTabbar::Leaderboard});
        buildTabbar(std::move(tabs), [this] { showTab(); });
        // Only now do the tab bar's bounds exist, so a badge placed earlier moves from its
        // fallback place to the bar's right.
        buildSpriteNotify();
    });
}

SpriteMenuUpdates::~SpriteMenuUpdates() = default;

void SpriteMenuUpdates::showTab() {
    const int i = tabbar() ? tabbar()->selectedIndex() : -1;
    // No tab bar, no selection or an index out of range gives null, and the last branch then shows
    // the inbox.
    const MenuTab* tab = i >= 0 && i < static_cast<int>(rgobject().size()) ? &rgobject()[i] : nullptr;
    if (tab && tab->klabel == &KlabelTabbar::Achievements) {
        // Built on first use and kept, as each list keeps its rows and scroll position.
        if (!_listCheevo)
            _listCheevo = std::make_shared<ListCheevo>(_assetman, this->context(), widthMax(),
                                                       heightMax() - 350 / AssetScale::scale());
        addSpriteToMain(_listCheevo);
    } else if (tab && tab->klabel == &KlabelTabbar::Leaderboard) {
        if (!_listLeader) {
            // Lower than the other lists by the room its picker and top area take above it.
            _listLeader = ListLeader::create(_assetman, this->context(), widthMax(), heightMax() - dyLeader(), {_leaderboard});
            _spriteLeader = std::make_shared<plat::Sprite>();
            _spriteLeader->setName("leaderPanel");
            _spriteLeader->addChild(_listLeader);
            _listLeader->picker()->setPosition(ListLeader::dxTop(), ListLeader::dyPicker());
            _listLeader->spriteTop()->setPosition(ListLeader::dxTop(), ListLeader::dyTop());
            _spriteLeader->addChild(_listLeader->spriteTop());
            _spriteLeader->addChild(_listLeader->picker());
        }
        // Moved down by the same dyLeader() that was taken off the list's height, so the list
        // still ends at heightMax(). Both must change together.
        addSpriteToMain(_spriteLeader, dyLeader());
    } else {
        addSpriteToMain(_listInbox);
    }
}

void SpriteMenuUpdates::buildSpriteNotify() {
    const int c = _notman.getCBuildUpdates();
    if (!_spriteNotify) {
        _spriteNotify = std::make_shared<SpriteNotify>(c);
        _spriteNotify->setScale(0.9);
    }
    // Right of the tab, clear of its label and of the scene's chooser at the left, once the tab is there.
    const plat::Rect tab = _tabbar ? _tabbar->getBounds(this) : plat::Rect{};
    // Without a tab bar to measure, the badge goes left of the middle, halfway over the panel's
    // top edge.
    if (tab.isEmpty())
        _spriteNotify->setPosition(widthMax() / 2 - 1.4 * _spriteNotify->width(), _spriteMain->y() - _spriteNotify->height() / 2);
    else
        _spriteNotify->setPosition(tab.right() + 0.1 * _spriteNotify->width(), tab.y + (tab.height - _spriteNotify->height()) / 2);
    _spriteNotify->setNumber(c);
    _spriteNotify->setCNotify(c);
    // The badge is hidden at zero, not removed, so the next recount can reuse it.
    _spriteNotify->setVisible(c > 0);
    // Over everything else of the menu.
    addChild(_spriteNotify);
}
