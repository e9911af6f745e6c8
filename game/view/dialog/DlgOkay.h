#pragma once
#include <string>
#include <vector>

// A modal message with one "Okay" button. Until the dialog layer exists it only records
// what it would show, in order, so the messages can be read back.
class DlgOkay {
public:
    static void show(std::string message);
    static const std::vector<std::string>& rgshown();
    static void clearForTests();
};
