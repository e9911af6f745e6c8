#pragma once

class ClickHelper;
class SpecialPlayer;

// A running event's data, as far as the base game's dialogs reach into it: the event's own
// experience track and its player state, both owned by the event.
class SpecialData {
public:
    SpecialData(ClickHelper& clickhelper, SpecialPlayer& specialplayer)
        : _clickhelper(&clickhelper), _specialplayer(&specialplayer) {}

    ClickHelper& getClickHelper() const { return *_clickhelper; }
    SpecialPlayer& getSpecialPlayer() const { return *_specialplayer; }

private:
    ClickHelper* _clickhelper;
    SpecialPlayer* _specialplayer;
};
