#pragma once
#include <vector>

#include "data/artifacts/Kartifact.h"

// The red-button artifact that forces a calendar period. Its row comes with the artifacts.
class ArtifactRedButton {
public:
    static Kartifact RedButton;

    static const std::vector<ArtifactRedButton*>& rg() {
        static const std::vector<ArtifactRedButton*> list;
        return list;
    }
};
