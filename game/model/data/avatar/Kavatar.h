#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "data/avatar/AvatarStep.h"
#include "data/commands/CommandResult.h"
#include "platform/core/EventDispatcher.h"

// An advisor the player recruits for gems from a new-game-plus level on. Once recruited she
// unhides what the base game keeps hidden and leads the player through her chain of tasks. Her
// recruited and paid flags and her place in the chain are saved in the "Avatar" section; being
// recruitable is worked out anew at each start.
class Kavatar : public Savable {
public:
    struct Row {
        int iNGP;
        int gemCost;
        std::string name;
        std::string id;
        std::string stOffer;
        int iasset;
        std::vector<AvatarStep::Row> steps;
    };

    // The one advisor, "Zoruzo Devuziz".
    static Kavatar A;
    static const std::vector<Kavatar*>& rg();

    explicit Kavatar(Row row);

    // At start-up, after the save has loaded: who is recruitable now, or once the new-game-plus
    // level reaches hers.
    static void init();
    static std::vector<Kavatar*> rgCanCollect();
    static int cCanCollect();
    // The first recruited advisor whose chain is not over, and her current task.
    static Kavatar* getAvatarCurrent();
    static const AvatarStep* getStepCurrentGlobal();
    static Kavatar* fromId(std::string_view id);

    static SaveObject getObjectSaveGlobal();
    // Why the section cannot be read, or "" when it can. A record naming no advisor is left out.
    static std::string checkObject(const SaveObject& section);
    static void loadFromObject(const SaveObject& section);
    // A total reset sends every advisor back to her first task, not recruited and not
    // recruitable; she keeps having been paid for. Any other keeps her as she is.
    static void resetGlobal(bool fTotalReset);
    // Logging out: nothing recruited, paid or begun.
    static void resetComplete();

    // The recruiting, as her offer's price button does: free when she was paid for before, else
    // for her price in gem stones. Saved with the gems at once. Refused once she works for the
    // player, while she is not offered and short of her price.
    CommandResult<> buy();
    // Recruited and paid at no cost, without a task begun: the reset that skips levels.
    void resetUnlock();

    bool fStepsCompleted() const { return _iStepCurrent >= static_cast<int>(_rgAvatarStep.size()); }
    const AvatarStep* getStepCurrent() const;
    int iStepCurrent() const { return _iStepCurrent; }
    const std::string& name() const { return _row.name; }
    const std::string& id() const { return _row.id; }
    const std::string& stOffer() const { return _row.stOffer; }
    int gemCost() const { return _row.gemCost; }
    int iasset() const { return _row.iasset; }
    bool fBought() const { return _fBought; }
    bool fCollected() const { return _fCollected; }
    bool fCanCollect() const { return _fCanCollect; }
    SaveObject getObjectSave() const override;

private:
    void initOne();
    void reset(bool fTotalReset);
    void startStep();
    void onStepComplete();
    // Everything her passed tasks and her recruiting unhid, again: after a load or a reset
    // brought the hidden kinds back.
    void applyUnlocks() const;

    Row _row;
    std::vector<AvatarStep> _rgAvatarStep;
    bool _fCollected = false;
    bool _fCanCollect = false;
    bool _fBought = false;
    int _iStepCurrent = 0;
    plat::ScopedListener _listenStep;
    plat::ScopedListener _listenNGP;
};
