#pragma once
#include <vector>

#include "data/artifacts/Kartifact.h"

// The gem-forge artifacts. Their rows come with the artifacts.
class ArtifactGemForge {
public:
    // Owned, it opens the forge where stones become Gem stones.
    static Kartifact GemForge;

    static const std::vector<ArtifactGemForge*>& rg() {
        static const std::vector<ArtifactGemForge*> list;
        return list;
    }
};
