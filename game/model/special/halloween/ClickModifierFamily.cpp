#include "special/halloween/ClickModifierFamily.h"

#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierTime.h"

std::unique_ptr<ClickModifier> makeClickModifier(ClickModKind kind) {
    switch (kind) {
    case ClickModKind::None:
        return nullptr;
    case ClickModKind::Critical:
        return std::make_unique<ClickModifierCritical>();
    case ClickModKind::Meter:
        return std::make_unique<ClickModifierMeter>();
    case ClickModKind::Time:
        return std::make_unique<ClickModifierTime>();
    case ClickModKind::Ghost:
        return std::make_unique<ClickModifierGhost>();
    case ClickModKind::Krampus:
        return std::make_unique<ClickModifierKrampus>();
    default:
        return std::make_unique<ClickModifier>(kind);
    }
}
