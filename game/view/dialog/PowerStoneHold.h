#pragma once

// One open stock dialog's hold on the power-stone countdown. The countdown stops with the first
// hold and runs again when the last one is released, so of two open dialogs closing one keeps it
// stopped. A hold is released once: by release() or when it goes.
class PowerStoneHold {
public:
    PowerStoneHold();
    ~PowerStoneHold() { release(); }
    PowerStoneHold(const PowerStoneHold&) = delete;
    PowerStoneHold& operator=(const PowerStoneHold&) = delete;

    void release();
    static int cHeld() { return _cHeld; }

private:
    bool _fHeld = true;
    static inline int _cHeld = 0;
};
