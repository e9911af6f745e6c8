#include "special/halloween/ClickModifierFamily.h"

#include "special/halloween/ClickModifierCritical.h"
#include "special/halloween/ClickModifierDemon.h"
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
    case ClickModKind::Demon:
        return std::make_unique<ClickModifierDemon>();
    default:
        return std::make_unique<ClickModifier>(kind);
    }
}
