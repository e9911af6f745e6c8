#pragma once

class Kresource;

// Fixed exchange ratios of resources, measured against Clay: city deals and the clay refinery
// price one resource in another by them.
class ClayFor {
public:
    // Only the eleven resources of the table have a ratio; asking for another is an error.
    static double getRatio(const Kresource& kresource);
    static bool fHasRatio(const Kresource& kresource);
};
