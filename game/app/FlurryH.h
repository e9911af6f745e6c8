#pragma once

// Analytics hooks; this build sends no analytics.
class FlurryH {
public:
    static void init() {}
    static void onActivate() {}
    static void onDeactivate() {}
};
