#include "view/special/halloween/ClickModifierView.h"

#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierTime.h"
#include "view/special/halloween/ClickModifierCriticalView.h"
#include "view/special/halloween/ClickModifierGhostView.h"
#include "view/special/halloween/ClickModifierKrampusView.h"
#include "view/special/halloween/ClickModifierMeterView.h"
#include "view/special/halloween/ClickModifierTimeView.h"

std::unique_ptr<ClickModifierView> makeClickModifierView(ClickModifier& clickmod, const ClickModifierScene& scene) {
    if (auto* critical = dynamic_cast<ClickModifierCritical*>(&clickmod))
        return std::make_unique<ClickModifierCriticalView>(*critical, scene);
    if (auto* meter = dynamic_cast<ClickModifierMeter*>(&clickmod)) return std::make_unique<ClickModifierMeterView>(*meter, scene);
    if (auto* time = dynamic_cast<ClickModifierTime*>(&clickmod)) return std::make_unique<ClickModifierTimeView>(*time, scene);
    if (auto* ghost = dynamic_cast<ClickModifierGhost*>(&clickmod)) return std::make_unique<ClickModifierGhostView>(*ghost);
    if (auto* krampus = dynamic_cast<ClickModifierKrampus*>(&clickmod))
        return std::make_unique<ClickModifierKrampusView>(*krampus, scene);
    return nullptr;
}
