#pragma once

// The logical size the interface lays out in: the display engine's stage widened in its longer
// direction by the entry object's display factors, so that content scaled by them fills the view.
class StageHelper {
public:
    static double stageWidth();
    static double stageHeight();
};
