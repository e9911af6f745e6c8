#pragma once
#include "view/WorkerPicture.h"

class Kmonster;
class Workable;

// The picture of the fighters circling a monster on its fight screen: the event's "hunter" for the
// ladder's, and each boss's own for its fixed fighter: the Demon's "angel" and the T-Rex's
// "cavemansmall" among the event's pictures, asked again every 0.2 s while those are not in, and
// Krampus's "kidhead", which comes with its catching game's pictures. A picture the server did not
// give shows as the placeholder.
class FighterPicture {
public:
    static constexpr double secondsRetry = 0.2;

    // Calls back with the monster's fighter picture once it is in; never once the event is left.
    static void get(const Kmonster& kmonster, WorkerPicture::Callback callback);
    // The event's answer to the pictures of the workables: its monsters' fighters are its own;
    // whether the workable is one of them.
    static bool getForWorkable(const Workable& workable, const WorkerPicture::Callback& callback);
};
