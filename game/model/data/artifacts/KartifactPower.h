#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/artifacts/Kartifact.h"
#include "data/commands/CommandResult.h"

// A powered artifact's actions: collect when it is collected (a lasting change to saved
// values), start at collection and at every save load while it is owned (a change to values that
// are not saved), stop when a full reset takes it away (start's change given back), use when a
// use is spent.
struct ArtifactActions {
    std::function<void()> collect = {};
    std::function<void()> start = {};
    std::function<void()> stop = {};
    std::function<void()> use = {};
};

// An artifact with a power: a power text, uses that come back at resets, and up to three
// actions. Many powers are no actions: other code reads fCollected while it is owned.
class KartifactPower : public Kartifact {
public:
    using Action = std::function<void()>;
    // The power text: a language key with its argument, or a literal text.
    struct Power {
        std::string text;
        std::optional<double> arg;
        bool fLiteral = false;
        static Power key(std::string key, std::optional<double> arg = std::nullopt) { return {std::move(key), arg}; }
        static Power literal(std::string text) { return {std::move(text), std::nullopt, true}; }
    };
    using Actions = ArtifactActions;

    KartifactPower(std::string id, int iasset, std::optional<Power> power, int cUse = 0, Actions actions = {},
                   bool fPowerInDialog = false, std::string stCondition = {});

    // The plain powered artifacts (rows 1 to 20 of the table).
    static KartifactPower SeaHeart;
    static KartifactPower Theater_Mask;
    static KartifactPower TimePiece;
    static KartifactPower Compass;
    static KartifactPower Easter;
    static KartifactPower Halloween;
    static KartifactPower Dice;
    static KartifactPower Crown;
    static KartifactPower Earth;
    static KartifactPower SupportCoin;
    static KartifactPower MagicMushroom;
    static KartifactPower Dragon;
    static KartifactPower CrystalSkull;
    static KartifactPower Diamond;
    static KartifactPower Emerald;
    static KartifactPower MagicLamp;
    static KartifactPower Ruby;
    static KartifactPower Sapphire;
    static KartifactPower ShipBottle;
    static KartifactPower Lockpick;

    // Every powered artifact, the special kinds too, in the order made.
    static const std::vector<KartifactPower*>& rg();
    // The gem the next new new game plus grants: Ruby, then Emerald, then Diamond (again and
    // again once all three are owned).
    static KartifactPower& fromNewNewGamePlus();
    // The player's values were set back: the lasting powers of the Ship in a Bottle, the Support
    // Coin and the three gems apply again, each if collected.
    static void triggerKept();

    // Runs the collection action.
    void trigger() const {
        if (_actions.collect) _actions.collect();
    }
    bool fHasPower() const { return _power.has_value(); }
    virtual std::string descPower() const;
    int cUse() const { return _cUse; }
    int cUseOriginal() const { return _cUseOriginal; }
    virtual bool fCanUse() const { return _cUse > 0; }
    bool fCanUseOriginal() const { return _cUseOriginal > 0; }
    bool fPowerInDialog() const { return _fPowerInDialog; }
    const Action& functionCollect() const { return _actions.collect; }
    // Spends a use: runs the use action; refused, changing nothing, with no use left. The save is
    // written out with the use.
    CommandResult<> useItem();
    // All uses back; it stays collected.
    void resetSoft();

    bool fShow() const override;
    void reset() override;
    SaveObject getObjectSave() const override;
    void loadFromObject(const SaveObject& record) override;

protected:
    void collectKind(bool fHideDlg) override;
    // The collection and start actions and "change": what every collection runs after the base
    // step.
    void collectPowered();
    void runStart() const {
        if (_actions.start) _actions.start();
    }

private:
    std::optional<Power> _power;
    int _cUse;
    int _cUseOriginal;
    Actions _actions;
    bool _fPowerInDialog;
};
