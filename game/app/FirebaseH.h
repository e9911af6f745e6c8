#pragma once

// The app platform of the mobile builds; nothing to initialise on the desktop stand-in.
class FirebaseH {
public:
    static void init() {}
};
