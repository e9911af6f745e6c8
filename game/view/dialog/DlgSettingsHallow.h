#pragma once

// The settings dialog shared by the event editions. Its controls come with the event screens;
// until then opening it only counts.
class DlgSettingsHallow {
public:
    DlgSettingsHallow() { ++cOpened; }
    static inline int cOpened = 0;
};
