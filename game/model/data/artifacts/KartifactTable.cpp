// The artifact table, in shelf order: every row is made here, in this one file, so the registry
// holds them in this order.
#include <memory>

#include "app/Ktimespecial.h"
#include "data/Gconst.h"
#include "data/KresourceConfined.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/ArtifactChampagne.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/artifacts/KartifactTime.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBStone.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/PlatHelper.h"

namespace {

using Power = KartifactPower::Power;
using Actions = KartifactPower::Actions;

// Building, mining and refining clicks, ship speed and experience, each doubled.
void doubleEveryMultiplier() {
    // The Ruby, Emerald and Diamond rows all pass this function as their collect action, so
    // changing a factor here changes three artifacts at once.
    AttrBMultiplierAll(2).trigger();
    AttrBMultiplierShipSpeed(2).trigger();
    AttrBMultiplierXP(2).trigger();
}

// Mixes adding and multiplying: with multiplierXP, multiplierXPNew and multiplierInMines all at 2,
// the first becomes 2 + 1 = 3 and the others 2 * 1.5 = 3, but from 4 they become 5, 6 and 6. A
// second run would stack on the first, since nothing here remembers that it ran.
void supportCoin() {
    Player& player = Player::inst();
    player.setMultiplierXP(player.multiplierXP() + 1);
    player.setMultiplierXPNew(player.multiplierXPNew() * 1.5);
    player.setMultiplierInMines(player.multiplierInMines() * 1.5);
    player.percentShipFaster *= 1.25;
}

// Raises each daily reward the player holds by 2 levels, then resets the game's notices so that
// they are worked out against the new levels.
void dragonUse() {
    for (const auto& dailyreward : Player::inst().rgdailyreward) dailyreward->addLevel(2);
    NotMan::Game.reset();
}

// The stone kind is unhidden before the stones are given. The 3 is also written into the Magic
// Lamp row's literal power text, so the two must change together.
void magicLamp() {
    KstoneOther::NewGameBuild.unhide();
    AttrBStone(KstoneOther::NewGameBuild, 3).trigger();
}

void unhideBattleship() {
    // The ship kind is held by pointer; while it is null, collecting the bottle unhides nothing
    // and does not fail.
    if (Kship::Battleship) Kship::Battleship->unhide();
}

// Tells the treasures held at this moment. One added to the player afterwards is not reached by
// this call.
void lockpick() {
    for (const auto& treasure : Player::inst().rgtreasure) treasure->onLockpickAttained();
}

// The Sapphire row uses this for both its collect and its start action, so the trigger has to suit
// a fresh collection as well as a later start.
void sapphire() { KresourceConfined::Wool.triggerSheepSapphire(); }

void cornucopia() {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Treasure, 1);
    // The player takes ownership of the new treasure through the unique_ptr.
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Gold));
}

// Builds the text key from an id: powerKey("dice", 10) asks for "artifact.dice.power" with 10 as
// its argument, and without arg the key goes in alone. The id is passed apart from the row's own
// id, which lets one row borrow another's text.
Power powerKey(const char* id, std::optional<double> arg = std::nullopt) {
    return Power::key(std::string("artifact.") + id + ".power", arg);
}

}  // namespace

// The arguments run: id, picture, power, number of uses, actions, a flag, and the condition text.
// Statics of one file are constructed from top to bottom, so inserting or moving a row shifts the
// artifacts after it.
KartifactPower KartifactPower::SeaHeart("sea_heart", 17, powerKey("sea_heart", 10), 0, {}, false,
                                        "Chance to receive on Ship Click");
KartifactPower KartifactPower::Theater_Mask("theater_mask", 11, powerKey("theater_mask", 4), 0, {}, false, "Watch 30 Ads");
// The one row here with no power at all: it passes nullopt where the others pass a key or a
// literal.
KartifactPower KartifactPower::TimePiece("time_piece", 9, std::nullopt, 0, {}, false, "Use 1 of each Time Stone");
// The action fetches the player when it runs, not when the row is built, so constructing this
// static needs no Player. It adds to the maximum, so each run raises it further.
KartifactPower KartifactPower::Compass("compass", 12, powerKey("compass"), 0,
                                       {.collect = [] { Player::inst().addDtickExploreMax(86400000); }}, false,
                                       "Follow a Secret Map");
KartifactPower KartifactPower::Easter("easter", 20, powerKey("easter"), 0, {}, false, "Find the 7 Easter Eggs during Easter");
KartifactPower KartifactPower::Halloween("halloween", 36, powerKey("halloween"), 0, {}, false,
                                         "Get 7 Halloween Candies during Halloween");
KartifactPower KartifactPower::Dice("dice", 16, powerKey("dice", 10), 0, {}, false, "Scratch off 3 Casino Scratch Cards");
KartifactPower KartifactPower::Crown("royal_crown", 10, powerKey("royal_crown"), 0, {}, false, "Buy any Gem bag");
KartifactPower KartifactPower::Earth("green_energy", 22, powerKey("green_energy"), 0, {}, false,
                                     "Make the Updates menu trade during Earth Day");
KartifactPower KartifactPower::SupportCoin("support_coin", 21, powerKey("support_coin"), 0, {.collect = supportCoin}, false,
                                           "In App Purchase");
// Has 3 uses but no use action of its own: MushroomPlanting::plant spends a use through useItem
// and then finishes the building itself.
KartifactPower KartifactPower::MagicMushroom("magic_mushroom", 24, powerKey("magic_mushroom"), 3, {}, false,
                                             "Researched in a Library");
// Carries one use, and dragonUse is the effect of spending it. The actions are given by name, so
// .use is set here and the others keep their defaults.
KartifactPower KartifactPower::Dragon("dragon", 42, powerKey("dragon"), 1, {.use = dragonUse}, true,
                                      "Place all the Lanterns during Chinese New Year");
KartifactPower KartifactPower::CrystalSkull("crystal_skull", 25, powerKey("crystal_skull"), 0, {}, false,
                                            "Follow a Secret Map");
KartifactPower KartifactPower::Diamond("diamond", 34, powerKey("diamond"), 0, {.collect = doubleEveryMultiplier}, false,
                                       "Unlock New New Game Plus x3");
// The Emerald shows the Ruby's power text.
KartifactPower KartifactPower::Emerald("emerald", 35, powerKey("ruby"), 0, {.collect = doubleEveryMultiplier}, false,
                                       "Unlock New New Game Plus x2");
// The power is a literal sentence instead of a text key, so rewording it means editing this row.
KartifactPower KartifactPower::MagicLamp("magic_lamp", 37, Power::literal("Gives 3 New Game+ Stones!"), 0,
                                         {.collect = magicLamp}, false, "Complete all Achievements");
KartifactPower KartifactPower::Ruby("ruby", 39, powerKey("ruby"), 0, {.collect = doubleEveryMultiplier}, false,
                                    "Unlock New New Game Plus");
KartifactPower KartifactPower::Sapphire("sapphire", 40, powerKey("sapphire"), 0, {.collect = sapphire, .start = sapphire},
                                        false, "Harvest 1 Billion Wool");
KartifactPower KartifactPower::ShipBottle("ship_bottle", 50, powerKey("ship_bottle"), 0, {.collect = unhideBattleship},
                                          false, "In App Purchase");
KartifactPower KartifactPower::Lockpick("lockpick", 51, powerKey("lockpick"), 0, {.collect = lockpick}, false,
                                        "Find all 7 new Ships with the Battleship");

// The Christmas Bells pay 10 gem stones a level, as its shown power says.
KartifactLevel KartifactLevel::XmasBells("xmas_bells", 47, Power::literal("Gives 10 Gem Stones per Level earned"),
                                         [] { Player::inst().addStone(KstoneOther::Gem, 10); }, 8,
                                         "Receive after Christmas Event");
KartifactLevel KartifactLevel::EasterEvent("easter_bouquet", 48,
                                           Power::literal("Gain 1 Levelup per Easter level attained!"),
                                           [] { Player::inst().addLevelBonus(-1); }, 8, "Receive after Easter Event");
// The amount in the action and the amount in the shown sentence are separate; a change to one
// needs the same change to the other.
KartifactLevel KartifactLevel::HalloweenEvent("monster_mount", 49, Power::literal("Gain 1 Daily Stone per Level!"),
                                              [] { Player::inst().addDailyRewardLevel(1); }, 6,
                                              "Receive after Halloween Event");

// The platform is asked once, while this static is constructed, so the choice holds for the whole
// run: underground gets its own power text and 0 uses, any other platform the common text and 3
// uses. The start action sets dtickGemFull to 20 * 60000 = 1200000.
KartifactClick KartifactClick::Gem_Scales(
    "gem_scales", 19,
    Power::key(PlatHelper::fUnderground() ? "artifact.gem_scales.power.underground" : "artifact.gem_scales.power"),
    PlatHelper::fUnderground() ? 0 : 3, {.start = [] { Gconst::dtickGemFull = 20 * 60000; }}, 0.7, 0.7001);
KartifactClick KartifactClick::Lucky_Horseshoe("horseshoe", 18, powerKey("horseshoe", 5), 0, {}, 0.1, 0.10005);

// The holiday is passed by reference and the constructor only keeps its address, so this row does
// not depend on the Ktimespecial objects being constructed first. A new holiday row must also be
// listed in KartifactTime::rg(), or checkUnlock will not grant it.
KartifactTime KartifactTime::Beads("ancient_mask", 13, Ktimespecial::Mardi_Gras, "Mardi Gras", powerKey("ancient_mask"));
KartifactTime KartifactTime::Lucky_Clover("lucky_hat", 14, Ktimespecial::St_Patrick, "St. Patrick's Day",
                                          powerKey("lucky_hat", 5));
KartifactTime KartifactTime::Rose("love_rose", 15, Ktimespecial::Valentines, "Valentine's Day", powerKey("love_rose"), 3);
// The 0 uses, which is also the default, has to be written out to reach the actions argument
// behind it.
KartifactTime KartifactTime::Cornucopia("cornucopia", 32, Ktimespecial::Thanksgiving, "Thanksgiving",
                                        powerKey("cornucopia"), 0, {.collect = cornucopia});

// These four take no arguments because their classes supply the row, as the GemForge constructor
// at the end of this file does. Their place here still decides their order.
ArtifactGemForge ArtifactGemForge::GemForge;
ArtifactRedButton ArtifactRedButton::RedButton;
ArtifactAutoClicker ArtifactAutoClicker::AutoClick;
ArtifactChampagne ArtifactChampagne::Champagne;

namespace {
// The milestones: id, picture, index; the key's number is the row.
KartifactNewGame NewGame1("new_game_1", 2, 0, 1);
// The index is the number in the id less one: new_game_2 has index 1.
KartifactNewGame NewGame2("new_game_2", 3, 1, 2);
KartifactNewGame NewGame3("new_game_3", 5, 2, 3);
KartifactNewGame NewGame4("new_game_4", 4, 3, 4);
KartifactNewGame NewGame5("new_game_5", 6, 4, 5);
KartifactNewGame NewGame6("new_game_6", 7, 5, 6);
KartifactNewGame NewGame7("new_game_7", 8, 6, 7);
// From here the ids skip levels, so index and row part ways: new_game_10 has index 9 but is row 8,
// and new_game_150 has index 149 but is row 17. These objects are local to this file, so other
// code reaches them only through what their constructor sets up.
KartifactNewGame NewGame8("new_game_10", 26, 9, 8);
KartifactNewGame NewGame9("new_game_15", 27, 14, 9);
KartifactNewGame NewGame10("new_game_20", 28, 19, 10);
KartifactNewGame NewGame11("new_game_25", 29, 24, 11);
KartifactNewGame NewGame12("new_game_30", 30, 29, 12);
KartifactNewGame NewGame13("new_game_40", 31, 39, 13);
KartifactNewGame NewGame14("new_game_50", 43, 49, 14);
KartifactNewGame NewGame15("new_game_75", 46, 74, 15);
KartifactNewGame NewGame16("new_game_100", 45, 99, 16);
KartifactNewGame NewGame17("new_game_150", 44, 149, 17);
}  // namespace

// Defined below the object that uses it, which does not affect the order: the artifact takes its
// place where GemForge is defined above.
ArtifactGemForge::ArtifactGemForge()
    : KartifactPower("crystal_ball", 33, Power::key("artifact.crystal_ball.power"), 0, {}, false,
                     "Complete \"Master Forger\" Achievement") {}
