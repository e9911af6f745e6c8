#pragma once

// The starter-pack offer. Outside special events it starts the offer's two-day countdown and
// tells the shop; it records how often it was shown.
class DlgUpsellStarter {
public:
    static void show();
    static inline int cShown = 0;
};
