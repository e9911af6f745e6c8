#pragma once
#include <string>

// Gem codes. Until the code list is published on the asset server no code can match, so every
// code is refused with the message a code missing from the list gets, and no gems are given.
class CouponH {
public:
    static constexpr const char* stNotFound = "Sorry, I can't find a Gem Code that matches.";
    // code: as the player typed it, lower-cased by the caller.
    static void submitCode(const std::string& code);
};
