/*
 * Picks the view class that fits a click modifier's concrete type, so the fight screen can work
 * with ClickModifierView alone. The one function tries a chain of casts and hands the modifier,
 * already cast, to the matching view's constructor. Nothing is drawn here; a view that comes back
 * still needs its setup().
 */
#include "view/special/halloween/ClickModifierView.h"

#include "special/halloween/ClickModifierBurst.h"
#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierDemon.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierOrvid.h"
#include "special/halloween/ClickModifierRex.h"
#include "special/halloween/ClickModifierStake.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/ClickModifierUfo.h"
#include "view/special/halloween/ClickModifierBurstView.h"
#include "view/special/halloween/ClickModifierCriticalView.h"
#include "view/special/halloween/ClickModifierDemonView.h"
#include "view/special/halloween/ClickModifierGhostView.h"
#include "view/special/halloween/ClickModifierKrampusView.h"
#include "view/special/halloween/ClickModifierMeterView.h"
#include "view/special/halloween/ClickModifierOrvidView.h"
#include "view/special/halloween/ClickModifierRexView.h"
#include "view/special/halloween/ClickModifierStakeView.h"
#include "view/special/halloween/ClickModifierTimeView.h"
#include "view/special/halloween/ClickModifierUfoView.h"

// The tests run from top to bottom and the first match wins, so if one modifier class derives from
// another, the derived one has to be tested first. The view gets the modifier by reference and
// ClickModifierUfoView, for one, stores it that way, so the modifier must outlive its view.
std::unique_ptr<ClickModifierView> makeClickModifierView(ClickModifier& clickmod, const ClickModifierScene& scene) {
    if (auto* critical = dynamic_cast<ClickModifierCritical*>(&clickmod))
        return std::make_unique<ClickModifierCriticalView>(*critical, scene);
    if (auto* burst = dynamic_cast<ClickModifierBurst*>(&clickmod)) return std::make_unique<ClickModifierBurstView>(*burst, scene);
    if (auto* meter = dynamic_cast<ClickModifierMeter*>(&clickmod)) return std::make_unique<ClickModifierMeterView>(*meter, scene);
    if (auto* time = dynamic_cast<ClickModifierTime*>(&clickmod)) return std::make_unique<ClickModifierTimeView>(*time, scene);
    if (auto* stake = dynamic_cast<ClickModifierStake*>(&clickmod)) return std::make_unique<ClickModifierStakeView>(*stake, scene);
    // The one view here made without the scene.
    if (auto* ghost = dynamic_cast<ClickModifierGhost*>(&clickmod)) return std::make_unique<ClickModifierGhostView>(*ghost);
    if (auto* krampus = dynamic_cast<ClickModifierKrampus*>(&clickmod))
        return std::make_unique<ClickModifierKrampusView>(*krampus, scene);
    if (auto* pie = dynamic_cast<ClickModifierOrvid*>(&clickmod)) return std::make_unique<ClickModifierOrvidView>(*pie, scene);
    if (auto* rex = dynamic_cast<ClickModifierRex*>(&clickmod)) return std::make_unique<ClickModifierRexView>(*rex, scene);
    if (auto* ufo = dynamic_cast<ClickModifierUfo*>(&clickmod)) return std::make_unique<ClickModifierUfoView>(*ufo, scene);
    if (auto* demon = dynamic_cast<ClickModifierDemon*>(&clickmod)) return std::make_unique<ClickModifierDemonView>(*demon, scene);
    // Reached by a modifier that matches no test above. A new kind with a view needs its own test,
    // or it silently gets none; the caller has to check for null.
    return nullptr;
}
