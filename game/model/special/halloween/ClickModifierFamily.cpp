#include "special/halloween/ClickModifierFamily.h"

#include "special/halloween/ClickModifierCritical.h"

std::unique_ptr<ClickModifier> makeClickModifier(ClickModKind kind) {
    switch (kind) {
    case ClickModKind::None:
        return nullptr;
    case ClickModKind::Critical:
        return std::make_unique<ClickModifierCritical>();
    default:
        return std::make_unique<ClickModifier>(kind);
    }
}
