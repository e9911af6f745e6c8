#pragma once
#include <vector>

// The gem-forge artifacts. Their rows come with the artifacts.
class ArtifactGemForge {
public:
    static const std::vector<ArtifactGemForge*>& rg() {
        static const std::vector<ArtifactGemForge*> list;
        return list;
    }
};
