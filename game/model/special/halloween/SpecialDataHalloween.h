#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kability.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "platform/core/EventDispatcher.h"
#include "special/SpecialData.h"
#include "special/halloween/ClickHelperHalloween.h"
#include "special/halloween/HalloweenResources.h"
#include "special/halloween/KstoneHalloween.h"
#include "special/halloween/UpgradeCatalogueHalloween.h"

class HalloweenShop;
class Kleaderboard;
class MonsterEventHalloween;
class SpecialPlayerHalloween;
class UpgradeItemMonster;

// What the event gives one monster of the monster table, found by the monster's id: its
// resources, its sounds (names of KsoundHalloween) and its fight background.
struct MonsterBinding {
    std::string_view idMonster;
    Kresource* kresource;
    // None for a monster without a rare resource.
    Kresource* kresourceSpecial;
    std::string_view ksoundStart;
    std::vector<std::string_view> rgksoundHit;
    // An entry of rgkbackground, or ibackgroundMine for the city's mine background.
    int ibackground;
};

// A fight background: one picture of a picture set at its largest scale, plain or lit, with the
// loop it plays and how far it is shifted up, in layout units.
struct HalloweenBackground {
    std::string_view stAssetBlock;
    int cPicture;
    int iPicture;
    bool fOn;
    std::string_view ksoundAmbient;
    double dyOffset;
};

// Where the game runs, as far as the choice of the event's leaderboard goes.
enum class LeaderboardPlatform { DesktopStore, Phone, SocialCanvas, WebPortal, Other };

// The Halloween event's rules and tables, made once per run while kind tables are redirected to
// the event's lists: its 21 resources, its seven candies, the monsters' bindings, backgrounds,
// interface pictures, tutorial lines, redeem codes and leaderboard. Progress lives in the
// resources and the player, never here.
class SpecialDataHalloween : public SpecialData {
public:
    // What a harvest adds to the leaderboard is multiplied by this once per world finished.
    static constexpr double multiplierScoreWorld = 1e10;
    static constexpr int ibackgroundMine = -1;
    // The finish rating never passes this.
    static constexpr int levelFinishMax = 5;
    static constexpr const char* stAssetBlockIcons = "special_event/halloween/icons";
    // One more than the highest icon a resource names (19): the set holds them all.
    static constexpr int cIcon = 20;
    static constexpr const char* stAssetBlockStones = "special_event/halloween/stones";
    static constexpr int cPictureStones = 7;
    static constexpr const char* stAssetBlockBackgrounds = "special_event/halloween/backgrounds";
    static constexpr int cPictureBackgrounds = 2;
    static constexpr const char* stAssetBlockPortal = "special_event/halloween/building/portal";
    // The portal stands on the event's first fight background.
    static constexpr const char* stBackgroundPortal = "Halloween";
    // Candies of any kind dropped on the portal finish it.
    static constexpr int cCandyPortal = 20;

    SpecialDataHalloween();
    ~SpecialDataHalloween() override;

    HalloweenResources resources;

    // Unlocked by the finished portal; the event's own, so not among the city's abilities.
    Kability kabilityHell{"Transport to Hell"};

    // The seven candies, in the order of rgkstone.
    KstoneHalloweenClick kstoneClick;
    KstoneHalloweenFighter kstoneFighter;
    KstoneHalloweenFreeUpgrade kstoneFreeUpgrade;
    KstoneHalloweenModUpgrade kstoneModUpgrade;
    KstoneHalloweenArmorBreak kstoneArmorBreak;
    KstoneHalloweenSurpriseEgg kstoneSurpriseEgg;
    KstoneHalloweenFullMoon kstoneFullMoon;
    // The candies in the order of rgkstone.
    std::vector<KstoneSpecial*> rgcandy() const;

    // The event's shop and its reward bags.
    std::unique_ptr<HalloweenShop> shop;

    // The Demonic Portal: twenty candies build it, and it opens the way to the Demon. The event's
    // own, so in none of the city's building lists.
    std::unique_ptr<Kbuilding> kbuildingPortal;

    // Every monster of the monster table, in its order, then the three bosses.
    std::vector<MonsterBinding> rgbindingMonster;
    // 0: the Halloween night, 1: the Christmas winter (Krampus), 2: the second Halloween picture (Demon).
    std::vector<HalloweenBackground> rgkbackground;
    // The lines the fight screen's mascot says the first time a monster is seen, by monster id.
    std::map<std::string, std::vector<std::string>, std::less<>> mpkmonster_rgstTutorial;

    // The general (trainings and unlocks) and the special upgrades, in catalogue order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitemSpecial;
    // What made them, and knows them by kind.
    std::unique_ptr<UpgradeCatalogueHalloween> upgrades;

    // The next game, after a Cthulhu's first kill; the next world, after the last Cthulhu's.
    void addNewGame();
    void addNewWorld();
    // A new game or world (partial), "Reset Game" (full) or another account: what each resets is
    // the event's reset table.
    void resetProgress(bool fFullReset = true, bool fDifferentAccount = false) override;
    // Leaving the event stops the fighters; entering it again starts them.
    void reset() override;
    void initAgain() override;
    // Every monster takes the look of world iworld.
    void updateValuesWorldOnce(int iworld);
    // One world tougher: every monster but the Ghost, and every general upgrade's prices.
    void updateValuesWorldLoop();

    // The binding of the monster with that id; none for an id not in the table.
    const MonsterBinding* bindingOf(std::string_view idMonster) const;

    // Installs the event's click rules and binds the monster table to the event.
    void setSpecialPlayer(SpecialPlayer& specialplayer) override;
    SpecialPlayerHalloween* player() const;
    ClickHelperHalloween* clickhelper() const { return _clickhelper.get(); }

    // A candy by the candies' weights from the shared seeded stream, drawn again while the one
    // drawn is locked.
    Kstone& getKstoneRandom();
    // The candy of a draw r in [0, 1), locked or not.
    KstoneOther& kstoneAtDraw(double r);
    // Whether a candy cannot be had yet: the Surprise Egg before the first new game, the Moon
    // Cookie while it is hidden, as it is until the Werewolf is unlocked.
    bool fLocked(const Kstone& kstone) const;
    // The candies of the "Reward Big" bag: 2 x 1.3 of them, twice 2 in a flash sale or in winter.
    static int cCandyRewardBig(bool fDoubled);
    // An accepted code gives the "Reward Big" bag's candies to the earned stock.
    void codeRedeem() override;

    // The rating at the finish: one for the start, one per new game, five per world, at most five.
    int getLevelEvent() const override;
    static int getLevelFinish(int iNewGame, int iNewWorld);
    // The board the event's harvests are ranked on here.
    static std::string_view leaderboardName(bool fDebug, bool fStandalone, LeaderboardPlatform platform);
    static Kleaderboard* getLeaderboard();
    std::vector<std::string> getAllUrlsSound() const override;
    std::optional<Sound> getSound(std::string_view name) const override;
    // The Demonic Portal.
    Kbuildable* getKbuildableFromName(const std::string& name) const override;

private:
    void setupCode();
    void bindMonsters();
    void buildBackgrounds();
    void buildPortal();
    void fillTutorial();
    void onHarvest(double valueAdd) const;

    std::unique_ptr<ClickHelperHalloween> _clickhelper;
    std::unique_ptr<MonsterEventHalloween> _monsterevent;
    std::vector<plat::ScopedListener> _subHarvest;
};
