/*
 * Shows one leaderboard page by page and keeps the area above the rows in step with the chosen
 * board. create builds the top area and asks for the first page; a pick in the picker or a tap on
 * Refresh goes through refresh, which empties the rows, restarts the pages and does both again.
 * Replies hold a weak pointer to the list and the value _generationTop had at the request, and do
 * nothing once the list is gone or the number has moved on. buildSpriteTop raises that number, so
 * it must run before getMoreScores, or the page just asked for would be dropped.
 */
#include "view/menu/ListLeader.h"

#include <cmath>
#include <string>

#include "app/CoreMobileH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/leaderboard/LeaderInfo.h"
#include "helpers/App42H.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/dialog/DlgOkay.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ItemRendererListLeader.h"

namespace {
// Lengths are divided by this scale: at a scale of 2, 40 / s() gives 20.
double s() { return AssetScale::scale(); }

// An entry of the picker: the board itself, since shown names are shared between boards.
struct ItemBoard : ItemVH {
    Kleaderboard* kleaderboard = nullptr;
};

// Empty while the player has no leaderinfo.
std::string playerName() {
    const auto& info = Player::inst().leaderinfo;
    return info ? info->username : std::string();
}

// A row of a page, read as checked numbers and a text; none for anything else.
std::shared_ptr<ItemLeader> itemFromRow(const nlohmann::json& row, Kleaderboard& board) {
    if (!row.is_object()) return nullptr;
    const auto score = row.find("score"), place = row.find("place"), name = row.find("name");
    // The types are tested before get is called, because get throws on a value of another kind.
    if (score == row.end() || !score->is_number() || place == row.end() || !place->is_number() || name == row.end() ||
        !name->is_string())
        return nullptr;
    const double placeValue = place->get<double>();
    if (!std::isfinite(score->get<double>()) || !std::isfinite(placeValue) || placeValue < 0) return nullptr;
    auto item = std::make_shared<ItemLeader>();
    item->score = score->get<double>();
    // The fraction is cut off, so 3.7 becomes place 3. A place of 0 is kept, while -1 has already
    // dropped the row above.
    item->place = static_cast<long long>(placeValue);
    item->name = name->get<std::string>();
    item->kleaderboard = &board;
    return item;
}
}  // namespace

ListLeader::ListLeader(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                       std::vector<Kleaderboard*> rgboard)
    : ListVH(assetman, context, width, height) {
    std::erase(rgboard, nullptr);
    // A list holding nothing but nulls is empty by now and falls back as well. rgShow must return
    // at least one board, since front() on an empty vector is undefined.
    if (rgboard.empty()) rgboard = Kleaderboard::rgShow();
    _kleaderboardSelected = rgboard.front();
    setName("listLeader");
    _picker = std::make_shared<PickerListVH>(
            "Leaderboard:",
            [rgboard](plat::ListCollection& collection) {
                for (Kleaderboard* board : rgboard) {
                    auto entry = std::make_shared<ItemBoard>();
                    entry->kleaderboard = board;
                    entry->text = board->name();
                    collection.add(entry);
                }
            },
            [this](plat::PickerList& picker) {
                const auto* entry = dynamic_cast<const ItemBoard*>(picker.selectedItem().get());
                // Picking the board already shown reloads nothing. This relies on
                // _kleaderboardSelected being set before the picker is made.
                if (!entry || entry->kleaderboard == _kleaderboardSelected) return;
                _kleaderboardSelected = entry->kleaderboard;
                refresh(false);
            });
    _spriteTop = std::make_shared<plat::Sprite>();
    _spriteTop->setName("leaderTop");
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListLeader>(_assetman); });
    _listenScroll = plat::ScopedListener(*this, plat::events::kScroll, [this](plat::Event&) { onScroll(); });
    // Shown again after a page failed: that page is asked for again.
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // The target check leaves out events that come from a child of the list.
        if (event.target() == this && _pages.fFailed()) getMoreScores();
    });
}

std::shared_ptr<ListLeader> ListLeader::create(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                               double width, double height, std::vector<Kleaderboard*> rgboard) {
    auto list = std::make_shared<ListLeader>(assetman, context, width, height, std::move(rgboard));
    // Both calls need weakSelf, which works only once a shared_ptr owns the list, so they can't
    // move into the constructor.
    list->buildSpriteTop();
    list->getMoreScores();
    return list;
}

ListLeader::~ListLeader() = default;

double ListLeader::dxTop() { return 40 / s(); }
// Negative values lie above the list's top edge. At a scale of 2 the picker goes to -155 and the
// top area to -75, which is 80 lower.
double ListLeader::dyPicker() { return -310 / s(); }
double ListLeader::dyTop() { return -150 / s(); }

std::weak_ptr<ListLeader> ListLeader::weakSelf() {
    return std::static_pointer_cast<ListLeader>(shared_from_this());
}

void ListLeader::buildSpriteTop(bool fSubmit) {
    // From here on, replies meant for the former top area or for earlier pages no longer match and
    // are ignored.
    const int generation = ++_generationTop;
    _spriteTop->removeChildren(0, -1, true);
    _buttonJoin.reset();
    Kleaderboard& board = *_kleaderboardSelected;
    // Join also appears for a player with a leaderinfo when the board's fCanJoin is false; onJoin
    // then shows the board's refusal, if it gives one.
    if (!Player::inst().leaderinfo || !board.fCanJoin()) {
        _buttonJoin = DisplayH::makeButton("Join");
        _buttonJoin->setName("leaderJoin");
        _buttonJoin->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onJoin(); });
        _spriteTop->addChild(_buttonJoin);
        auto invitation = DisplayH::makeTextFieldSmall("Join the Rankings!", 84 / s(), Kfont::KoriganBoldBitmap, 0xFFFFFF);
        invitation->setPosition(_buttonJoin->width() + 30 / s(), (_buttonJoin->height() - invitation->height()) / 2);
        _spriteTop->addChild(invitation);
        return;
    }
    // A board with a score goes on to createScoreMain whatever fSubmit says. One without a score
    // does so only if fSubmit is true and the board can create a score; otherwise the area is
    // finished at once.
    if (!board.fHasScore() && !(fSubmit && board.fCanCreateScore())) {
        finishSpriteTop();
        return;
    }
    // The area is finished once the score is in, or its sending failed: Refresh tries again.
    auto finish = [weak = weakSelf(), generation] {
        const auto self = weak.lock();
        // Without the generation check, a board left while its score was being sent would add a
        // second Refresh to the new board's area.
        if (self && self->_generationTop == generation) self->finishSpriteTop();
    };
    App42H::createScoreMain(board, finish, playerName(), finish);
}

void ListLeader::finishSpriteTop() {
    auto buttonRefresh = DisplayH::makeButton("Refresh");
    buttonRefresh->setName("leaderRefresh");
    // The position is inside the sprite, which itself stands dxTop from the list's left edge, so
    // dxTop is taken off again. At scale 1 with a view of 1000 and a button of 200, x is 690, and
    // the button ends 70 before the view's right edge.
    buttonRefresh->setPosition(viewWidth() - 70 / s() - buttonRefresh->width() - dxTop(), 0);
    buttonRefresh->addEventListener(plat::events::kTriggered, [this](plat::Event&) { refresh(); });
    _spriteTop->addChild(buttonRefresh);
    const int generation = _generationTop;
    Kleaderboard& board = *_kleaderboardSelected;
    App42H::getRank(playerName(), board, [weak = weakSelf(), generation](const App42H::Rank& rank) {
        const auto self = weak.lock();
        // A place of -1 or less adds no label, leaving Refresh alone in the area; a place of 0 is
        // still shown.
        if (!self || self->_generationTop != generation || rank.place <= -1) return;
        const std::string text = playerName() + ": Rank " + Kfont::formatInteger(rank.place, nullptr, false, false) +
                                 " / " + Kfont::formatInteger(rank.count, nullptr, false, false) +
                                 "\nScore: " + Kfont::formatInteger(rank.score);
        auto label = DisplayH::makeTextFieldScale(text, 82 / s(), static_cast<int>(0.6 * self->viewWidth()),
                                                  static_cast<int>(164 / s()), Kfont::KoriganBoldBitmap, 0xFFFFFF);
        label->setName("leaderRank");
        label->setPosition(20 / s(), 0);
        self->_spriteTop->addChild(label);
    });
}

void ListLeader::onJoin() {
    if (const auto refusal = _kleaderboardSelected->joinRefusal()) {
        DlgOkay::show(*refusal, {}, true);
        return;
    }
    // Disabled while the name screen is open, so a second tap can't open another one.
    _buttonJoin->setEnabled(false);
    const auto weak = weakSelf();
    CoreMobileH::showDisplayNameScreen(
        [weak] {
            if (const auto self = weak.lock()) self->refresh();
        },
        [weak, button = std::weak_ptr<plat::Button>(_buttonJoin)] {
            // Closed without a name: Join is there to try again.
            if (const auto join = button.lock(); join && weak.lock()) join->setEnabled(true);
        });
}

void ListLeader::refresh(bool fSubmit) {
    _listcollection->removeAll();
    // Pages still on their way are void from here; otherwise rows of the former board could land
    // in the emptied list.
    const int generation = ++_generationTop;
    auto reload = [weak = weakSelf(), fSubmit, generation] {
        const auto self = weak.lock();
        // After two quick taps numbered 5 and 6, the reply to 5 stops here and only 6 reloads.
        if (!self || self->_generationTop != generation) return;
        self->_pages.restart();
        // The flag is turned round: after a submission here, buildSpriteTop gets false and won't
        // create a first score again. After a change of board it gets true and may do so.
        self->buildSpriteTop(!fSubmit);
        self->getMoreScores();
    };
    if (!fSubmit) {
        reload();
        return;
    }
    // A submission that fails still reloads the board: the rows come back and Refresh stays.
    App42H::createScoreMain(*_kleaderboardSelected, reload, playerName(), reload);
}

void ListLeader::getMoreScores() {
    const auto offset = _pages.begin();
    // Scrolling can call this many times in a row, but a request goes out only when _pages hands
    // over an offset. A current reply then reports back through arrived or failed.
    if (!offset) return;
    Kleaderboard* board = _kleaderboardSelected;
    const int generation = _generationTop;
    App42H::getTopScores(
        [weak = weakSelf(), board, generation](const nlohmann::json& rows) {
            const auto self = weak.lock();
            if (!self || self->_generationTop != generation) return;
            for (const auto& row : rows)
                if (auto item = itemFromRow(row, *board)) self->_listcollection->add(std::move(item));
            // Counts the rows received, not those kept: a page of 50 with 2 unreadable rows adds
            // 48 but still counts as full.
            self->_pages.arrived(rows.size());
        },
        *board, *offset, LeaderPages::page,
        [weak = weakSelf(), generation] {
            const auto self = weak.lock();
            // Asked for again on the next scroll or showing.
            if (self && self->_generationTop == generation) self->_pages.failed();
        });
}

void ListLeader::onScroll() {
    if (LeaderPages::fNearEnd(verticalScrollPosition(), maxVerticalScrollPosition(), 500 / s())) getMoreScores();
}
