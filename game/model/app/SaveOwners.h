#pragma once

struct SaveHooks;
struct SaveSection;

// Tells the save container which classes own which sections of the save and what to call around
// a load, so each section is written, checked and read by its owner only.
void connectSaveOwners(SaveHooks& hooks);

// The settings' section, which a game with nothing but saves needs too.
SaveSection settingsSection();
