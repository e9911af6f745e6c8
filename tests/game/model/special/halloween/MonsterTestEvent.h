/*
 * Gives monster tests a small event to run against, and a listener for what a monster raises on
 * itself. A monster reaches the event through the virtual methods or the static hooks; both end in
 * public counters and lists that a test reads afterwards. The public settings go the other way: a
 * test writes them and the monster reads them through the overrides. The ladder, the hooks and the
 * notices are shared by the whole process, so two of these events must not live at the same time.
 */
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/NotMan.h"
#include "helpers/Dispatcher.h"
#include "special/Kspecialevent.h"
#include "special/SpecialPlayer.h"
#include "special/halloween/HalloweenResources.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterRandom.h"
#include "support/RecordedNotices.h"

// The Halloween event as the monsters see it: its resources, a plain event player and counters of
// what the monsters asked for. Making it binds the ladder to its resources as the event's data
// does; its end puts the ladder back as the table builds it, so each test starts on a fresh ladder.
class MonsterTestEvent : public MonsterEvent {
public:
    // A fixed seed gives the chances the same start in each event made.
    static constexpr std::uint64_t kSeed = 20271031;

    MonsterTestEvent() {
        // The flag is static, so it is lowered again as soon as the resources are built and
        // nothing made later sees it.
        Kspecialevent::fOverrideInit = true;
        resources = std::make_unique<HalloweenResources>();
        Kspecialevent::fOverrideInit = false;
        notices = RecordedNotices::install();
        MonsterHooks monsterhooks;
        // The hooks keep this object's address in static state, so they must be taken off before
        // the object ends.
        monsterhooks.releaseFigure = [this](const Kmonster& kmonster) { figuresReleased.push_back(&kmonster); };
        monsterhooks.closeMenus = [this] { ++cCloseMenus; };
        monsterhooks.showStory = [this](const Kmonster& kmonster) { stories.push_back(&kmonster); };
        Kmonster::setHooks(std::move(monsterhooks));
        // The binding refers into the resources, so it has to follow their making.
        bindLadder();
    }
    ~MonsterTestEvent() override {
        for (Kmonster* kmonster : Kmonster::rg()) {
            kmonster->removeWorkers(true);
            kmonster->setHpCurrent(kmonster->getHpTotal());
            // The Skeleton is the one monster that starts open. A Zombie left open is locked
            // again; a Skeleton already open is left alone, as setLocked runs just where the state
            // differs.
            const bool fLocked = kmonster != &Kmonster::Skeleton();
            if (kmonster->fLocked() != fLocked) kmonster->setLocked(fLocked);
        }
        // Cleared after the loop, so a hook set off by the loop still finds live members, and no
        // later call reaches a destroyed event.
        Kmonster::setHooks({});
        RecordedNotices::uninstall();
    }
    MonsterTestEvent(const MonsterTestEvent&) = delete;
    MonsterTestEvent& operator=(const MonsterTestEvent&) = delete;

    // Every monster first pays Tentacles; then each but the Cthulhus its own resources.
    void bindLadder() {
        HalloweenResources& r = *resources;
        for (Kmonster* kmonster : Kmonster::rg()) {
            kmonster->setKresource(*this, r.kresourceTentacles);
            kmonster->setClickHelper(nullptr);
        }
        Kmonster::Skeleton().setKresource(*this, r.kresourceBones, &r.kresourceSkull);
        Kmonster::Zombie().setKresource(*this, r.kresourceHand, &r.kresourceBrains);
        Kmonster::Mummy().setKresource(*this, r.kresourceBandage, &r.kresourceAnkh);
        Kmonster::Vampire().setKresource(*this, r.kresourceBlood, &r.kresourceWing);
        Kmonster::Werewolf().setKresource(*this, r.kresourceClaw, &r.kresourceSilver);
        Kmonster::Alien().setKresource(*this, r.kresourceGun, &r.kresourceUfo);
        Kmonster::Orvid().setKresource(*this, r.kresourceClicks, &r.kresourceGame);
        // The Ghost has no second resource, so the optional pointer is left out.
        Kmonster::Ghost().setKresource(*this, r.kresourcePlasma);
    }

    SpecialPlayer& specialplayer() override { return player; }
    double percentArmorDecreasePerm() const override { return armorFactor; }
    int iNewGame() const override { return newGame; }
    NotMan& notman() override { return counter; }
    MonsterRandom& random() override { return chances; }
    Kresource& kresourceCthulhuHead() override { return resources->kresourceCthulhuHead; }
    void addLevelBonusSpecial() override { ++cLevelBonusSpecial; }
    void addNewGame() override {
        // The throw comes before the count, so a failed new game is not counted. The message stays
        // set, and further calls throw too until the test puts it back to null.
        if (failNextGame) throw std::runtime_error(failNextGame);
        ++cNewGame;
    }
    void addNewWorld() override { ++cNewWorld; }
    void onUnlock(Kmonster& kmonster) override { unlocked.push_back(&kmonster); }
    bool fGhostTrapOpen() const override { return fTrapOpen; }
    void addResourceFighter(double value) override { resourceFighter += value; }

    std::unique_ptr<HalloweenResources> resources;
    std::shared_ptr<RecordedNotices> notices;
    SpecialPlayer player;
    NotMan counter;
    MonsterRandom chances{kSeed};

    double armorFactor = 1;
    int newGame = 0;
    bool fTrapOpen = false;
    // The next new game fails with this message.
    const char* failNextGame = nullptr;

    int cLevelBonusSpecial = 0;
    int cNewGame = 0;
    int cNewWorld = 0;
    int cCloseMenus = 0;
    double resourceFighter = 0;
    std::vector<Kmonster*> unlocked;
    std::vector<const Kmonster*> stories;
    std::vector<const Kmonster*> figuresReleased;
};

// Counts the events a monster raises on itself, by name.
class MonsterEvents {
public:
    // The name is copied into the handler because the list of names ends with the constructor. The
    // handlers also hold this object's address, so it must stay where it was made. Names are added
    // to the list as they are raised, so a test can check their order too.
    MonsterEvents(Kmonster& kmonster, std::vector<std::string> names) {
        for (const std::string& name : names)
            _subs.emplace_back(kmonster.events(), name, [this, name](plat::Event&) { heard.push_back(name); });
    }
    int count(const std::string& name) const {
        int c = 0;
        for (const std::string& h : heard) c += h == name;
        return c;
    }
    std::vector<std::string> heard;

private:
    // Declared after the list of heard names, so the listeners are destroyed first, while the list
    // they write to still lives.
    std::vector<plat::ScopedListener> _subs;
};
