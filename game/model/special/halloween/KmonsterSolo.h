#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "special/halloween/BossCommands.h"
#include "special/halloween/Kmonster.h"

class WorkerTypeMonsterSolo;

// What makes one boss: its monster row, its fighter's picture and noun, its four fixed upgrades'
// names and its ten taunts.
struct SoloRow {
    MonsterRow row;
    std::string_view nameTextureWorker;
    std::string_view nounFighter;
    std::array<std::string_view, 4> rgnameUpgrade;
    std::array<std::string_view, 10> rgstRegen;
};

// A special boss: the Demon, Krampus and the T-Rex stand beside the ladder, after its thirteen
// monsters in the table. The chooser's new-game rule never lists them: they have a menu of their
// own, locked until the player's worlds open them, and their fights outlive new games and worlds.
// Each fights with a fixed fighter of its own, sells four fixed upgrades of its own and falls ten
// times, coming back nine times twenty times stronger with a taunt. Made on first use and kept for
// the run, as the ladder is.
class KmonsterSolo : public Kmonster {
public:
    static constexpr double multiplierRegen = 20;
    static constexpr int cRegen = 9;
    static constexpr double multiplierClickStart = 2;

    static KmonsterSolo& Demon();
    static KmonsterSolo& Krampus();
    static KmonsterSolo& Trex();
    // Demon, Krampus, T-Rex: the order they join the table.
    static const std::vector<KmonsterSolo*>& rgSolo();

    explicit KmonsterSolo(const SoloRow& solo);
    ~KmonsterSolo() override;

    bool fSolo() const override { return true; }
    // The picture of its fixed fighter in the event's pictures.
    const std::string& nameTextureWorker() const { return _nameTextureWorker; }
    // Its fixed fighter, made when the event binds the boss; none before.
    WorkerTypeMonsterSolo* workertype() const { return _workertype.get(); }

    // The four fixed upgrades, in the Upgrades menu's order, paid in the boss's main resource.
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitemStatic;

    // The spoils of the last fall, for the fight screen to show; kept for the run only.
    BossFall fallLast;

    // The fixed fighter goes on the boss when it stands on no monster and the boss has no fighter.
    void addWorkerInit();

    // Bound as every monster, its mini game's upgrades made afresh, then a fresh fixed fighter and
    // the fixed upgrades bound to the main resource.
    void setKresource(MonsterEvent& event, Kresource& kresource, Kresource* kresourceSpecial = nullptr) override;
    void unbind() override;
    // Raw armor rounded down: the player's permanent armor cut spares the bosses.
    double valueArmor() const override;
    // The own click factor alone: the player's click power does not reach a boss.
    double multiplierClick() const override;
    // The monster record with "rgupgradeStatic", the fixed upgrades' levels.
    SaveObject getObjectSave() const override;
    std::string checkObject(const SaveObject& record) const override;
    // The fixed upgrades' costs grow to their levels without their effects, which are saved
    // elsewhere; an open boss seen before takes its fixed fighter back.
    void load(const SaveObject& record) override;
    // A new game or world leaves the fight as it stands, fighters and all, with a fresh fixed
    // fighter for when the boss next has none; only a complete erase starts it again, locked.
    void reset(bool fCompleteErase) override;

private:
    void buildUpgradesStatic(const SoloRow& solo);
    void bindStatic();

    std::string _nameTextureWorker;
    std::unique_ptr<WorkerTypeMonsterSolo> _workertype;
};
