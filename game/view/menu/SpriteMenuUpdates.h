#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/menu/SpriteMenuBackground.h"

class Kleaderboard;
class ListCheevo;
class ListLeader;
class ListUpdates;
class ListVH;
class NotMan;
class SpriteNotify;

// The Updates menu: the inbox of what waits for the player, with a badge counting it, and the
// leaderboards. Reopening keeps the tab and list shown; the badge and the inbox follow every
// recount, also while it is closed.
class SpriteMenuUpdates : public SpriteMenuBackground {
public:
    // Without a counter, the game's.
    SpriteMenuUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, NotMan* notman = nullptr);
    ~SpriteMenuUpdates() override;

    // The game's inbox; none in a menu made with an inbox of its own.
    const std::shared_ptr<ListUpdates>& listUpdates() const { return _listUpdates; }
    // The list the Updates tab shows.
    const std::shared_ptr<ListVH>& listInbox() const { return _listInbox; }
    // The achievements list, once its tab was shown.
    const std::shared_ptr<ListCheevo>& listCheevo() const { return _listCheevo; }
    // The leaderboard list, once its tab was shown.
    const std::shared_ptr<ListLeader>& listLeader() const { return _listLeader; }
    const std::shared_ptr<SpriteNotify>& spriteNotify() const { return _spriteNotify; }
    std::string typeName() const override { return "SpriteMenuUpdates"; }

protected:
    using InboxMaker = std::function<std::shared_ptr<ListVH>(NotMan& notman)>;
    // An event's menu: its inbox from the maker, its badge from the event's counter and its
    // leaderboard, when it has one, on the leaderboards' tab.
    SpriteMenuUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, NotMan& notman,
                      const InboxMaker& makeInbox, Kleaderboard* leaderboard = nullptr);
    void buildSpriteNotify();

    NotMan& _notman;
    std::shared_ptr<SpriteNotify> _spriteNotify;

private:
    // Shows the list of the selected tab.
    void showTab();

    std::shared_ptr<ListUpdates> _listUpdates;
    std::shared_ptr<ListVH> _listInbox;
    Kleaderboard* _leaderboard = nullptr;
    std::shared_ptr<ListCheevo> _listCheevo;
    std::shared_ptr<ListLeader> _listLeader;
    // The leaderboard list with its picker and top area above it.
    std::shared_ptr<plat::Sprite> _spriteLeader;
    plat::ScopedListener _listenCount;
    bool _fTabbarBuilt = false;
};
