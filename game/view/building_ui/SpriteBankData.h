#pragma once
#include <memory>
#include <optional>
#include <string>

#include "helpers/TimeLeft.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class BankData;
class TextFieldVH;
namespace plat {
class TextField;
}

// One deposit as the player reads it: what was saved, the interest so far and, with the time
// lines, how long until the interest is all earned. It follows the deposit once a second and
// restarts its countdown when time stones move the deposit. Lengths are written for the largest
// pictures and divided by the asset scale.
class SpriteBankData : public plat::Sprite {
public:
    SpriteBankData(double width, double height, BankData& bankdata, bool fTimeLines = true);
    ~SpriteBankData() override;

    bool fEmpty() const;
    // Stops following the timer and the deposit.
    void dispose() override;

    double valueInterestShown() const { return _valueInterest; }
    // Null on an empty deposit.
    const std::shared_ptr<TextFieldVH>& labelInterest() const { return _labelInterest; }
    // Null without the time lines or on an empty deposit.
    const std::shared_ptr<plat::TextField>& labelTime() const { return _labelTime; }
    std::string typeName() const override { return "SpriteBankData"; }

private:
    std::shared_ptr<plat::TextField> addLine(const std::string& st, double y, bool fBold = false);
    std::shared_ptr<TextFieldVH> makeAmount(double value) const;
    void onSecond();
    void showTime();

    BankData* _bankdata;
    double _width, _height;
    bool _fTimeLines;
    double _valueInterest = 0;
    std::shared_ptr<TextFieldVH> _labelInterest;
    std::shared_ptr<plat::TextField> _labelTime;
    std::optional<TimeLeft> _timeleft;
    plat::ScopedListener _listenSecond, _listenChange;
};
