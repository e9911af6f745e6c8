#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/AttrB.h"
#include "data/commands/CommandResult.h"

class Kbuybag;
class Kresource;
class Loot;
class Kstone;
class LevelBonus;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

// One reward a Halloween level bonus or Cthulhu token offers: what it is, its text and picture
// and what granting it does.
class AttrBRewardHalloween : public AttrB {
public:
    enum class Kind { Candy, Experience, FighterPower, ClickPower, RareResource, Candies, ExperienceTriple,
                      ClickDouble, FighterDouble, FighterMore };

    AttrBRewardHalloween(Kind kindIn, std::string text, std::optional<LootPicture> picture, std::function<void()> grant,
                         const Kstone* kstoneIn = nullptr)
        : kind(kindIn), kstone(kstoneIn), _text(std::move(text)), _picture(std::move(picture)), _grant(std::move(grant)) {}

    const Kind kind;
    // The candy of a candy reward.
    const Kstone* const kstone;

    void trigger() override { _grant(); }
    std::string getStDescriptor() const override { return _text; }
    std::shared_ptr<AttrB> makeAttrBPlus(int) override { return shared_from_this(); }
    std::optional<LootPicture> getIcon() const override { return _picture; }

private:
    std::string _text;
    std::optional<LootPicture> _picture;
    std::function<void()> _grant;
};

// A reward that is a bag handed out free: granting it draws the bag's candies and adds them to
// the earned stock.
class AttrBRewardBag : public AttrBRewardHalloween {
public:
    AttrBRewardBag(std::string text, std::optional<LootPicture> picture, const Kbuybag& kbuybagIn)
        : AttrBRewardHalloween(Kind::Candies, std::move(text), std::move(picture), {}), kbuybag(kbuybagIn) {}

    const Kbuybag& kbuybag;

    // What it drew, for the bag's reveal.
    std::vector<std::shared_ptr<Loot>> grantBag() const;
    void trigger() override { grantBag(); }
};

// The offers of the event's reward choosers and their collection. An offer is drawn from the
// shared seeded stream, seeded with the bonus's seed (made on its first showing and saved with
// it), so an offer not chosen comes back the same while the player's state is the same.
namespace level_bonus_halloween {

using RgAttrB = std::vector<std::shared_ptr<AttrB>>;

// Below this event level a candy reward is never the Jawbreaker.
inline constexpr double levelJawbreaker = 7;

// A level bonus: the single Pixie Sticks at level 1, else three different rewards.
RgAttrB offerLevel(LevelBonus& levelbonus, SpecialDataHalloween& data);
// A Cthulhu token: two different rewards of its pool.
RgAttrB offerCthulhu(LevelBonus& token, SpecialDataHalloween& data);
// The pool a token's offer is taken from, in order; draws one value while the fighters are
// below their limit.
RgAttrB poolCthulhu(SpecialDataHalloween& data);

struct CollectedCthulhu {
    // The bag a pick opened, none for the other rewards, with the candies drawn from it, already
    // the player's, for its reveal.
    const Kbuybag* kbuybag = nullptr;
    std::vector<std::shared_ptr<Loot>> rgloot;
};

// The player's pick for a pending Cthulhu token: the token is spent, the pick granted and the save
// records both. Refused, granting nothing, for a token no longer pending. (A level bonus is the
// event player's, which the base game's collection spends.)
CommandResult<CollectedCthulhu> collectCthulhu(SpecialPlayerHalloween& player, LevelBonus& token, const RgAttrB& picks);

}  // namespace level_bonus_halloween
