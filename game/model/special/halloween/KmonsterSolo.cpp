/*
 * Builds three bosses on first use and keeps each one's fixed fighter and four upgrades in step
 * with the event that owns its resources. Construction prices the upgrades in no resource;
 * setKresource then lets the base bind first, makes the fighter and moves the prices to the main
 * resource, and unbind undoes this. The first two upgrades change the boss's own factors, the last
 * two change boosts on the player that the bosses share. Saving, checking, loading and a complete
 * erase extend the base's steps, while a plain new game bypasses the base's reset so that the
 * fight goes on.
 */
#include "special/halloween/KmonsterSolo.h"

#include <cmath>
#include <limits>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/EventStrings.h"
#include "special/SpecialPlayer.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "special/halloween/WorkerTypeMonsterSolo.h"

namespace {

constexpr int iNewGameNever = std::numeric_limits<int>::max();
// Names the list in the saved record and is handed to the check as well. Renaming it would make
// load pass over the levels in existing records, since a record without the key is accepted.
constexpr const char* kUpgradesStatic = "rgupgradeStatic";
// The own fighter and click factors: 100 first, x3 a level; the player's permanent boosts:
// 500,000 first, x10 a level. Each level doubles.
constexpr double costOwn = 100, growthOwn = 3, costPermanent = 500'000, growthPermanent = 10, factorUpgrade = 2;

// Armor 1, white, each with a mini game of its own; the Demon's figure wears "diablo" by its folder.
constexpr SoloRow soloDemon{
    {"demon", "Demon", "demon", 1, ClickModKind::Demon, {-1, -1, -1, -1, -1}, iNewGameNever, 280, 1'000, "#FFFFFF"},
    "angel",
    "Angel",
    {"Penitence Training", "Holy Cleansing", "Krampus Whip", "Recruit Angels"},
    {"Ha, you think true evil can be stopped?", "Your soul is mine!", "Those are my souls! Give them back!",
     "I will inflict true terror on you!", "Step down and return to your own world...",
     "I can feel the weakness in me growing...", "Mortal, you've no right to be here. Leave now.",
     "No, this can't be happening! Leave me be!", "So weary, but I refuse to be stopped!",
     "I will offer you your hearts desires if you leave now..."}};
constexpr SoloRow soloKrampus{
    {"krampus", "Krampus", "kramp", 1, ClickModKind::Krampus, {-1, -1, -1, -1, -1}, iNewGameNever, 280, 1'000, "#FFFFFF"},
    "kidhead",
    "Kid",
    {"Child Labor", "Snow Ball Power", "Krampus Whip", "Recruit Kids"},
    {"You'll never defeat me! I will grow more powerful than ever!", "Impossible! Your children will be mine!",
     "I'll make sure this never happens again! Give me my Candy back!", "Struggling, are you! Aha, give up now!",
     "You fool, I'll make sure you regret fighting me!", "I'm growing weak, but this isn't over! Christmas is mine!",
     "You think you can best me! Krampus is forever!", "No, this can't be happening! Leave me be!",
     "So weary, but I refuse to be stopped!", "I've only only one life left! Please, have mercy!"}};
constexpr SoloRow soloTrex{
    {"trex", "T-Rex", "trex", 1, ClickModKind::Rex, {-1, -1, -1, -1, -1}, iNewGameNever, 380, 2'000, "#FFFFFF"},
    "cavemansmall",
    "Caveman",
    {"Hunt and Gather", "Snow Ball Power", "Dino Sore", "Brute Power"},
    {"Raaaaaaaaaawr", "Blaaaaargh... \nPlease... Leave....", "My kind could always speak... \nLeave now...",
     "I will make a feast of you soon!", "Good sir, would you kindly\n stop pelting me with meteors?",
     "Your pomposity will be the \nfoundation of your vanquishing!",
     "Is this the end of my kind? \nPerhaps we have ruled long enough.",
     "I beseech the God of our \npeople to let our reign end.",
     "Perhaps it is time for a\n new species to take our place...",
     "And now, I bid you adieu. \nMay your kind last as long as ours."}};

// The effect changes a factor and current reads it back whenever the text is asked for, so the two
// must refer to the same value. The price starts in Kresource::None and cannot be charged to a
// real resource until bindToMonster.
std::unique_ptr<UpgradeItemMonster> makeUpgrade(std::string_view name, std::string stEffect, std::function<void()> effect,
                                                std::function<double()> current, double costStart, double growth) {
    return std::make_unique<UpgradeItemMonster>(
        std::string(name), UpgradeItem::Effects{std::make_shared<AttrBBasic>(std::move(stEffect), std::move(effect))},
        [current = std::move(current)] { return Kfont::formatInteger(current()); }, nullptr,
        UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)}, std::make_unique<CostIncreaserMult>(growth));
}

bool fHas(const SaveObject& record, const char* key) { return record.find(key) != record.end(); }

}  // namespace

// Behind the ladder, which comes first. Never freed, as the ladder is not: fighters may still
// stand on them while the statics go.
const std::vector<KmonsterSolo*>& KmonsterSolo::rgSolo() {
    static const auto& bosses = *new auto([] {
        Kmonster::Skeleton();
        return std::vector<KmonsterSolo*>{new KmonsterSolo(soloDemon), new KmonsterSolo(soloKrampus),
                                          new KmonsterSolo(soloTrex)};
    }());
    return bosses;
}

// The index relies on the order of construction in rgSolo.
KmonsterSolo& KmonsterSolo::Demon() { return *rgSolo()[0]; }
KmonsterSolo& KmonsterSolo::Krampus() { return *rgSolo()[1]; }
KmonsterSolo& KmonsterSolo::Trex() { return *rgSolo()[2]; }

KmonsterSolo::KmonsterSolo(const SoloRow& solo) : Kmonster(solo.row), _nameTextureWorker(solo.nameTextureWorker) {
    _multiplierClick = multiplierClickStart;
    // Raw armor that nothing else changes goes from 1 to 20, then 400, and reaches 512 billion at
    // the ninth return.
    setupRegen(multiplierRegen, multiplierRegen, cRegen, {solo.rgstRegen.begin(), solo.rgstRegen.end()});
    buildUpgradesStatic(solo);
}

// Defined here because the header only declares the fighter and upgrade types, and unique_ptr
// needs them complete to delete them.
KmonsterSolo::~KmonsterSolo() = default;

void KmonsterSolo::buildUpgradesStatic(const SoloRow& solo) {
    const std::string noun(solo.nounFighter);
    // The order of these four pushes is also the order of the saved list, so moving one changes
    // how existing records line up.
    rgupgradeitemStatic.push_back(makeUpgrade(
        solo.rgnameUpgrade[0], "Improves " + noun + " Fighter by 2x", [this] { multiplyWork(factorUpgrade); },
        [this] { return multiplierWorker(); }, costOwn, growthOwn));
    // The own click factor starts at 2, so the text shows 4 after one level and 8 after two.
    rgupgradeitemStatic.push_back(makeUpgrade(
        solo.rgnameUpgrade[1], "Improves " + name() + " Click Power by 2x", [this] { multiplyClick(factorUpgrade); },
        [this] { return multiplierClickTrue(); }, costOwn, growthOwn));
    // The boost lives in the event's player, so the text falls back to 1 while the boss is
    // unbound, and the effect may run only while it is bound. Bosses multiply the same number: one
    // level on the Demon and one on Krampus make it four times as large.
    rgupgradeitemStatic.push_back(makeUpgrade(
        solo.rgnameUpgrade[2], "Improves ALL other Monster Click Power by 2x Permanently",
        [this] { event().specialplayer().percentClickBoostPermanent *= factorUpgrade; },
        [this] { return fBound() ? event().specialplayer().percentClickBoostPermanent : 1; }, costPermanent,
        growthPermanent));
    rgupgradeitemStatic.push_back(makeUpgrade(
        solo.rgnameUpgrade[3], "Improves Main Game Fighters by 2x Permanently",
        [this] { event().specialplayer().percentWorkBoostPermanent *= factorUpgrade; },
        [this] { return fBound() ? event().specialplayer().percentWorkBoostPermanent : 1; }, costPermanent,
        growthPermanent));
}

void KmonsterSolo::setKresource(MonsterEvent& event, Kresource& kresource, Kresource* kresourceSpecial) {
    // Must come first: bindStatic reads the event and the main resource that this call sets.
    Kmonster::setKresource(event, kresource, kresourceSpecial);
    bindStatic();
}

void KmonsterSolo::bindStatic() {
    // A fixed fighter still on the boss keeps working; a fresh one waits for the boss to have none.
    if (!_workertype || !_workertype->kmonsterAssigned())
        _workertype = std::make_unique<WorkerTypeMonsterSolo>(event().specialplayer());
    // Binding takes the base price from the price of the moment: an upgrade bound already keeps its own.
    for (const auto& upgradeitem : rgupgradeitemStatic)
        if (&upgradeitem->rgattrcRes().front()->kresource != kresource()) upgradeitem->bindToMonster(*kresource());
}

void KmonsterSolo::unbind() {
    Kmonster::unbind();
    // Its fighter and its upgrades' prices were the event's, which goes.
    _workertype.reset();
    for (const auto& upgradeitem : rgupgradeitemStatic) {
        // Reset goes before the rebinding, which takes the price of the moment as its base. After
        // three levels an own-factor upgrade costs 2,700, and that would otherwise replace 100 as
        // the base.
        upgradeitem->reset();
        // With None as the resource, the comparison in bindStatic sees a difference at the next
        // binding and binds the upgrade again.
        upgradeitem->bindToMonster(Kresource::None);
    }
}

void KmonsterSolo::addWorkerInit() {
    // Does nothing before binding or while a fallen boss waits to come back, and repeated calls
    // add no second fighter.
    if (!_workertype || _workertype->kmonsterAssigned() || getCWorker() > 0 || fNeedsRegen()) return;
    (void)_workertype->assignToMonster(*this);
}

// multiplyArmor can leave a fraction: raw armor of 12.7 counts as 12 against a tap, while the raw
// value keeps its 0.7 for later multiplications.
double KmonsterSolo::valueArmor() const { return std::floor(valueArmorTrue()); }

double KmonsterSolo::multiplierClick() const { return multiplierClickTrue(); }

SaveObject KmonsterSolo::getObjectSave() const {
    SaveObject record = Kmonster::getObjectSave();
    SaveObject rgupgrade = SaveObject::array();
    for (const auto& upgradeitem : rgupgradeitemStatic) rgupgrade.push_back(upgradeitem->getObjectSave());
    record[kUpgradesStatic] = std::move(rgupgrade);
    return record;
}

std::string KmonsterSolo::checkObject(const SaveObject& record) const {
    // The base's reason wins and ends the check. A record without the upgrade list passes, and
    // load then leaves the fixed upgrades as they are.
    if (std::string why = Kmonster::checkObject(record); !why.empty()) return why;
    if (fHas(record, kUpgradesStatic))
        return UpgradeItem::checkList(record.at(kUpgradesStatic), rgupgradeitemStatic.size(), kUpgradesStatic);
    return {};
}

void KmonsterSolo::load(const SaveObject& record) {
    Kmonster::load(record);
    // The false holds back the effects. After one click level the saved factor is already 4, and
    // running the effect again would make it 8.
    if (fHas(record, kUpgradesStatic)) UpgradeItem::loadList(record.at(kUpgradesStatic), rgupgradeitemStatic, false);
    // A boss that fell before the save waits, fighterless, for its screen to bring it back.
    if (fCanCollect()) return;
    // Needs an earlier binding, or there is no fighter to assign. Unlike addWorkerInit, this does
    // not ask whether other fighters stand on the boss.
    if (!fLocked() && fSeen && _workertype && !_workertype->kmonsterAssigned()) (void)_workertype->assignToMonster(*this);
}

void KmonsterSolo::reset(bool fCompleteErase) {
    if (!fCompleteErase) {
        // The mini game's upgrades keep their levels.
        if (fBound()) bindStatic();
        // Leaves before Kmonster::reset, which would start the fight again.
        return;
    }
    removeWorkers();
    for (const auto& upgradeitem : rgupgradeitemStatic) upgradeitem->reset();
    Kmonster::reset(true);
    // Follows the base's reset, which forgets the own factors; set any earlier, the boss's
    // starting 2 would be lost.
    _multiplierClick = multiplierClickStart;
    // Raised last, so that listeners read the restored click factor.
    dispatch(EventStrings::UPDATE_VIEW);
}
