#pragma once
#include <memory>
#include <string>

#include "platform/display/Animatable.h"
#include "platform/display/Sprite.h"

namespace plat {
class TextField;
}

// A row that counts a change of value: the icon, the amount counting down, an arrow, the total
// counting up, and an optional object at the right end. Add mode counts valueAdd down to 0 while
// the total rises by it; exchange mode (valueStartLeft not -1) counts the left value down by
// valueAdd x ratioAfterToBefore instead. Runs dtick ms on the frame loop once animated and raises
// "complete" one second after the count ends.
class SpriteValueChange : public plat::Sprite, public plat::Animatable {
public:
    SpriteValueChange(double valueStart, double valueAdd, std::shared_ptr<plat::DisplayObject> dob,
                      std::shared_ptr<plat::DisplayObject> dobEnd, int width, std::string stPost = "", int dtick = 1000,
                      double valueStartLeft = -1, int ratioAfterToBefore = 1, bool fIncludeNGPSold = true,
                      bool fstPostRightOnly = false);

    // Joins the frame loop (the row must be held by a shared pointer).
    void animate();
    void advanceTime(double seconds) override;
    bool isFinished() const override { return _fCounted || isDisposed(); }

    const std::shared_ptr<plat::TextField>& textfieldLeft() const { return _textfieldLeft; }
    const std::shared_ptr<plat::TextField>& textfieldRight() const { return _textfieldRight; }
    std::string typeName() const override { return "SpriteValueChange"; }

private:
    void show(double p);
    std::string stNumber(double value) const;
    bool fExchange() const { return _valueStartLeft != -1; }

    double _valueStart;
    double _valueAdd;
    std::string _stPost;
    int _dtick;
    double _valueStartLeft;
    int _ratioAfterToBefore;
    bool _fIncludeNGPSold;
    bool _fstPostRightOnly;
    double _msAdvanced = 0;
    bool _fCounted = false;
    std::shared_ptr<plat::TextField> _textfieldLeft;
    std::shared_ptr<plat::TextField> _textfieldRight;
};
