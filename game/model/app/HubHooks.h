#pragma once

struct DispatcherHooks;

// Answers what the event hub asks of the model around it: the edition, the platform, the
// achievement list and the player's state. The display's slots (sounds, delayed calls, the HUD's
// job, toasts) are the interface's to fill.
void connectHubHooks(DispatcherHooks& hooks);
