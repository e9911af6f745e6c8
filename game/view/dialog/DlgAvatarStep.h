#pragma once
#include <memory>

#include "view/dialog/DlgAvatar.h"

// The advisor's words on her current task, with an "Okay" that closes them. The achievement side
// tab shows her new goal from then on.
class DlgAvatarStep : public DlgAvatar {
public:
    static std::shared_ptr<DlgAvatarStep> show(const Kavatar& kavatar);
    explicit DlgAvatarStep(const Kavatar& kavatar);
    void close() override;
    std::string typeName() const override { return "DlgAvatarStep"; }
};
