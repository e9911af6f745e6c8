#include "data/building/AttrBArtifact.h"

#include "app/LangH.h"
#include "data/artifacts/Kartifact.h"

void AttrBArtifact::trigger() { kartifact.setCollected(); }

std::string AttrBArtifact::getStDescriptor() const {
    // Computed at every read, so the prefix appears once the artifact is owned.
    const std::string prefix = kartifact.fCollected() ? LS("autoclicker.upgraded") + " " : "";
    return prefix + kartifact.name();
}
