#include "view/special/halloween/ClickModifierView.h"

#include "special/halloween/ClickModifierCritical.h"
#include "view/special/halloween/ClickModifierCriticalView.h"

std::unique_ptr<ClickModifierView> makeClickModifierView(ClickModifier& clickmod, const ClickModifierScene& scene) {
    if (auto* critical = dynamic_cast<ClickModifierCritical*>(&clickmod))
        return std::make_unique<ClickModifierCriticalView>(*critical, scene);
    return nullptr;
}
