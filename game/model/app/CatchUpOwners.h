#pragma once

struct TimeHelperHooks;

// Tells the new-hour, new-day and offline catch-up rules who owns the player's time, coin, jobs
// and resources, so time away is caught up by the same classes that do the work while playing.
void connectCatchUpOwners(TimeHelperHooks& hooks);
