#pragma once
#include <string>

#include "view/jobinfo/SpriteJobInfo.h"

// Harvesting a resource.
class SpriteJobInfoHarvest : public SpriteJobInfo {
public:
    using SpriteJobInfo::SpriteJobInfo;
    std::string typeName() const override { return "SpriteJobInfoHarvest"; }
};
