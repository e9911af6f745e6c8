#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ResVal.h"
#include "data/Savable.h"
#include "data/Workable.h"
#include "data/commands/CommandResult.h"
#include "helpers/HubEvent.h"
#include "special/halloween/MonsterFigure.h"
#include "special/halloween/MonsterHooks.h"
#include "special/halloween/MonsterTable.h"

class ClickModifier;
template <class Owner>
class SaveFields;
class CostIncreaserLadder;
class Kresource;
class MonsterEvent;
class MonsterRandom;
class UpgradeItemMonster;
class WorkerTypeHalloween;

namespace hub {
// A monster was unlocked.
inline constexpr HubEvent monsterUnlock{"event_monster_unlock"};
}  // namespace hub

// A monster of the Halloween ladder: a workable that fighters damage once a second, with armor a
// tap must beat, optional hit points, a resource paid per point of damage and a rare resource found
// by a one-in-N roll. The thirteen ladder monsters are one static table, built on first use and
// kept for the run; the event's data binds them to its resources before anything else asks them.
//
// Events raised on the monster: "update_view" (armor or factors), "change" (lock), "level_change"
// (hit points taken), "complete" (hit points at 0), "regen" (a fall with lives left),
// "event_worker_change" (fighters), "worker_change" with the second's gains.
class Kmonster : public Workable {
public:
    static constexpr double BASE_RARE_RES = 250'000;
    // A roll finds the rare resource when u x N, rounded half up, is this number.
    static constexpr double rareRollHit = 217;
    // A monster's job never runs out.
    static constexpr double secondsJobNever = 2147483647;
    static constexpr std::string_view EVENT_COMPLETE = "complete";
    static constexpr std::string_view EVENT_REGEN = "regen";
    static constexpr std::string_view EVENT_CHANGE = "change";
    // Each world multiplies hit points and prices, and armor, by these.
    static constexpr double MULTIPLY_WORLD = 10'000'000;
    static constexpr double MULTIPLY_WORLD_ARMOR = 10'000'000;
    // A stretch away rolls the rare resource once a second, for one day at most.
    static constexpr double cSecondsRollMax = 86'400;
    // Past these a record is forged or broken: the bosses come back a few times, no more.
    static constexpr double cRegenMax = 1'000;

    static Kmonster& Skeleton();
    static Kmonster& Mummy();
    static Kmonster& Zombie();
    static Kmonster& Cthulhu();
    static Kmonster& Werewolf();
    static Kmonster& CthulhuPrime();
    static Kmonster& Vampire();
    static Kmonster& ShadowCthulhu();
    static Kmonster& Alien();
    static Kmonster& GhostCthulhu();
    static Kmonster& Orvid();
    static Kmonster& CthulhuForever();
    static Kmonster& Ghost();

    // Every monster in definition order: the ladder, then any monster built after it.
    static const std::vector<Kmonster*>& rg();
    static Kmonster* fromId(std::string_view id);
    // The rare resources of the unlocked monsters that have one, in table order.
    static std::vector<Kresource*> getRgKresourceSpecial();
    // One of those, drawn from the shared seeded stream; none before the table is bound.
    static Kresource* getKresourceSpecialRandom();
    static bool fKresourceSpecial(const Kresource& kresource);
    // The monsters that wait to be collected (or, for a boss, to regenerate).
    static std::vector<Kmonster*> getRgKmonsterfCanCollect();
    // The main resource iPass ladder monsters after (or before) the first monster paying kresource,
    // Cthulhus and bosses skipped; an iPass of 0 counts as 1. None past either end, and none for
    // a boss's resource, which stands apart from the ladder.
    static Kresource* getKresourceNext(const Kresource& kresource, int iPass = 1);
    static Kresource* getKresourcePrev(const Kresource& kresource, int iPass = 1);

    // The ladder as the cost rules walk it: the two lookups above.
    static const CostIncreaserLadder& costLadder();

    // Whether a roll of u (0 <= u < 1) finds the rare resource at odds of one in oneinRareRes.
    static bool fRareRoll(double u, double oneinRareRes);

    // What the fighters gathered while the player was away, one entry per fighter and resource in
    // the order gathered; the welcome-back dialog shows and empties it.
    static std::vector<ResVal>& rgresvalStatic();

    // The look of world iworld: the prefix of every name and the tint, for worlds 1 to 9.
    struct WorldLook {
        std::string_view prefix;
        std::string_view color;
    };
    static std::optional<WorldLook> worldLook(int iworld);

    static void setHooks(MonsterHooks hooks);
    static const MonsterHooks& hooks();

    // A monster of the row, its rare odds at BASE_RARE_RES. Joins rg until it goes.
    explicit Kmonster(const MonsterRow& row);
    ~Kmonster() override;

    // The event's binding: its data, the main resource and the rare one. A monster without hit
    // points, or a boss, then builds its mini games' upgrades afresh, paid in the main resource; a Cthulhu
    // leaves those it shares to their owners.
    virtual void setKresource(MonsterEvent& event, Kresource& kresource, Kresource* kresourceSpecial = nullptr);
    void setupKsound(std::string ksoundStart, std::vector<std::string> rgksoundHit);
    // The event goes: the monster lets go of its data, resources, own upgrades and level counter,
    // and stops working each second, until the next binding.
    virtual void unbind();

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    const std::string& color() const { return _color; }
    // In layout units at asset scale 1.
    double dxOffset() const { return _dxOffset; }
    int iNewGameShow() const { return _iNewGameShow; }
    Kresource* kresource() const { return _kresource; }
    Kresource* kresourceSpecial() const { return _kresourceSpecial; }
    bool fBound() const { return _event != nullptr; }
    MonsterEvent& event() const;

    // Its mini games, in tap order: its own, or for a Cthulhu the earlier monsters' very objects.
    const std::vector<ClickModifier*>& getRgClickMod() const { return _rgclickmod; }
    // One of its own upgrades (the Shield Break), bound to its main resource unless told not to.
    void addUpgradeItem(std::unique_ptr<UpgradeItemMonster> upgradeitem, bool fBind = true);
    // Its own upgrades, then each mini game's, in mini-game order: what the Upgrades menu lists.
    std::vector<UpgradeItemMonster*> rgupgradeitem() const;

    bool fLocked() const { return _fLocked; }
    // Unlocking tells the event and the hub; either way "change" follows.
    void setLocked(bool fLocked);

    // The armor a tap must beat: the raw armor cut by the player's permanent armor factor.
    virtual double valueArmor() const;
    double valueArmorTrue() const { return _valueArmor; }
    // The Shield Break: raw armor x percent, cut to a whole number and never below 1 (0 stays 0).
    void reduceArmor(double percent);
    // Raw armor x percent, unrounded (the Jawbreaker, a boss's regeneration).
    void multiplyArmor(double percent);

    double getHpTotal() const { return _hpStart; }
    double getHpCurrent() const { return _hpCurrent; }
    // Capped at the total.
    void setHpCurrent(double hp);
    bool fHasHP() const { return _hpStart > 0 && _hpCurrent > 0; }
    bool fDead() const { return _hpStart > 0 && _hpCurrent <= 0; }
    bool fCthulhu() const { return _folder == "cthulhu"; }
    // A special boss, which lives outside the ladder's walks and rules.
    virtual bool fSolo() const { return false; }
    bool fHasRegen() const { return _cRegenTimes > 0; }
    bool fRegenDead() const { return _cRegenCurrent > _cRegenTimes; }
    // The falls so far; past cRegenTimes the monster is out of play.
    int cRegenCurrent() const { return static_cast<int>(_cRegenCurrent); }
    int cRegenTimes() const { return static_cast<int>(_cRegenTimes); }
    // The taunt of each fall, in order.
    const std::vector<std::string>& rgstRegen() const { return _rgstRegen; }
    // A fallen boss comes back: its start sound, the taunt of this fall, one more regeneration
    // counted, hit points refilled to the table's total x the hit-point factor ^ count and raw
    // armor x the armor factor. Only a monster waiting to regenerate does; answers whether it did.
    bool regenAll();
    bool fNeedsRegen() const { return _fNeedsRegen; }
    bool fCollected() const { return _fCollected; }
    // Takes up to the hit points left and answers what it took; a fall takes the fighters off and
    // is told. Nothing for a monster without hit points left, nor for a value that is not positive.
    double removeHp(double value);
    // Whether the monster waits to be collected; marks a fallen boss as waiting to regenerate.
    bool fCanCollect();

    // Shown in the chooser from its new game on; the Ghost never.
    bool fShow() const;
    // Cthulhu bonuses for a kill: 3 in its own new game, 1 in a later one.
    int getCLevelup() const;
    // A beaten Cthulhu's rewards: a repeat kill pays a Cthulhu Head and a bonus once; a first kill
    // pays its bonuses, tells the story and starts the next new game (the next world for the last).
    CommandResult<> collectCthulhu();

    // The own click factor times the player's click power; the own factor alone; the own fighter factor.
    virtual double multiplierClick() const;
    double multiplierClickTrue() const { return _multiplierClick; }
    virtual double multiplierWorker() const { return _multiplierWorker; }
    void multiplyClick(double percent);
    void multiplyWork(double percent);

    double oneinRareRes() const { return _oneinRareRes; }
    void setOneinRareRes(double n) { _oneinRareRes = n; }
    // N := ceil(N x percent).
    void descreaseOddsSpecial(double percent);
    // "1 in " and N.
    std::string getStOddsSpecial() const;
    // One roll of the rare resource, from the event's stream of chances.
    bool fFoundResourceSpecial(MonsterRandom& random) const;

    void playSoundStart() const;
    // One hit sound, drawn from the shared seeded stream.
    void playSoundHit() const;
    MonsterFigure figure() const { return MonsterFigure::forFolder(_folder); }
    // Black while locked; else the colour of the moment, world colours included.
    MonsterTint tint() const;
    void destroyFullSprite() const;

    // The fighter list: only these add and take fighters.
    bool addWorkerMonster(WorkerTypeHalloween& workertype);
    void removeWorkerMonster(WorkerTypeHalloween& workertype);
    bool fHasWorker(const WorkerType& workertype) const;
    void removeWorkers(bool fSkipDlg = false) override;
    // Takes the first fighter off.
    void removeWorker(bool fShowLabel) override;
    // Fighters taken off whose notice waits for the next work tick.
    int cWorkerRemovedPending() const { return _cRemoved; }
    bool fListensToTimer() const { return _subTimerFighters.isActive(); }
    // The event is left: the fighters stop until it is entered again, whose catch-up pays the time between.
    void shutDown() { _subTimerFighters.reset(); }
    // The event is entered again: fighters on the monster work each second again.
    void reinit();

    // The fight screen has shown the monster once.
    bool fSeen = false;

    // The record: what of the monster outlives the run. Armor, hit-point total, name and tint are
    // rebuilt from the world count, the regenerations and the upgrade levels.
    virtual SaveObject getObjectSave() const;
    // Why the record cannot be loaded, naming the key, or "" when it can; read nothing before it passes.
    virtual std::string checkObject(const SaveObject& record) const;
    // Takes a checked record, after the world steps of the saved world count have run.
    virtual void load(const SaveObject& record);
    // A new game or world (false) starts the fight again; a complete erase (true) also forgets
    // the odds, the own factors, the look, the seen mark and the upgrades the worlds gave.
    void reset(bool fCompleteErase) override;
    // The names and tint of world iworld; from world 1 the Skeleton breaks shields.
    virtual void updateValuesWorldOnce(int iworld);
    // One world tougher: armor, hit points and every price of the monster x the world factor.
    virtual void updateValuesWorldLoop();
    // The fighters' work over secondsLastSave whole seconds away; what it gathers is harvested and
    // appended to rgresvalStatic. A monster never seen gathers nothing.
    void updateSinceSave(double seconds, double secondsLastSave) override;

    std::string getStringTitle() const override { return _name; }
    std::optional<std::string> getStringAllWorkersRemoved() const override;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void onTimerWork() override;

protected:
    void doWork(std::size_t i) override;
    // Up to cRegenTimes falls bring the monster back, each time multiplierHp times the hit points
    // and multiplierArmor times the armor, with the taunt of the fall.
    void setupRegen(double multiplierHp, double multiplierArmor, int cRegenTimes, std::vector<std::string> rgstRegen);
    const MonsterRow& row() const { return _row; }

    double _multiplierClick = 1;
    double _multiplierWorker = 1;
    // Only the special bosses regenerate: up to _cRegenTimes falls bring them back stronger.
    double _cRegenTimes = 0;
    double _cRegenCurrent = 0;
    bool _fNeedsRegen = false;
    double _multiplierHpRegen = 1;
    double _multiplierArmorRegen = 1;
    std::vector<std::string> _rgstRegen;

private:
    static Kmonster& ladder(monster_table::Row row);
    static const SaveFields<Kmonster>& fields();
    std::string checkClickMods(const SaveObject& rgrecord) const;
    void loadHp(const SaveObject& record);
    WorkerTypeHalloween& fighter(std::size_t i) const;
    void listenTimer();

    MonsterRow _row;
    std::string _folder;
    std::string _name;
    std::string _id;
    std::string _color;
    double _valueArmor;
    double _dxOffset;
    int _iNewGameShow;
    double _hpStart;
    double _hpCurrent;
    double _oneinRareRes;
    bool _fLocked;

    bool _fCollected = false;

    std::vector<std::unique_ptr<ClickModifier>> _rgclickmodOwn;
    std::vector<ClickModifier*> _rgclickmod;
    std::vector<std::unique_ptr<UpgradeItemMonster>> _rgupgradeitemOwn;
    MonsterEvent* _event = nullptr;
    Kresource* _kresource = nullptr;
    Kresource* _kresourceSpecial = nullptr;
    std::string _ksoundStart;
    std::vector<std::string> _rgksoundHit;
    plat::ScopedListener _subTimerFighters;
    bool _fInTick = false;
};
