/*
 * Runs a real game server for each test and talks to it through libcurl. SetUp() starts the
 * server, and only then does base() have a port to build addresses from. envelope() and
 * leaderboard() add the shared fields and pass through get() or post() to httpGet() or httpPost(),
 * and both of these end in perform(). A transfer that fails is not thrown but comes back as status
 * 0 with an empty body.
 */
#include "ServerHarness.h"

#include <cstdlib>
#include <mutex>
#include <random>

#include <curl/curl.h>

namespace servertest {
namespace {

void ensureCurl() {
    // Tests may send requests from several threads, so the global setup must run exactly once and
    // be finished before any of them goes on.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl may deliver a body in many pieces, hence the append. Returning anything but the full byte
// count would make it abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Takes over the handle and frees it on success and failure alike, so callers must not touch it
// afterwards.
HttpReply perform(CURL* curl, long timeoutMs) {
    HttpReply reply;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Ignores proxy settings from the environment, which could otherwise send loopback requests
    // elsewhere.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        // The string belongs to the handle, so it is copied before the cleanup; it is null when
        // the reply has no Content-Type.
        if (type) reply.contentType = type;
    } else {
        // A transfer cut off midway may already have delivered part of a body.
        reply.body.clear();
    }
    curl_easy_cleanup(curl);
    return reply;
}

}  // namespace

std::string encodeForm(const Fields& fields) {
    ensureCurl();
    std::string out;
    for (const auto& [name, value] : fields) {
        // "a&b=c+d" becomes "a%26b%3Dc%2Bd", so the only bare & and = are the separators added
        // below. curl allocates the results, which must go back through curl_free.
        char* n = curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        if (!out.empty()) out += '&';
        out += std::string(n) + "=" + v;
        curl_free(n);
        curl_free(v);
    }
    return out;
}

HttpReply httpGet(const std::string& url, long timeoutMs, bool fPathAsIs) {
    ensureCurl();
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Otherwise curl would resolve "../" itself and the server would never see it.
    if (fPathAsIs) curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    return perform(curl, timeoutMs);
}

HttpReply httpPost(const std::string& url, const std::string& body, long timeoutMs, const std::string& contentType) {
    ensureCurl();
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // curl keeps only the pointer, so `body` must live until perform() returns. The explicit size
    // lets it hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_slist* headers = nullptr;
    if (!contentType.empty()) {
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }
    auto reply = perform(curl, timeoutMs);
    // Not sooner, as curl reads the list during the transfer. Null is fine here.
    curl_slist_free_all(headers);
    return reply;
}

void ServerTest::SetUp() {
    std::filesystem::create_directories(assets);
    server = std::make_unique<gameserver::GameServer>(options());
    // start() returns an error text; empty means it is running.
    ASSERT_EQ(server->start(), "");
}

void ServerTest::TearDown() {
    if (server) server->stop();
}

gameserver::GameServerOptions ServerTest::options(bool fTestMode) {
    gameserver::GameServerOptions o;
    o.port = 0;
    o.assetsDir = assets;
    o.dbFile = db;
    o.secret = kSecret;
    o.fTestMode = fTestMode;
    // The server may log from its own threads, hence the lock. The log members are declared after
    // `server` and so destroyed before it, which is why TearDown() stops it first.
    o.log = [this](const std::string& line) {
        std::lock_guard lock(logMutex);
        logLines.push_back(line);
    };
    return o;
}

std::string ServerTest::base() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/"; }

HttpReply ServerTest::envelope(const std::string& script, const char* method, Fields fields, int kgame) {
    fields.emplace_back("kgame", std::to_string(kgame));
    fields.emplace_back("secret", kSecret);
    // Any method other than "GET" is sent as a POST.
    if (std::string(method) == "GET") return get(script + ".php?" + encodeForm(fields));
    return post(script + ".php", fields);
}

HttpReply ServerTest::leaderboard(const std::string& script, const char* method, Fields fields) {
    fields.emplace_back("secret", kSecret);
    if (std::string(method) == "GET") return get(script + ".php?" + encodeForm(fields));
    return post(script + ".php", fields);
}

HttpReply ServerTest::get(const std::string& pathAndQuery, long timeoutMs) {
    return httpGet(base() + pathAndQuery, timeoutMs);
}

HttpReply ServerTest::post(const std::string& path, const Fields& fields, long timeoutMs) {
    return httpPost(base() + path, encodeForm(fields), timeoutMs);
}

std::string ServerTest::registerPlayer(const std::string& email, const std::string& password,
                                       const std::string& save) {
    const auto reply = envelope("registerEmail", "POST",
                                {{"email", email}, {"password", password}, {"save", save}, {"dtickPlayed", "1000"}});
    // ASSERT_EQ cannot be used in a function that returns a value, so after a failure the body is
    // still returned as if it were a player id.
    EXPECT_EQ(reply.status, 200);
    return reply.body;
}

}  // namespace servertest
