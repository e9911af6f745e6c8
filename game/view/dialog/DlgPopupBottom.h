#pragma once
#include <string>
#include <vector>

class Workable;

// The notices that slide in at the bottom. Until the dialog layer exists it records each
// notice it would queue, in order, with whether it was important.
class DlgPopupBottom {
public:
    struct Notice {
        std::string text;
        bool fImportant;
    };

    static void show(std::string text, bool fImportant = true, const Workable* workable = nullptr);
    static const std::vector<Notice>& rgshown();
    static void clearForTests();
};
