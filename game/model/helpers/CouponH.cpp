#include "helpers/CouponH.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <utility>

#include <pugixml.hpp>

#include "app/AppConfig.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/PlayerNotices.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/core/Digest.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace {

struct CouponState {
    plat::HttpClient* http = nullptr;
    // The codes under way; a new client drops them, so their replies reach nobody.
    std::vector<plat::HttpRequest> requests;
    // Valid codes whose grant waits for the saves to be free again, and the poll that waits.
    struct Waiting {
        std::string digest;
        int cgem;
        std::function<void()> answered;
    };
    std::vector<Waiting> waiting;
    plat::ScopedListener poll;
};

CouponState& state() {
    static auto* s = new CouponState;
    return *s;
}

struct Coupon {
    int cgem = 0;
    double dateEnd = 0;  // the first moment, in ms since 1970 UTC, the code no longer works
};

// "YYYY-MM-DD": the start of the next UTC day, when the code stops working.
std::optional<double> dateAfter(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    if (!day.ok()) return std::nullopt;
    const auto next = std::chrono::sys_days(day) + std::chrono::days(1);
    return std::chrono::duration<double, std::milli>(next.time_since_epoch()).count();
}

std::optional<int> count(const char* text) {
    const std::string_view value(text);
    int result = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (ec != std::errc() || end != value.data() + value.size() || result <= 0) return std::nullopt;
    return result;
}

enum class ListRead { Found, Missing, Broken };

// Reads the list strictly: an entry with anything but its digest, gems and last day, or a value
// out of form, makes the whole list unreadable rather than half used.
ListRead find(const std::string& body, const std::string& digest, Coupon& found) {
    pugi::xml_document doc;
    if (!doc.load_string(body.c_str())) return ListRead::Broken;
    const pugi::xml_node root = doc.child("coupons");
    if (!root) return ListRead::Broken;
    ListRead result = ListRead::Missing;
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        if (std::string_view(entry.name()) != "coupon" || entry.first_child()) return ListRead::Broken;
        const auto cattribute = std::distance(entry.attributes_begin(), entry.attributes_end());
        const std::string stDigest = entry.attribute("digest").as_string();
        const auto cgem = count(entry.attribute("gems").as_string());
        const auto dateEnd = dateAfter(entry.attribute("until").as_string());
        if (cattribute != 3 || stDigest.size() != 64 || !cgem || !dateEnd) return ListRead::Broken;
        if (stDigest == digest && result == ListRead::Missing) {
            found = {*cgem, *dateEnd};
            result = ListRead::Found;
        }
    }
    return result;
}

void tell(const std::string& text, const std::function<void()>& answered) {
    if (answered) answered();
    PlayerNotices::get().message(text);
}

// Records the code and adds its gems, then saves and writes the store out: both are kept or
// neither. While a reset or a reload holds the saves it waits, so the grant is never dropped by
// the reload nor saved half.
void grantWaiting();

void grant(const std::string& digest, int cgem, const std::function<void()>& answered) {
    auto& s = state();
    if (SaveHelper::fSaveLocked()) {
        s.waiting.push_back({digest, cgem, answered});
        if (!s.poll.isActive()) s.poll = DelayedSeconds::call(1, grantWaiting);
        return;
    }
    Player& player = Player::inst();
    if (player.fHasCode(digest)) {
        tell(CouponH::stUsed, answered);
        return;
    }
    player.addCodeUsed(digest);
    player.addStone(KstoneOther::Gem, cgem, false);
    SaveHelper::save();
    SaveHelper::flush();
    tell(CouponH::stValid(cgem), answered);
}

void grantWaiting() {
    auto& s = state();
    if (SaveHelper::fSaveLocked()) {
        s.poll = DelayedSeconds::call(1, grantWaiting);
        return;
    }
    for (const auto& waiting : std::exchange(s.waiting, {})) grant(waiting.digest, waiting.cgem, waiting.answered);
}

void answer(const plat::HttpReply& reply, const std::string& digest, const std::function<void()>& answered) {
    Coupon coupon;
    const ListRead read = reply.success() ? find(reply.body, digest, coupon) : ListRead::Broken;
    if (read == ListRead::Broken) {
        if (reply.success()) plat::log("gem codes: the code list is malformed");
        else plat::log("gem codes: the code list could not be fetched ({} {})", reply.error, reply.status);
        tell(CouponH::stUnreadable, answered);
        return;
    }
    if (read == ListRead::Missing) return tell(CouponH::stNotFound, answered);
    if (Player::inst().fHasCode(digest)) return tell(CouponH::stUsed, answered);
    const std::optional<double> now = TimeHelper::getDateNow();
    if (!now || *now >= coupon.dateEnd) return tell(CouponH::stExpired, answered);
    grant(digest, coupon.cgem, answered);
}

}  // namespace

std::string CouponH::digest(const std::string& code) { return plat::sha256Hex(AppConfig::current().couponSalt + code); }

std::string CouponH::stValid(int cgem) { return "Congrats!  You've added " + std::to_string(cgem) + " Gem Stones!"; }

void CouponH::submitCode(const std::string& code, std::function<void()> answered) {
    auto& s = state();
    if (s.http == nullptr) {
        plat::log("gem codes: no network client was handed in");
        tell(stUnreadable, answered);
        return;
    }
    std::erase_if(s.requests, [](const plat::HttpRequest& request) { return !request.pending(); });
    s.requests.push_back(s.http->get(AppConfig::current().stS3Url + stListFile, {},
                                     [stDigest = digest(code), answered = std::move(answered)](const plat::HttpReply& reply) {
                                         answer(reply, stDigest, answered);
                                     }));
}

void CouponH::setHttp(plat::HttpClient* client) {
    auto& s = state();
    s.requests.clear();
    s.http = client;
}
