#pragma once
#include <string>

#include "view/jobinfo/SpriteJobInfo.h"

// Working a mine.
class SpriteJobInfoMine : public SpriteJobInfo {
public:
    using SpriteJobInfo::SpriteJobInfo;
    std::string typeName() const override { return "SpriteJobInfoMine"; }
};
