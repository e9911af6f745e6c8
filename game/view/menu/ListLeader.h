#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/leaderboard/LeaderPages.h"
#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class DisplayObject;
class Sprite;
class TextField;
}  // namespace plat
class Kleaderboard;
class PickerListVH;

// The top scores of one leaderboard as the game server has them, 50 at a time, the next 50 asked
// for as the player scrolls near the end; a page shorter than that ends the board until a refresh.
// Above the rows its menu places the picker of the offered boards and the top area: Join with its invitation or, once joined, the player's own rank
// and score with Refresh. A request that fails, or times out, leaves what is shown; the page is
// asked for again when the list shows again or scrolls.
class ListLeader : public ListVH {
public:
    // Starts on the first of the boards offered (without any, the game's, the board played for
    // first) and asks for its first page at once.
    static std::shared_ptr<ListLeader> create(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                              double width, double height, std::vector<Kleaderboard*> rgboard = {});
    // Made through create, which starts it.
    ListLeader(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
               std::vector<Kleaderboard*> rgboard = {});
    ~ListLeader() override;
    void initData() override {}

    // Where the menu places the picker and the top area, from the list's left and top edges.
    static double dxTop();
    static double dyPicker();
    static double dyTop();
    // For the menu to place above the list.
    const std::shared_ptr<PickerListVH>& picker() const { return _picker; }
    const std::shared_ptr<plat::Sprite>& spriteTop() const { return _spriteTop; }
    const Kleaderboard& kleaderboardSelected() const { return *_kleaderboardSelected; }
    std::string typeName() const override { return "ListLeader"; }

private:
    void buildSpriteTop(bool fSubmit = true);
    void finishSpriteTop();
    void onJoin();
    void refresh(bool fSubmit = true);
    void getMoreScores();
    void onScroll();
    // What a reply reaches the list through; none once the list is gone.
    std::weak_ptr<ListLeader> weakSelf();

    LeaderPages _pages;
    // Which top area a late submission or rank belongs to.
    int _generationTop = 0;
    Kleaderboard* _kleaderboardSelected;
    std::shared_ptr<PickerListVH> _picker;
    std::shared_ptr<plat::Sprite> _spriteTop;
    std::shared_ptr<plat::Button> _buttonJoin;
    plat::ScopedListener _listenScroll;
};
