/*
 * Reads an event's payload, falling back to one shared all-default EventData.
 */
#include "helpers/Event.h"

const EventData& eventData(const plat::Event& event) {
    static const EventData none;
    const EventData* data = event.dataAs<EventData>();
    return data != nullptr ? *data : none;
}
