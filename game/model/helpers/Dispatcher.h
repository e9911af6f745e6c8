#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "helpers/DispatcherHooks.h"
#include "helpers/Event.h"
#include "helpers/HubEvent.h"
#include "platform/core/EventDispatcher.h"

// The game-wide event hub between subsystems that hold no reference to each other. The events are
// the rows of the catalogue (HubEvent.h); a listener hears the events of its row that answer its
// wish, every one or the first only as the row says, until the handle it is given ends.
class Dispatcher {
public:
    static plat::EventDispatcher& getEventDispatcher();
    static void setHooks(DispatcherHooks hooks);
    static const DispatcherHooks& hooks();
    // The three rules of other subsystems, once, at the end of start-up.
    static void addGlobalListeners();

    static void dispatch(const HubEvent& event, const EventData& data = {});

    // The callback takes the payload sent, or nothing.
    template <class Callback>
    static plat::ScopedListener listen(const HubEvent& event, const EventData& wanted, Callback callback);
    template <class Callback>
    static plat::ScopedListener listen(const HubEvent& event, Callback callback) {
        return listen(event, EventData{}, std::move(callback));
    }

private:
    static plat::ScopedListener subscribe(const HubEvent& event, const EventData& wanted,
                                          std::function<void(const EventData&)> callback);
};

template <class Callback>
plat::ScopedListener Dispatcher::listen(const HubEvent& event, const EventData& wanted, Callback callback) {
    if constexpr (std::is_invocable_v<Callback&, const EventData&>) {
        return subscribe(event, wanted, std::move(callback));
    } else {
        return subscribe(event, wanted, [callback = std::move(callback)](const EventData&) mutable { callback(); });
    }
}
