#pragma once
#include <functional>

#include "platform/core/PageScript.h"

// The bridge to the script of the page that hosts the game; other builds go on at once.
class JsH {
public:
    static void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
    // Tells the hosting page the tutorial is over; a page that does not listen is no error.
    static void completeTut() { (void)plat::callPageScript("completeTutorial", ""); }
};
