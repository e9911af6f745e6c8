#pragma once

// Something that wants a call once a second from the shared one-second timer.
class SecondListener {
public:
    virtual ~SecondListener() = default;
    virtual void onSecond() = 0;
};

// What countdowns need of the shared one-second timer: to join it and to leave it. The timer
// registers itself here when it starts (TimeLeft::setTicker); tests use a hand-driven one.
class SecondTicker {
public:
    virtual ~SecondTicker() = default;
    virtual void addListener(SecondListener& listener) = 0;
    virtual void removeListener(SecondListener& listener) = 0;
};
