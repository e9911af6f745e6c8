#pragma once
#include <memory>

class DlgOkay;

// The reminder that a special event is open. The event's picture comes with the event framework;
// until then the reminder is its two lines over an Okay button.
class DlgEventNotify {
public:
    DlgEventNotify() = delete;
    static std::shared_ptr<DlgOkay> open();
};
