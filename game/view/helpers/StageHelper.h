#pragma once

// The logical size the interface lays out in: the display engine's stage widened in its longer
// direction by the entry object's display factors, so that content scaled by them fills the view.
class StageHelper {
public:
    static double stageWidth();
    static double stageHeight();
    // The display engine's stage itself, which the pop-ups stand on: what the screen shows of it.
    static double screenWidth();
    static double screenHeight();
    // Screens no taller than 7 : 3.
    static bool fFourThirds();
    // How wide dialogs are: the stage width, but on a wide screen no more than 1.2 times the top
    // bar's width.
    static double getWidthDlg();
    // The whole stage ignores touches for that many seconds.
    static void disableScreen(double seconds);
};
