/*
 * Fills the tables the Halloween event runs on and answers lookups from them. The constructor
 * builds what needs no player; setSpecialPlayer later adds the click helper, the cheevoman and the
 * monster event. A harvest travels from a resource's change event through onHarvest to the
 * leaderboard, scaled by the worlds finished. A redeemed code draws candies through
 * getKstoneRandom and kstoneAtDraw and hands them to the player. Whatever reads progress goes
 * through the current player and has to cope with there being none.
 */
#include "special/halloween/SpecialDataHalloween.h"

#include <algorithm>
#include <cmath>

#include "app/Ktimespecial.h"
#include "data/Kgame.h"
#include "data/Player.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/leaderboard/Kleaderboard.h"
#include "helpers/DebugMode.h"
#include "helpers/Event.h"
#include "helpers/FlashSaleH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"
#include "special/NotManSpecial.h"
#include "special/halloween/CheevoHalloween.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/MonsterEventHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

// Shifted up by 210 layout units, as the night pictures are drawn taller than the screen.
constexpr double dyBackgroundNight = -210;

// The digests (CouponH::digest, under the shipped couponSalt) of the five Candy codes given out
// with this edition. Each is redeemed once per save, its flag kept by its position here.
constexpr const char* rgstCodeDigest[] = {
    "bac52d0c6fcb9436751d8cf58f7462111d19c3d06ba25a43b1b4d80c46627ffa",
    "ab79cc0649a48bc483368c8132704a100f9948eb2e9a5ed0ca27a8a55b8e768d",
    "71bdb2b3a4bd93f9506237e210e42ee5fd6256d933250dc38b6f0ac41f6a6c4f",
    "6af4e1fde7992b890768e8372b5d8ea496bd1efcde108f9e3b9394e3c83f25f1",
    "320c43102d9b7515dd12259aaec0fe3f53a4f3c2d17a7770521fc40984c6d099",
};

// A reward bag holds its count times this, or twice its count in a sale or in winter.
constexpr double multiplierBag = 1.3;
constexpr int cCandyRewardBigBase = 2;

LeaderboardPlatform platformHere() {
    if (PlatHelper::fSteam) return LeaderboardPlatform::DesktopStore;
    if (PlatHelper::fAndroid || PlatHelper::fIOS) return LeaderboardPlatform::Phone;
    if (PlatHelper::fFacebook) return LeaderboardPlatform::SocialCanvas;
    if (PlatHelper::fKongregate) return LeaderboardPlatform::WebPortal;
    return LeaderboardPlatform::Other;
}

}  // namespace

// The members made the resources, the ability and the candies; the rest follows in an order
// where each step finds the lists it uses: the bindings the resources, the portal the candies.
SpecialDataHalloween::SpecialDataHalloween() : SpecialData(false) {
    stEvent = "Halloween Event";
    rgkresource = resources.rg();
    // The listeners capture this and are kept in the last declared member, so they are destroyed
    // before the resources they listen to.
    for (Kresource* kresource : rgkresource)
        _subHarvest.emplace_back(kresource->events(), "change",
                                 [this](plat::Event& event) { onHarvest(eventData(event).value); });
    setupCode();
    stFolderIcons = stAssetBlockIcons;
    cIcons = cIcon;
    stFolderStones = stAssetBlockStones;
    cStones = cPictureStones;
    nameTextureWorker = "hunter";
    // The list points at members of this object and owns nothing. It must be filled before rgcandy
    // is called below, as rgcandy only filters this list.
    rgkstone = {&kstoneClick,      &kstoneFighter,     &kstoneFreeUpgrade, &kstoneModUpgrade,
                &kstoneArmorBreak, &kstoneSurpriseEgg, &kstoneFullMoon};
    // No player is set yet, so each candy gets a function that looks the player up when called; a
    // pointer taken here would stay null. The upgrade catalogue and notman below are given lambdas
    // for the same reason.
    for (KstoneSpecial* candy : rgcandy()) candy->setFunctionSpecialPlayer([this] { return player(); });
    shop = std::make_unique<HalloweenShop>(*this);
    rgsttextureUI = {"armor",  "circle",  "gun",   "fight", "moon", "target", "hunter", "mascot", "mascot2", "angel",
                     "egg",    "star",    "parchment", "stake", Kgame::fStandalone() ? "logoStandalone" : "logo",
                     "meter",  "arrowH",  "ufoBig", "hook", "cthulhuhead", "gargoyle", "evileye", "buttonCandy",
                     "pie1",   "pie2",    "pie3",  "pie4",  "cavemansmall", "caveman"};
    bindMonsters();
    upgrades = std::make_unique<UpgradeCatalogueHalloween>(resources, [this] { return player(); }, rgupgradeitem,
                                                           rgupgradeitemSpecial);
    // The count is the sum of the general level bonuses, the special ones and the monsters that
    // can be collected now, taken afresh at each call; without a player it is 0.
    notman = std::make_unique<NotManSpecial>([this] {
        const SpecialPlayerHalloween* specialplayer = player();
        if (!specialplayer) return 0;
        return static_cast<int>(specialplayer->rglevelbonus.size() + specialplayer->rglevelbonusSpecial.size() +
                                Kmonster::getRgKmonsterfCanCollect().size());
    });
    buildBackgrounds();
    buildPortal();
    fillTutorial();
}

// The portal's kind goes with the data: the player's portal goes too (its record is the event's).
SpecialDataHalloween::~SpecialDataHalloween() {
    // A destructor's body runs before its members are destroyed, so the kind is still alive while
    // the building made from it is dropped.
    if (Building* portal = kbuildingPortal ? Player::inst().findBuilding(*kbuildingPortal, 0) : nullptr)
        Player::inst().dropBuilding(*portal);
}

void SpecialDataHalloween::setupCode() {
    stCodeTitle = "Candy";
    rgstCode.assign(std::begin(rgstCodeDigest), std::end(rgstCodeDigest));
}

// Each row points into resources, so the table is good only as long as this object. Rows are found
// by id through bindingOf, and an id must match the one its monster carries.
void SpecialDataHalloween::bindMonsters() {
    HalloweenResources& r = resources;
    const std::vector<std::string_view> cthulhuHit{"Cthulhu"};
    // The five Cthulhus differ here by id alone: all give tentacles, have no rare resource, share
    // their sounds and fight on background 0.
    auto cthulhu = [&](std::string_view id) {
        return MonsterBinding{id, &r.kresourceTentacles, nullptr, "CthulhuLong", cthulhuHit, 0};
    };
    rgbindingMonster = {
        {"skel", &r.kresourceBones, &r.kresourceSkull, "SkeletonLong", {"BoneBreak"}, 0},
        {"mumm", &r.kresourceBandage, &r.kresourceAnkh, "Mummy", {"Mummy"}, 0},
        {"zomb", &r.kresourceHand, &r.kresourceBrains, "Zombie1", {"Zombie1", "Zombie2"}, 0},
        cthulhu("cthul"),
        {"were", &r.kresourceClaw, &r.kresourceSilver, "WerewolfGrowl", {"WerewolfShort"}, 0},
        cthulhu("cthul2"),
        {"vamp", &r.kresourceBlood, &r.kresourceWing, "Vampire1", {"Vampire1", "Vampire2"}, 0},
        cthulhu("cthul3"),
        {"alien", &r.kresourceGun, &r.kresourceUfo, "Alien", {"Alien"}, 0},
        cthulhu("cthul4"),
        {"orvd", &r.kresourceClicks, &r.kresourceGame, "Laugh", {"Ouch1", "Ouch2"}, 0},
        cthulhu("cthul5"),
        {"gost", &r.kresourcePlasma, nullptr, "Wraith1", {"Wraith2"}, 0},
        {"demon", &r.kresourceSouls, nullptr, "DemonMain", {"DemonHurt", "DemonHurt2"}, 2},
        {"kramp", &r.kresourceCoal, nullptr, "KrampHiss", {"KrampGrowl", "KrampGrowl2"}, 1},
        {"trex", &r.kresourceJaw, nullptr, "RexGrowl", {"RexGrowl2", "RexGrowl3"}, ibackgroundMine},
    };
}

// Bindings refer to these entries by position, so a new background belongs at the end: putting one
// in front would move the Demon from entry 2 to the winter picture. Entries 0 and 2 are the two
// pictures of the same set; the winter one alone is lit, has an ambient loop and is not shifted.
void SpecialDataHalloween::buildBackgrounds() {
    rgkbackground = {
        {stAssetBlockBackgrounds, cPictureBackgrounds, 0, false, "", dyBackgroundNight},
        {"special_event/christmas/backgrounds", 2, 0, true, "christmas/winterambient.mp3", 0},
        {stAssetBlockBackgrounds, cPictureBackgrounds, 1, false, "", dyBackgroundNight},
    };
}

void SpecialDataHalloween::buildPortal() {
    std::vector<std::unique_ptr<BuildPhase>> levels;
    // The kind has a single phase: its cost is cCandyPortal candies out of rgkstone, and its
    // effect is the unlocking of kabilityHell. The phase is pushed in because a vector of
    // unique_ptr cannot be filled from a braced list, which would have to copy.
    levels.push_back(std::make_unique<BuildPhase>(
        std::vector<std::shared_ptr<AttrB>>{std::make_shared<AttrBAbilityUnlock>(kabilityHell)},
        std::vector<std::shared_ptr<AttrC>>{std::make_shared<AttrCStones>(cCandyPortal, rgkstone)}));
    kbuildingPortal = std::make_unique<Kbuilding>("portal", "portal", nullptr, 1, stBackgroundPortal, stAssetBlockPortal,
                                                  std::move(levels), Kbuildable::Rules{});
}

// The keys are the ids used in rgbindingMonster, and each of its sixteen monsters has an entry.
// The map sorts by id, so the order of entries here means nothing, while the order of lines inside
// an entry is kept.
void SpecialDataHalloween::fillTutorial() {
    mpkmonster_rgstTutorial = {
        {"skel",
         {"The dead are rising from their graves all over town!",
          "Tap the targets when they appear for bonus damage.",
          "Even a little armor takes something off every attack, so keep getting stronger."}},
        {"mumm",
         {"This one's wrapped up tight: its armor may be too strong without a special weapon.",
          "Tap the pieces falling from the sky to power up your attacks!",
          "Let your fighter do the work while you buy upgrades.",
          "Or just take a break and come back stronger."}},
        {"zomb", {"A whole horde of undead is shambling this way!", "Aim for the head!"}},
        {"cthul",
         {"This is it: the source of all the monsters in town!",
          "Stack your bonuses: hit the head and land a critical at the same time.",
          "A Power Apple might help you here.",
          "Keep upgrading your click modifiers to get through that armor.",
          "And try not to look it in the eye. Any of them."}},
        {"were",
         {"Werewolves are vulnerable on a full moon.",
          "So fight them at the right times only...",
          "...or use a piece of Moon Cookie to bring the moon out yourself."}},
        {"cthul2", {"Another Cthulhu? This one was cursed by the werewolf!", "You'll need every skill you've got."}},
        {"vamp", {"The heart is a vampire's weakness.", "Drag the stakes back like a slingshot and let them fly at the heart!"}},
        {"cthul3", {"This Cthulhu is shrouded in a strong darkness.", "The town will be grateful when it's gone."}},
        {"alien",
         {"Creatures no one has ever seen before!",
          "They seem very interested in our sheep...",
          "Help them grab the sheep and they'll reward you."}},
        {"cthul4",
         {"A ghostly apparition, helped along by all the monsters before it!",
          "It has a taste for sheep, too.",
          "Collect a sheep multiplier before you make a big tap."}},
        {"orvd", {"Who is this guy?", "He likes pie. So bake him some pie!"}},
        {"cthul5",
         {"There's no end to this battle!",
          "Show them we're the best hunters there are.",
          "Who knows what happens after this last challenge..."}},
        {"kramp",
         {"Krampus has come to visit!",
          "Catch the kids in the basket for bonus damage.",
          "Catch enough of them and they'll break out and help you.",
          "I'm away for a bit, so the children will help you instead."}},
        {"demon",
         {"How did a human get down here?",
          "No matter. Help me dispatch these foes.",
          "Break the holy-water flask above their heads!",
          "Take back the souls they stole, and the souls will help you in turn."}},
        {"trex",
         {"Man in funny clothes! Where you come from?",
          "Big beast hurts us.",
          "Summon our gods' power to crush it!",
          "Longer you wait, stronger it gets."}},
        {"gost",
         {"The ghost trap caught a ghost!",
          "Collect its Ectoplasm before it escapes.",
          "Trade the Ectoplasm for candy in the skills menu."}},
    };
}

// Compares whole ids, so "cthul" does not find "cthul2". The pointer returned leads into
// rgbindingMonster and holds until that vector is changed.
const MonsterBinding* SpecialDataHalloween::bindingOf(std::string_view idMonster) const {
    const auto it = std::find_if(rgbindingMonster.begin(), rgbindingMonster.end(),
                                 [idMonster](const MonsterBinding& binding) { return binding.idMonster == idMonster; });
    return it == rgbindingMonster.end() ? nullptr : &*it;
}

// The base class goes first, as player() further down reads the player through it.
void SpecialDataHalloween::setSpecialPlayer(SpecialPlayer& specialplayer) {
    SpecialData::setSpecialPlayer(specialplayer);
    // Setting a player again destroys the previous helper at this assignment, so the base class
    // and every resource must be handed the new one right after.
    _clickhelper = std::make_unique<ClickHelperHalloween>(resources.kresourceExperience, specialplayer);
    setClickHelper(*_clickhelper);
    for (Kresource* kresource : rgkresource) kresource->setClickHelper(_clickhelper.get());
    // A player of another type leaves player() null, and cheevoman then stays as it was.
    if (SpecialPlayerHalloween* hplayer = player()) cheevoman = makeCheevomanHalloween(*hplayer, *this);
    // The event takes its own seed from the random source, so each player set starts a new one.
    _monsterevent = std::make_unique<MonsterEventHalloween>(*this, plat::RandomSource::next());
    _monsterevent->bindMonsters();
    upgrades->addShieldBreaks();
}

// Null both when no player is set and when the one set is not a Halloween player, so callers need
// only one check.
SpecialPlayerHalloween* SpecialDataHalloween::player() const {
    return dynamic_cast<SpecialPlayerHalloween*>(getSpecialPlayer());
}

int SpecialDataHalloween::getLevelEvent() const {
    const SpecialPlayerHalloween* specialplayer = player();
    // Without a player the rating is 1, the same as at the start of a first game.
    return specialplayer ? getLevelFinish(specialplayer->iNewGame, specialplayer->iNewWorld) : 1;
}

int SpecialDataHalloween::getLevelFinish(int iNewGame, int iNewWorld) {
    // Three new games in the first world give 1 + 3 = 4; one finished world already gives 6, cut
    // to 5.
    return std::min(1 + iNewGame + 5 * iNewWorld, levelFinishMax);
}

// Debug mode overrides both platform and edition. Phone and Other leave the switch and share the
// mobile names at the end. The views returned are of string literals, so they never dangle.
std::string_view SpecialDataHalloween::leaderboardName(bool fDebug, bool fStandalone, LeaderboardPlatform platform) {
    if (fDebug) return "HalloweenFacebook3";
    switch (platform) {
    case LeaderboardPlatform::DesktopStore:
        return fStandalone ? "HalloweenSteamLone4" : "HalloweenSteam4";
    case LeaderboardPlatform::SocialCanvas:
        return fStandalone ? "HalloweenFacebookLone3" : "HalloweenFacebook3";
    case LeaderboardPlatform::WebPortal:
        return fStandalone ? "HalloweenKongregateLone3" : "HalloweenKongregate3";
    case LeaderboardPlatform::Phone:
    case LeaderboardPlatform::Other:
        break;
    }
    return fStandalone ? "HalloweenMobileLone4" : "HalloweenMobile4";
}

Kleaderboard* SpecialDataHalloween::getLeaderboard() {
    return Kleaderboard::fromGameName(std::string(leaderboardName(DebugMode::fEnabled, Kgame::fStandalone(), platformHere())));
}

void SpecialDataHalloween::onHarvest(double valueAdd) const {
    // Written as a negated comparison so that NaN is turned away too, along with zero and the
    // negative changes of spending.
    if (!(valueAdd > 0)) return;
    // In the first world the factor is 1e10 to the power 0, so a harvest counts as it is; after
    // one finished world, 500 harvested adds 5e12. After 31 worlds the factor would be 1e310,
    // beyond what a double holds.
    const SpecialPlayerHalloween* specialplayer = player();
    Kleaderboard* board = getLeaderboard();
    if (!specialplayer || !board) return;
    // A far world's factor reaches infinity, which the board leaves out.
    board->addToScore(valueAdd * std::pow(multiplierScoreWorld, specialplayer->iNewWorld));
}

std::vector<std::string> SpecialDataHalloween::getAllUrlsSound() const {
    std::vector<std::string> urls;
    // Every name in rgPreload must have a row in the sound table, as the result of fromName is
    // used without a check.
    for (std::string_view name : KsoundHalloween::rgPreload()) urls.push_back(KsoundHalloween::fromName(name)->url());
    return urls;
}

Kbuildable* SpecialDataHalloween::getKbuildableFromName(const std::string& name) const {
    // The portal is the one kind known here; any other name gives null, as does a portal not yet
    // built.
    return kbuildingPortal && kbuildingPortal->getName() == name ? kbuildingPortal.get() : nullptr;
}

std::optional<SpecialData::Sound> SpecialDataHalloween::getSound(std::string_view name) const {
    const KsoundHalloween* row = KsoundHalloween::fromName(name);
    // An unknown name gives no sound rather than an error; a known one is copied into a Sound that
    // owns its file name.
    if (!row) return std::nullopt;
    return Sound{std::string(row->file), row->volume, row->fMusic};
}

// Redrawing spreads a locked candy's weight over the others in proportion: with just the Surprise
// Egg (0.12) locked, the click candy's chance rises from 0.2 to 0.2 / 0.88, about 0.227. The loop
// ends only if some candy is unlocked, and the number of draws taken from the shared stream
// depends on what is locked.
Kstone& SpecialDataHalloween::getKstoneRandom() {
    while (true) {
        KstoneOther& drawn = kstoneAtDraw(Rndm::shared().random());
        if (!fLocked(drawn)) return drawn;
    }
}

KstoneOther& SpecialDataHalloween::kstoneAtDraw(double r) {
    struct Bound {
        double below;
        KstoneOther* kstone;
    };
    // Running upper bounds, which must stay in ascending order: a candy's weight is its bound less
    // the one before, such as 0.55 - 0.5 = 0.05 for the mod upgrade. Changing one bound therefore
    // also changes the weight of the next candy.
    const Bound bounds[] = {{0.2, &kstoneClick},       {0.4, &kstoneFighter},     {0.5, &kstoneFreeUpgrade},
                            {0.55, &kstoneModUpgrade}, {0.75, &kstoneArmorBreak}, {0.88, &kstoneFullMoon}};
    // A draw of 0.45 passes 0.2 and 0.4 and stops at 0.5, the free upgrade. The comparison is
    // strict, so a draw of exactly 0.4 belongs to the free upgrade as well.
    for (const Bound& bound : bounds)
        if (r < bound.below) return *bound.kstone;
    // What is left from 0.88 up, a weight of 0.12, is the egg's; this also guarantees a candy for
    // every r.
    return kstoneSurpriseEgg;
}

bool SpecialDataHalloween::fLocked(const Kstone& kstone) const {
    const auto* candy = dynamic_cast<const KstoneSpecial*>(&kstone);
    // A stone that is not a KstoneSpecial has no lock to ask about and counts as unlocked.
    return candy && candy->fLocked();
}

std::vector<KstoneSpecial*> SpecialDataHalloween::rgcandy() const {
    std::vector<KstoneSpecial*> rg;
    for (Kstone* kstone : rgkstone)
        if (auto* candy = dynamic_cast<KstoneSpecial*>(kstone)) rg.push_back(candy);
    return rg;
}

int SpecialDataHalloween::cCandyRewardBig(bool fDoubled) {
    // Plain, 2 x 1.3 = 2.6 is rounded up to 3; doubled, it is exactly 4.
    const double value = fDoubled ? cCandyRewardBigBase * 2 : cCandyRewardBigBase * multiplierBag;
    return static_cast<int>(std::ceil(value));
}

void SpecialDataHalloween::codeRedeem() {
    SpecialPlayer* specialplayer = getSpecialPlayer();
    // Leaving before the draws means a code without a player does not move the shared random
    // stream.
    if (!specialplayer) return;
    // Keyed by address, so its own order is arbitrary; the loop over rgkstone below gives the
    // candies and the message a fixed order.
    std::map<const Kstone*, int> drawn;
    const int cCandy = cCandyRewardBig(FlashSaleH::fFlashSale() || Ktimespecial::fHas(Ktimespecial::Winter));
    // Each candy is drawn on its own, so kinds can repeat: three draws may end as two of one kind
    // and one of another, shown as "2 ..., 1 ...".
    for (int i = 0; i < cCandy; ++i) ++drawn[&getKstoneRandom()];
    std::string text;
    for (Kstone* kstone : rgkstone) {
        const auto it = drawn.find(kstone);
        if (it == drawn.end()) continue;
        // One call per kind with its total. The third argument that the Moon Cookie gift sets to
        // true for the bought stock is left out, as these go to the earned stock.
        specialplayer->addStone(*kstone, it->second);
        text += (text.empty() ? "" : ", ") + std::to_string(it->second) + " " + kstone->nameDisplay();
    }
    PlayerNotices::get().message("Candy Code accepted! You got " + text + "!");
}
