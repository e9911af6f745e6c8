#pragma once

struct SaveHooks;

// Tells the save container which classes own which sections of the save and what to call around
// a load, so each section is written and read by its owner only.
void connectSaveOwners(SaveHooks& hooks);
