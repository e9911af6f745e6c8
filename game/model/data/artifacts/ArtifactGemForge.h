#pragma once
#include "data/artifacts/KartifactPower.h"

// The Gem Forge: once owned, its dialog is the forge where stones become gem stones.
class ArtifactGemForge : public KartifactPower {
public:
    static ArtifactGemForge GemForge;

    ArtifactGemForge();
};
