#pragma once

// Local notifications. The desktop stand-in for the device has no notification service: nothing
// is scheduled, so nothing needs cancelling.
class NotifyH {
public:
    static void init() {}
    static void cancelAll() {}
    static void createAllNotification() {}
};
