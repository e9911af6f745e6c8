#pragma once

// The badge on the Updates button: a number, shown only while there is something to see.
class SpriteNotify {
public:
    void setNumber(int c) { _c = c; }
    void setVisible(bool f) { _fVisible = f; }
    void removeAllNotify() {
        _c = 0;
        _fVisible = false;
    }
    int number() const { return _c; }
    bool fVisible() const { return _fVisible; }

private:
    int _c = 0;
    bool _fVisible = false;
};
