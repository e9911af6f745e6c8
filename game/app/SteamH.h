#pragma once

// The desktop store's services; its achievements are not used in this build.
class SteamH {
public:
    static SteamH& inst() {
        static SteamH helper;
        return helper;
    }
    void checkAchievementsPostSave() {}
};
