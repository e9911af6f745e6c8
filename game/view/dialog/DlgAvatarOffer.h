#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgAvatar.h"

// The offer to recruit an advisor: her pitch, whether she is free or what she costs, and a price
// button that asks once more and then recruits her through the model.
class DlgAvatarOffer : public DlgAvatar {
public:
    static std::shared_ptr<DlgAvatarOffer> show(Kavatar& kavatar);
    explicit DlgAvatarOffer(Kavatar& kavatar);
    // The offer line for the player's gems now.
    static std::string stOfferLine(const Kavatar& kavatar);
    static std::string stQuestion(const Kavatar& kavatar);
    void close() override;
    std::string typeName() const override { return "DlgAvatarOffer"; }

private:
    void recruit();

    Kavatar& _kavatarOffered;
};
