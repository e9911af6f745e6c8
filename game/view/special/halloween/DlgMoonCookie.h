#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

class Kstone;
class SpecialDataHalloween;
class SpecialPlayerHalloween;
namespace plat {
class TextField;
}  // namespace plat

// The mascot's daily Moon Cookie gift from the Moon Generator: her two lines, under them the
// cookie's picture and what was given. The gift is given and saved before the dialog opens, so
// closing it early loses nothing.
class DlgMoonCookie : public DlgSpecialEvent {
public:
    static const std::vector<std::string>& lines();

    // Today's gift, given and saved, then shown; none when no gift is due.
    static std::shared_ptr<DlgMoonCookie> collectAndShow(SpecialDataHalloween& specialdata,
                                                         SpecialPlayerHalloween& specialplayer);
    // A gift already given and saved, shown.
    static std::shared_ptr<DlgMoonCookie> show(const Kstone& kstoneCookie, int cCookie);
    DlgMoonCookie(const Kstone& kstoneCookie, int cCookie);

    const std::shared_ptr<plat::TextField>& labelGift() const { return _labelGift; }
    std::string typeName() const override { return "DlgMoonCookie"; }

protected:
    void initAfter() override;

private:
    const Kstone& _kstoneCookie;
    int _cCookie;
    std::shared_ptr<plat::TextField> _labelGift;
};
