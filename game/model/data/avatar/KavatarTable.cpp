#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/avatar/Kavatar.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"

namespace {

// A task that waits for a level of the kind to finish: level -1 takes any level of the kind and
// of its new-game-plus copies.
AvatarStep::Listen untilBuilt(Kbuilding* const& kbuilding, int level) {
    return [&kbuilding, level](std::function<void()> onDone) {
        return Dispatcher::listen(hub::kbuildable, {.kbuildable = kbuilding, .level = level}, std::move(onDone));
    };
}

bool fOwnsFinishedFirstLibrary() {
    for (const Building* building : Player::inst().rgbuilding)
        if (&building->getKbuildableOrig() == Kbuilding::Library && building->level() == 0 && building->fPhaseFinished())
            return true;
    return false;
}

std::vector<AvatarStep::Row> stepsA() {
    return {
        {"avatar.step0.desc", "avatar.step0.achieve", untilBuilt(Kbuilding::RefiningSchool, -1),
         [] {
             Kbuilding::PaperMill->unhide();
             KresourceRefined::Paper.setfHidden(false);
         },
         {}},
        {"avatar.step1.desc", "avatar.step1.achieve", untilBuilt(Kbuilding::PaperMill, 0),
         [] { Kbuilding::Library->unhide(); },
         [] { return Player::inst().fKbuildableComplete(*Kbuilding::PaperMill, 0); }},
        {"avatar.step2.desc", "avatar.step2.achieve", untilBuilt(Kbuilding::Library, -1), {}, &fOwnsFinishedFirstLibrary},
        {"avatar.step3.desc", "avatar.step3.achieve",
         [](std::function<void()> onDone) { return Dispatcher::listen(hub::libraryResearch, std::move(onDone)); }, {}, {}},
        // Her last words: a task that asks for nothing and never ends.
        {"avatar.step4.desc", std::nullopt, {}, {}, {}},
    };
}

}  // namespace

Kavatar Kavatar::A({.iNGP = 1,
                    .gemCost = PlatHelper::fUnderground() ? 10 : 25,
                    .name = "Zoruzo Devuziz",
                    .id = "aa",
                    .stOffer = "My name is Zoruzo Devuziz.  Your empire is impressive... however, it could be so much more.  "
                               "With my knowledge, I can teach you how to make Paper, give you more buildings, and many "
                               "other bonuses that will help you on your way.  However, my help will come at a price...",
                    .iasset = 0,
                    .steps = stepsA()});

const std::vector<Kavatar*>& Kavatar::rg() {
    // An advisor is listed by her main picture; the set's other pictures are other characters.
    static const std::vector<Kavatar*> table = [] {
        std::vector<Kavatar*> listed;
        for (Kavatar* kavatar : {&A})
            if (kavatar->iasset() == 0) listed.push_back(kavatar);
        return listed;
    }();
    return table;
}
