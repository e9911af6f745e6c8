#include "server/GameServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <sys/socket.h>
#include <utf8.h>

#include "server/AssetFiles.h"
#include "server/GuardedHttpServer.h"
#include "server/PasswordHash.h"
#include "server/SaveCheck.h"
#include "server/Store.h"

namespace gameserver {
namespace {

using json = nlohmann::json;
using httplib::Request;
using httplib::Response;

constexpr std::size_t kMaxSaveBytes = 4 * 1024 * 1024;
// Form encoding can triple a save's size on the wire.
constexpr std::size_t kMaxBodyBytes = 3 * kMaxSaveBytes + 64 * 1024;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kMaxIdBytes = 256;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::int64_t kMaxScoreRows = 100;
constexpr int kMaxKgame = 1000;

// Each connection holds a worker while its request trickles in, so there are far more workers
// than cores, and one peer holds only a share of them (see GuardedHttpServer).
constexpr std::size_t kWorkers = 64;
// Requests on the way from all peers together leave a quarter of the workers to everyone else.
constexpr gameserver::ConnectionLimits kLimits{.sending = kWorkers * 3 / 4};
// No client on loopback pauses this long inside a request; one that does is hanging on to a worker.
constexpr std::chrono::seconds kReadTimeout{2};
constexpr std::chrono::seconds kWriteTimeout{5};

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json";

// Input a script cannot use; answered with the script's refusal.
struct BadRequest {};

struct Reply {
    int status = 200;
    std::string body;
    const char* contentType = kText;
};

Reply text(std::string body) { return Reply{200, std::move(body), kText}; }
// Rows stored before text fields had to be UTF-8 must not make a whole reply fail.
Reply jsonReply(const json& value) {
    return Reply{200, value.dump(-1, ' ', false, json::error_handler_t::replace), kJson};
}

struct Fault {
    std::optional<int> status;
    std::optional<std::string> body;
    double hangSeconds = 0;
};

// The fields of a request: its query string, and for POST its form-encoded body.
using Params = httplib::Params;

bool has(const Params& params, const char* name) { return params.find(name) != params.end(); }

std::string value(const Params& params, const char* name) {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

std::optional<std::string> optField(const Params& params, const char* name, std::size_t maxBytes) {
    if (!has(params, name)) return std::nullopt;
    std::string text = value(params, name);
    if (text.size() > maxBytes) throw BadRequest{};
    return text;
}

std::string field(const Params& params, const char* name, std::size_t maxBytes) {
    auto value = optField(params, name, maxBytes);
    if (!value || value->empty()) throw BadRequest{};
    return *value;
}

bool fUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

// A field that ends up in a JSON reply: one that is not UTF-8 could never be written out.
std::string textField(const Params& params, const char* name, std::size_t maxBytes) {
    auto text = field(params, name, maxBytes);
    if (!fUtf8(text)) throw BadRequest{};
    return text;
}

// A leaderboard name is shown to every player: control characters, NUL among them, have no place.
std::string nameField(const Params& params) {
    auto name = textField(params, "name", kMaxNameBytes);
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw BadRequest{};
    return name;
}

std::optional<double> parseReal(std::string_view textValue) {
    double value = 0;
    const auto [end, ec] = std::from_chars(textValue.data(), textValue.data() + textValue.size(), value);
    if (textValue.empty() || ec != std::errc() || end != textValue.data() + textValue.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseInteger(std::string_view textValue) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(textValue.data(), textValue.data() + textValue.size(), value);
    if (textValue.empty() || ec != std::errc() || end != textValue.data() + textValue.size()) return std::nullopt;
    return value;
}

// The same form the client gives an e-mail before it sends it: lower case, no blanks.
std::string normalEmail(std::string_view email) {
    std::string out;
    for (unsigned char c : email)
        if (!std::isspace(c)) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

json orNull(const std::optional<std::string>& value) { return value ? json(*value) : json(nullptr); }

json accountJson(const Account& account) {
    return json{{"email", orNull(account.email)}, {"platformid", orNull(account.platformid)},
                {"playerid", account.playerid}};
}

// Request paths come from the network: keep control characters out of the log.
std::string printable(std::string_view path) {
    std::string out;
    for (unsigned char c : path) out.push_back(std::isprint(c) ? static_cast<char>(c) : '?');
    return out;
}

bool sameSecret(std::string_view given, std::string_view expected) {
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// The library's default SO_REUSEPORT would let a second server bind a port this one listens on,
// and the two would split the requests; SO_REUSEADDR alone still lets a restart bind at once.
// An IPv6 wildcard takes IPv4 too, whatever the system default, so "::" and "0.0.0.0" collide.
void listenerOptions(int sock) {
    const int yes = 1;
    const int no = 0;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    int domain = 0;
    socklen_t length = sizeof domain;
    if (::getsockopt(sock, SOL_SOCKET, SO_DOMAIN, &domain, &length) == 0 && domain == AF_INET6)
        ::setsockopt(sock, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
}

// The library tries each address of a name until one binds; when the first is taken by another
// server, the two would share the name's clients. Only the first address is ever tried.
std::optional<std::string> firstAddress(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    char numeric[NI_MAXHOST];
    const bool fNamed = ::getnameinfo(found->ai_addr, found->ai_addrlen, numeric, sizeof numeric, nullptr, 0,
                                      NI_NUMERICHOST) == 0;
    ::freeaddrinfo(found);
    if (!fNamed) return std::nullopt;
    return std::string(numeric);
}

}  // namespace

struct GameServer::Impl {
    // How a script refuses what it cannot use: the client of "set_save4" only understands
    // failure as a reply text, the others are better told by an HTTP status.
    enum class Refusal { Status, Text };

    struct Script {
        std::string name;
        const char* method;
        bool fSecret;
        bool fKgame;
        Refusal refusal;
        std::function<Reply(const Params&, int kgame)> handler;
    };

    GameServerOptions options;
    std::filesystem::path assetsRoot;
    std::filesystem::path webRoot;  // empty: no /web/
    std::unique_ptr<Store> store;
    GuardedHttpServer http{kLimits};
    std::thread listener;
    std::atomic<bool> fListenerDone = false;
    int boundPort = 0;
    bool fStarted = false;

    std::mutex stateMutex;
    std::condition_variable stopSignal;
    bool fStopping = false;
    std::map<std::string, Fault> faults;
    std::optional<double> testClockBase;
    // Test mode: each asset is answered this many seconds late (a slow network), 0 for at once.
    double secondsAssetDelay = 0;
    std::chrono::steady_clock::time_point testClockSet;

    std::vector<Script> scripts;

    explicit Impl(GameServerOptions o) : options(std::move(o)) {
        http.set_payload_max_length(kMaxBodyBytes);
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        http.set_read_timeout(kReadTimeout);
        http.set_write_timeout(kWriteTimeout);
        http.set_socket_options(listenerOptions);
        // Small replies on kept-alive connections would otherwise wait for the peer's delayed ACK.
        http.set_tcp_nodelay(true);
        // The default would put the exception's text in a reply header.
        http.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
            res.status = 500;
            res.set_content("error", kText);
        });
        http.set_logger([this](const Request& req, const Response& res) {
            log(req.method + " " + printable(req.path) + " " + std::to_string(res.status));
        });
        defineScripts();
        defineAssets();
        if (options.fTestMode) defineTestRequests();
    }

    double now() {
        std::lock_guard lock(stateMutex);
        if (testClockBase) {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - testClockSet;
            return *testClockBase + since.count();
        }
        const std::chrono::duration<double> epoch = std::chrono::system_clock::now().time_since_epoch();
        return epoch.count();
    }

    void log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    // Waits out an injected hang; returns early when the server stops.
    void hang(double seconds) {
        std::unique_lock lock(stateMutex);
        stopSignal.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return fStopping; });
    }

    std::optional<Fault> faultFor(const std::string& script) {
        std::lock_guard lock(stateMutex);
        const auto it = faults.find(script);
        if (it == faults.end()) return std::nullopt;
        return it->second;
    }

    bool fKnownScript(const std::string& name) const {
        for (const auto& script : scripts)
            if (script.name == name) return true;
        return false;
    }

    void answer(Response& res, const Reply& reply) {
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType);
    }

    void serveScript(const Script& script, const Request& req, const Params& params, Response& res) {
        if (const auto fault = faultFor(script.name)) {
            if (fault->hangSeconds > 0) hang(fault->hangSeconds);
            if (fault->status || fault->body) {
                answer(res, Reply{fault->status.value_or(200), fault->body.value_or(""), kText});
                return;
            }
        }
        if (req.method != script.method) {
            answer(res, Reply{405, "error", kText});
            return;
        }
        const Reply refused = script.refusal == Refusal::Text ? Reply{200, "error", kText} : Reply{400, "error", kText};
        const Reply broken = script.refusal == Refusal::Text ? Reply{200, "error", kText} : Reply{500, "error", kText};
        try {
            if (script.fSecret) {
                if (!sameSecret(value(params, "secret"), options.secret)) {
                    answer(res, Reply{403, "error", kText});
                    return;
                }
            }
            int kgame = 0;
            if (script.fKgame) {
                const auto number = parseInteger(field(params, "kgame", 8));
                if (!number || *number < 0 || *number > kMaxKgame) throw BadRequest{};
                kgame = static_cast<int>(*number);
            }
            answer(res, script.handler(params, kgame));
        } catch (const BadRequest&) {
            answer(res, refused);
        } catch (const std::exception&) {
            answer(res, broken);
        }
    }

    void addScript(std::string name, const char* method, bool fEnvelope, Refusal refusal,
                   std::function<Reply(const Params&, int)> handler) {
        scripts.push_back(Script{std::move(name), method, fEnvelope, fEnvelope, refusal, std::move(handler)});
    }

    void addLeaderboardScript(std::string name, const char* method, std::function<Reply(const Params&)> handler) {
        scripts.push_back(Script{std::move(name), method, true, false, Refusal::Status,
                                 [h = std::move(handler)](const Params& params, int) { return h(params); }});
    }

    void defineScripts() {
        addScript("loginWithKey", "POST", true, Refusal::Status, [this](const Params& in, int) {
            return jsonReply(accountJson(store->accountForPlatform(textField(in, "platformid", kMaxIdBytes), now())));
        });

        addScript("login", "POST", true, Refusal::Status, [this](const Params& in, int) {
            const auto email = normalEmail(value(in, "email"));
            if (email.empty() || email.size() > kMaxEmailBytes || !fUtf8(email)) return text("No usr");
            const auto password = value(in, "password");
            if (password.size() > kMaxPasswordBytes) return text("bad pass");
            const auto account = store->accountByEmail(email);
            if (!account) return text("No usr");
            if (account->passwordHash) {
                if (!verifyPassword(password, *account->passwordHash)) return text("bad pass");
            } else {
                // An account without a password takes the first one it is logged in with.
                if (password.empty() || !store->setPasswordIfUnset(account->playerid, hashPassword(password)))
                    return text("bad pass");
            }
            return jsonReply(accountJson(*account));
        });

        addScript("needPassword", "POST", true, Refusal::Status, [this](const Params& in, int) {
            const auto email = normalEmail(value(in, "email"));
            if (email.empty() || email.size() > kMaxEmailBytes || !fUtf8(email)) return text("No email");
            const auto account = store->accountByEmail(email);
            if (!account) return text("No email");
            return text(account->passwordHash ? "ok" : "no pass");
        });

        addScript("registerEmail", "POST", true, Refusal::Status, [this](const Params& in, int kgame) {
            const auto email = normalEmail(textField(in, "email", kMaxEmailBytes));
            if (email.empty()) throw BadRequest{};
            const auto password = optField(in, "password", kMaxPasswordBytes).value_or("");
            // A player without a stored save registers with none; the client uploads one later.
            std::optional<StoredSave> save;
            const auto saveText = optField(in, "save", kMaxSaveBytes).value_or("");
            if (!saveText.empty() && saveText != "null") {
                const auto check = checkSave(saveText);
                if (!check.fObject) return Reply{400, "error: Not a json", kText};
                const auto played = parseReal(optField(in, "dtickPlayed", 64).value_or("0"));
                if (!played || *played < 0) return Reply{400, "error parse", kText};
                save = StoredSave{saveText, *played, check.fForceServerLoad};
            }
            std::optional<std::string> hash;
            if (!password.empty()) hash = hashPassword(password);
            const auto playerid = store->createEmailAccount(email, hash, save, kgame, now());
            if (!playerid) return text("User exists");
            return text(*playerid);
        });

        addScript("get_save", "POST", true, Refusal::Status, [this](const Params& in, int kgame) {
            const auto playerid = optField(in, "playerid", kMaxIdBytes).value_or("");
            if (playerid.empty() || !store->accountById(playerid)) return text("No usr");
            const auto save = store->save(playerid, kgame);
            return save ? Reply{200, save->save, kJson} : text("");
        });

        addScript("set_save4", "POST", true, Refusal::Text, [this](const Params& in, int kgame) {
            const auto playerid = field(in, "playerid", kMaxIdBytes);
            const auto saveText = field(in, "save", kMaxSaveBytes);
            const auto check = checkSave(saveText);
            if (!check.fObject) return text("error: Not a json");
            const auto played = parseReal(field(in, "dtickPlayed", 64));
            if (!played || *played < 0) return text("error parse");
            // The game forces a save that must replace a copy played longer: after a reset, or
            // over a copy it could not read.
            const bool fForce = value(in, "forcesave") == "true";
            switch (store->putSave(playerid, kgame, StoredSave{saveText, *played, check.fForceServerLoad}, now(), fForce)) {
                case Store::PutResult::Stored: return text("ok");
                case Store::PutResult::Older: return text("error: older save");
                case Store::PutResult::NoPlayer: break;
            }
            return text("error");
        });

        addScript("get_time", "GET", false, Refusal::Status, [this](const Params&, int) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.3f", now());
            return text(buffer);
        });

        addLeaderboardScript("get_scores", "POST", [this](const Params& in) {
            const auto board = field(in, "leaderboard", kMaxIdBytes);
            if (optField(in, "leaderboard_type", kMaxIdBytes).value_or("global") != "global") throw BadRequest{};
            const auto offset = parseInteger(optField(in, "offset", 20).value_or("0"));
            const auto count = parseInteger(optField(in, "count", 20).value_or("50"));
            if (!offset || !count || *offset < 0 || *count < 1) throw BadRequest{};
            auto results = json::array();
            for (const auto& row : store->scores(board, *offset, std::min(*count, kMaxScoreRows)))
                results.push_back(json{{"place", row.place}, {"name", row.name}, {"score", row.score}});
            return jsonReply(json{{"results", results}});
        });

        addLeaderboardScript("add_score", "POST", [this](const Params& in) {
            const auto playerid = field(in, "player_id", kMaxIdBytes);
            const auto name = nameField(in);
            const auto board = field(in, "leaderboard", kMaxIdBytes);
            const auto score = parseReal(field(in, "score", 64));
            if (!score || !store->accountById(playerid)) throw BadRequest{};
            store->addScore(board, playerid, name, *score);
            return text("ok");
        });

        addLeaderboardScript("get_rank", "POST", [this](const Params& in) {
            const auto playerid = field(in, "player_id", kMaxIdBytes);
            const auto board = field(in, "leaderboard", kMaxIdBytes);
            auto results = json::array();
            if (const auto rank = store->rank(board, playerid))
                results.push_back(json{{"place", rank->place}, {"count", rank->count}, {"score", rank->score}});
            return jsonReply(json{{"results", results}});
        });

        for (const auto& script : scripts) {
            const auto path = "/" + script.name + ".php";
            http.Get(path, [this, &script](const Request& req, Response& res) {
                serveScript(script, req, req.params, res);
            });
            // The body is read here rather than by the library, whose own form reading stops at
            // 8 KiB: far less than a save.
            http.Post(path, [this, &script](const Request& req, Response& res, const httplib::ContentReader& read) {
                Params params = req.params;
                std::size_t received = 0;
                bool fTooLarge = false;
                auto fits = [&](std::size_t length) {
                    received += length;
                    fTooLarge = received > kMaxBodyBytes;
                    return !fTooLarge;
                };
                bool fRead = false;
                if (req.is_multipart_form_data()) {
                    // The game sends URL-encoded forms; a multipart one (from a browser or curl -F)
                    // carries the same fields.
                    auto part = params.end();
                    fRead = read(
                        [&](const httplib::MultipartFormData& header) {
                            part = params.emplace(header.name, "");
                            return true;
                        },
                        [&](const char* data, std::size_t length) {
                            if (part == params.end() || !fits(length)) return false;
                            part->second.append(data, length);
                            return true;
                        });
                } else {
                    std::string body;
                    fRead = read([&](const char* data, std::size_t length) {
                        if (!fits(length)) return false;
                        body.append(data, length);
                        return true;
                    });
                    const auto type = req.get_header_value("Content-Type");
                    if (fRead && (type.empty() || type.rfind("application/x-www-form-urlencoded", 0) == 0))
                        httplib::detail::parse_query_text(body, params);
                }
                if (!fRead) {
                    // The library itself refuses, with 413, a declared length above the cap.
                    answer(res, Reply{fTooLarge || res.status == 413 ? 413 : 400, "error", kText});
                    return;
                }
                serveScript(script, req, params, res);
            });
        }
    }

    void defineAssets() {
        http.Get(R"(/(bucket|cdn)/(.*))", [this](const Request& req, Response& res) {
            waitAssetDelay();
            serveFile(assetsRoot, req.matches[2].str(), res);
        });
        http.Get(R"(/web/(.*))", [this](const Request& req, Response& res) {
            if (webRoot.empty()) {
                answer(res, Reply{404, "Not Found", kText});
                return;
            }
            serveFile(webRoot, req.matches[1].length() == 0 ? "index.html" : req.matches[1].str(), res);
        });
    }

    // The file at relative below root, with its type; 404 for what is missing or outside root.
    void serveFile(const std::filesystem::path& root, const std::string& relative, Response& res) {
        const auto file = resolveAssetPath(root, relative);
        std::ifstream in;
        if (file) in.open(*file, std::ios::binary | std::ios::ate);
        std::string bytes;
        if (in.is_open()) {
            bytes.resize(static_cast<std::size_t>(in.tellg()));
            in.seekg(0);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        if (!in.is_open() || !in) {
            answer(res, Reply{404, "Not Found", kText});
            return;
        }
        res.status = 200;
        // Sent as stored: the library would compress a text file afresh for every request, with
        // brotli at its slowest (a third of a second for the page's script), where a loopback
        // server gains nothing from it. A sized provider is never compressed.
        const auto body = std::make_shared<const std::string>(std::move(bytes));
        res.set_content_provider(body->size(), contentTypeOf(*file),
                                 [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     return sink.write(body->data() + offset, length);
                                 });
    }

    // Waits out the slow network a test asked for; ends early when the delay is lifted or the
    // server stops.
    void waitAssetDelay() {
        std::unique_lock lock(stateMutex);
        if (secondsAssetDelay <= 0) return;
        stopSignal.wait_for(lock, std::chrono::duration<double>(secondsAssetDelay),
                            [this] { return fStopping || secondsAssetDelay <= 0; });
    }

    void defineTestRequests() {
        http.Post("/_test/asset-delay", [this](const Request& req, Response& res) {
            const auto seconds = parseReal(value(req.params, "seconds"));
            if (!seconds || *seconds < 0 || *seconds > 20) {
                answer(res, Reply{400, "error", kText});
                return;
            }
            {
                std::lock_guard lock(stateMutex);
                secondsAssetDelay = *seconds;
            }
            stopSignal.notify_all();
            answer(res, text("ok"));
        });

        http.Post("/_test/clock", [this](const Request& req, Response& res) {
            const auto clock = value(req.params, "t");
            std::lock_guard lock(stateMutex);
            if (clock == "real") {
                testClockBase.reset();
            } else if (const auto t = parseReal(clock)) {
                testClockBase = *t;
                testClockSet = std::chrono::steady_clock::now();
            } else {
                answer(res, Reply{400, "error", kText});
                return;
            }
            answer(res, text("ok"));
        });

        http.Post("/_test/fault", [this](const Request& req, Response& res) {
            const auto script = req.has_param("script") ? req.get_param_value("script") : std::string();
            if (!fKnownScript(script)) {
                answer(res, Reply{400, "error", kText});
                return;
            }
            std::lock_guard lock(stateMutex);
            if (req.has_param("clear")) {
                faults.erase(script);
                answer(res, text("ok"));
                return;
            }
            Fault fault = faults[script];
            if (req.has_param("status")) {
                const auto status = parseInteger(req.get_param_value("status"));
                if (!status || *status < 100 || *status > 599) {
                    answer(res, Reply{400, "error", kText});
                    return;
                }
                fault.status = static_cast<int>(*status);
            }
            if (req.has_param("body")) fault.body = req.get_param_value("body");
            if (req.has_param("hang")) {
                const auto seconds = parseReal(req.get_param_value("hang"));
                if (!seconds || *seconds < 0) {
                    answer(res, Reply{400, "error", kText});
                    return;
                }
                fault.hangSeconds = *seconds;
            }
            faults[script] = fault;
            answer(res, text("ok"));
        });

        http.Get("/_test/rows", [this](const Request& req, Response& res) {
            const auto table = req.has_param("table") ? req.get_param_value("table") : std::string();
            if (!Store::fKnownTable(table)) {
                answer(res, Reply{400, "error", kText});
                return;
            }
            answer(res, jsonReply(store->rows(table)));
        });
    }

    std::string bindListener() {
        const auto address = firstAddress(options.host);
        if (!address) return "cannot listen on " + options.host + ": no such address";
        errno = 0;
        if (options.port == 0) {
            boundPort = http.bind_to_any_port(*address);
            if (boundPort > 0) return {};
        } else if (http.bind_to_port(*address, options.port)) {
            boundPort = options.port;
            return {};
        }
        const int error = errno;
        const std::string where = options.host + ":" + std::to_string(options.port);
        if (error == EADDRINUSE) return "port " + std::to_string(options.port) + " on " + options.host + " is already in use";
        return "cannot listen on " + where + (error ? std::string(": ") + std::strerror(error) : std::string());
    }
};

GameServer::GameServer(GameServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

GameServer::~GameServer() { stop(); }

std::string GameServer::start() {
    Impl& s = *_impl;
    if (s.fStarted) return "already started";
    std::error_code ec;
    s.assetsRoot = std::filesystem::canonical(s.options.assetsDir, ec);
    if (ec || !std::filesystem::is_directory(s.assetsRoot))
        return "asset folder " + s.options.assetsDir.string() + " does not exist";
    if (!s.options.webDir.empty()) {
        s.webRoot = std::filesystem::canonical(s.options.webDir, ec);
        if (ec || !std::filesystem::is_directory(s.webRoot))
            return "web folder " + s.options.webDir.string() + " does not exist";
    }
    if (s.options.secret.empty()) return "no shared secret given";
    try {
        s.store = std::make_unique<Store>(s.options.dbFile);
    } catch (const StoreError& e) {
        return "cannot open database " + s.options.dbFile.string() + ": " + e.what();
    }
    if (auto error = s.bindListener(); !error.empty()) {
        s.store.reset();
        return error;
    }
    s.fStarted = true;
    {
        std::lock_guard lock(s.stateMutex);
        s.fStopping = false;
    }
    s.fListenerDone = false;
    s.listener = std::thread([&s] {
        s.http.listen_after_bind();
        s.fListenerDone = true;
    });
    // `stop` can only end a listener that runs, so be sure it does before anyone may call it.
    while (!s.http.is_running() && !s.fListenerDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return {};
}

int GameServer::port() const { return _impl->boundPort; }

void GameServer::stop() {
    Impl& s = *_impl;
    if (!s.fStarted) return;
    {
        std::lock_guard lock(s.stateMutex);
        s.fStopping = true;
    }
    s.stopSignal.notify_all();
    s.http.stop();
    if (s.listener.joinable()) s.listener.join();
    s.fStarted = false;
}

}  // namespace gameserver
