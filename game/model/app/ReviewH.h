#pragma once
#include "helpers/SaveHelper.h"

// The store's rating prompt. It records, per store, the game time the prompt was last finished,
// so that it may come back 14 days later; the desktop stand-in has no store to rate in, so
// nothing prompts here and only the record is kept.
class ReviewH {
public:
    static void init() {}

    static ReviewH& inst();
    double dtickAmazon = 0;
    double dtickGoogle = 0;
    double dtickiOS = 0;

    // The "Review" section: each time only when above 0.
    SaveObject getObjectSave() const;
    // Restores the times present; any other key, or a time that is no number, is left alone.
    void loadFromObject(const SaveObject& section);
    static SaveSection saveSection();
};
