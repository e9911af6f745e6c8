#pragma once
#include "data/NotMan.h"

// The badge on the Updates button: a number, shown only while there is something to see.
class SpriteNotify : public NotifyBadge {
public:
    void setNumber(int c) override { _c = c; }
    void setVisible(bool f) override { _fVisible = f; }
    void removeAllNotify() override {
        _c = 0;
        _fVisible = false;
    }
    int number() const { return _c; }
    bool fVisible() const { return _fVisible; }

private:
    int _c = 0;
    bool _fVisible = false;
};
