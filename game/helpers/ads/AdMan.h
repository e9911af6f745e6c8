#pragma once

// The ad policy over the two ad networks. This desktop stand-in for the device has no ad
// network, so there is nothing to set up or cache.
class AdMan {
public:
    static void init() {}
    static void checkCache() {}
};
