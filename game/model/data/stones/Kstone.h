#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/treasure/Loot.h"
#include "platform/core/EventDispatcher.h"

// A stone kind: one static object per kind, kept for the run, in four families (stamina, power,
// other, time). The player's stock counts stones per kind; the kind itself is a loot item worth
// one stone.
class Kstone : public Loot {
public:
    Kstone(std::string name, std::string key, std::string ksound, int iasset, int ratioGem = -1, bool fHidden = false);
    Kstone(const Kstone&) = delete;
    Kstone& operator=(const Kstone&) = delete;
    ~Kstone() override = default;

    // Every kind in creation order, but those made while an event builds its own tables.
    static const std::vector<Kstone*>& rg();
    // None when no kind has that internal name.
    static Kstone* fromName(const std::string& name);
    // A kind by the fixed odds of the families. Draws come from the shared seeded stream, which
    // this never seeds.
    static Kstone& getRandomOdds();
    // One kind of a family list: the other stones by their own odds, the registry by the
    // family odds, any other list weighted toward its first entry. The list must not be empty.
    static Kstone& getRandom(const std::vector<Kstone*>& list);
    // Stones of the kind that one level-up reward grants.
    static int getCountLevelup(const Kstone* kstone);
    // The family's word for its stones, in the shop's bag texts.
    virtual std::string getDescMenu() const { return "Stone"; }

    const std::string& name() const { return _name; }
    std::string nameDisplay() const;
    // The effect text; every kind supplies its own.
    virtual std::string getDesc() const;
    int ratioGem() const { return _ratioGem; }
    int iasset() const { return _iasset; }
    bool fHidden() const { return _fHidden; }
    void hide() { _fHidden = true; }
    void unhide() { _fHidden = false; }
    bool fCanTradeForGem() const { return _ratioGem > -1; }
    // How many the player's Gem stones can forge.
    int cMaxCanTrade() const;
    // An event screen may send the stone elsewhere; unset, it flies to the stone counter.
    void setPointTweenEnd(std::optional<LootPoint> point) { _pointTweenEnd = point; }

    // Loot: one stone of the kind.
    void collect() override;
    LootPoint getPointTweenEnd() const override { return _pointTweenEnd.value_or(lootpoint::kStones); }
    std::string getName() const override { return nameDisplay(); }
    void getDob(const PictureCallback& callback) const override;
    std::string getKsound() const override { return _ksound; }

    // Uses one stone; without one the player is told so and nothing changes.
    virtual void trigger();
    // Whether the stock (the running event's in an event) may be dragged from: the draggable icon
    // lifts only then.
    bool fCanDrag() const;

    // Raises plat::events::kChange when the stock of the kind changes.
    plat::EventDispatcher& events() { return _events; }

    // What the player is told on using a stone of a kind they hold none of.
    static constexpr const char* stNotHeld = "Error: Trying to use a stone you don't have";

protected:
    const std::string& key() const { return _key; }
    // The first step of every use: true when a stone was taken.
    bool useOne();

private:
    std::string _name;
    std::string _key;
    std::string _ksound;
    int _iasset;
    int _ratioGem;
    bool _fHidden;
    std::optional<LootPoint> _pointTweenEnd;
    plat::EventDispatcher _events;
};

// The single-purpose stones and the Gem stone, the premium currency. The screen a stone is
// dropped on applies its effect; the kinds themselves only differ in looks and texts.
class KstoneOther : public Kstone {
public:
    KstoneOther(std::string name, std::string key, std::string ksound, int iasset, std::optional<std::uint32_t> color,
                int ratioGem, bool fHidden = false);
    // An event's kind leaves the family list with the event.
    ~KstoneOther() override;

    static KstoneOther Gem;
    static KstoneOther Treasure;
    static KstoneOther Sheep;
    static KstoneOther Sailing;
    static KstoneOther SuperSailing;
    static KstoneOther City;
    static KstoneOther Mine;
    static KstoneOther SuperMine;
    static KstoneOther Reset;
    static KstoneOther NewGameBuild;
    // Every other-stone kind ever made, an event's own included.
    static const std::vector<Kstone*>& rg();

    std::string getDescMenu() const override { return "Other Stone"; }
    std::string getDesc() const override;
    // The first-use explanation.
    std::string descLong() const;
    void getDob(const PictureCallback& callback) const override;

private:
    std::optional<std::uint32_t> _color;
};
