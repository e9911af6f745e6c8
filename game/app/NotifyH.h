#pragma once
#include <utility>
#include <vector>

class Ship;

// Local notifications. The desktop stand-in for the device has no notification service: nothing
// is scheduled, so nothing needs cancelling. An event's ships are remembered beside the player's,
// for the arrival notices a phone would schedule when the game goes to the background.
class NotifyH {
public:
    static void init() {}
    static void cancelAll() {}
    static void createAllNotification() {}
    static void createShipNotification(std::vector<const Ship*> rgship) { rgshipEvent() = std::move(rgship); }
    static std::vector<const Ship*>& rgshipEvent() {
        static std::vector<const Ship*> list;
        return list;
    }
};
