#pragma once
#include <string>

#include "view/jobinfo/SpriteJobInfo.h"

// A finished level, with its benefits.
class SpriteJobInfoBuildFinished : public SpriteJobInfo {
public:
    using SpriteJobInfo::SpriteJobInfo;
    std::string typeName() const override { return "SpriteJobInfoBuildFinished"; }
};
