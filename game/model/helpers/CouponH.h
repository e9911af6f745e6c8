#pragma once
#include <functional>
#include <optional>
#include <string>

namespace plat {
class HttpClient;
}

// Gem codes. The asset server's "coupon.xml" lists each code only as its salted digest, with its
// gems and the last day (UTC) it can be redeemed:
//     <coupons><coupon digest="<sha256 hex of salt + code>" gems="50" until="2027-01-31"/></coupons>
// The salt is the settings' "couponSalt". The list is fetched afresh for every code, and the
// player's save records the digests redeemed, never a code.
class CouponH {
public:
    static constexpr const char* stNotFound = "Sorry, I can't find a Gem Code that matches.";
    static constexpr const char* stUsed = "Sorry, you've already used this Gem Code.";
    static constexpr const char* stExpired = "Sorry, this Gem Code is expired.";
    static constexpr const char* stUnreadable =
        "Sorry, the Gem Codes can't be checked right now. Please try again later.";
    static constexpr const char* stListFile = "coupon.xml";

    // code: as the player typed it, lower-cased by the caller. answered runs when the answer is
    // shown (the caller's wait dialog goes then); a valid code's gems and its record are saved
    // together before the player is told.
    static void submitCode(const std::string& code, std::function<void()> answered = {});
    static std::string digest(const std::string& code);
    static std::string stValid(int cgem);

    static void setHttp(plat::HttpClient* client);
};
