#pragma once

// The base edition's settings dialog. Its controls come with the feature dialogs; until then
// opening it only counts, so the settings buttons of the panels have something to open.
class DlgSettings {
public:
    DlgSettings() { ++cOpened; }
    static inline int cOpened = 0;
};
