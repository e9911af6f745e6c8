// The asset server: one folder under the bucket and CDN bases, and nothing outside it.
#include <fstream>

#include <httplib.h>

#include "ServerHarness.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;

class Assets : public ServerTest {
protected:
    // Opening a file for writing does not create its folders, so they are made first. The stream
    // is a temporary and closes at the end of the statement, so the file is complete on disk
    // before a request asks for it.
    void write(const fs::path& relative, const std::string& bytes) {
        fs::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative, std::ios::binary) << bytes;
    }
};

TEST_F(Assets, BothBasesServeTheSameFilesWithTheirTypes) {
    // The length is passed because the data contains zero bytes, at which a plain literal would be
    // cut off. Comparing the whole body later shows that the zeros survive the transfer.
    const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
    write("xml/stop.txt", "false");
    write("xml/info2.xml", "<data><fForceStop>false</fForceStop></data>");
    write("assets2/ui/menu.png", png);
    write("xml/ui/anim.json", "{}");
    write("sound/sfxlib/click.mp3", "ID3");
    write("music/track.ogg", "OggS");
    write("sound/sheep/bleat.wav", "RIFF");
    struct Case {
        const char* path;
        const char* type;
    };
    for (const auto& c : std::vector<Case>{{"xml/stop.txt", "text/plain"},
                                           {"xml/info2.xml", "application/xml"},
                                           {"assets2/ui/menu.png", "image/png"},
                                           {"xml/ui/anim.json", "application/json"},
                                           {"sound/sfxlib/click.mp3", "audio/mpeg"},
                                           {"music/track.ogg", "audio/ogg"},
                                           {"sound/sheep/bleat.wav", "audio/wav"}}) {
        // Every file is requested under both prefixes, so seven files make fourteen requests and a
        // type known to only one base would fail.
        for (const char* prefix : {"bucket/", "cdn/"}) {
            const auto reply = get(std::string(prefix) + c.path);
            EXPECT_EQ(reply.status, 200) << prefix << c.path;
            EXPECT_EQ(reply.contentType, c.type) << prefix << c.path;
        }
    }
    EXPECT_EQ(get("bucket/xml/stop.txt").body, "false");
    EXPECT_EQ(get("cdn/assets2/ui/menu.png").body, png);
}

TEST_F(Assets, MissingFilesFoldersAndOtherMethodsAreRefused) {
    write("xml/stop.txt", "false");
    EXPECT_EQ(get("cdn/xml/nothing.xml").status, 404);
    // A folder is not listed or redirected but answered as not found, and the same holds for the
    // base itself. A real file without its prefix is not found either.
    EXPECT_EQ(get("cdn/xml").status, 404);
    EXPECT_EQ(get("cdn/").status, 404);
    EXPECT_EQ(get("xml/stop.txt").status, 404);
    // Only the refusal is fixed here, not which status it uses.
    EXPECT_NE(post("bucket/xml/stop.txt", {}).status, 200);
}

TEST_F(Assets, PathsCannotLeaveTheFolder) {
    // This also creates the xml folder, which the link made further down needs.
    write("xml/stop.txt", "false");
    std::ofstream(dir.path() / "secret.txt") << "outside";
    // The name matters: a test that only compares the beginning of the path text would take
    // "assets-other" for something inside a folder called "assets".
    fs::create_directories(dir.path() / "assets-other");
    std::ofstream(dir.path() / "assets-other" / "x.txt") << "outside";
    // Both links lie inside the folder but lead out of it, so their request paths contain no "..".
    // Only a check on the resolved path can refuse them.
    fs::create_symlink(dir.path() / "secret.txt", assets / "xml" / "link.txt");
    fs::create_directory_symlink(dir.path(), assets / "up");
    const std::string absolute = (dir.path() / "secret.txt").string();
    // The list covers plain and percent-encoded dots, an encoded slash, a sibling folder, both
    // links, absolute paths and a zero byte before a harmless ending. In the encoded absolute path
    // %2F stands for the leading slash, which is why substr(1) drops it.
    for (const std::string& path : std::vector<std::string>{"cdn/../secret.txt", "cdn/xml/../../secret.txt", "bucket/%2e%2e/secret.txt",
                                   "bucket/%2E%2E%2Fsecret.txt", "cdn/xml/%2e%2e/%2e%2e/secret.txt",
                                   "cdn/../assets-other/x.txt", "cdn/xml/link.txt", "cdn/up/secret.txt",
                                   "cdn/" + absolute, "cdn/%2F" + absolute.substr(1), "cdn/xml/stop.txt%00.png"}) {
        const auto reply = httpGet(base() + path, kPatientMs, true);
        EXPECT_NE(reply.status, 200) << path;
        // The body is checked as well as the status, so a refusal that still carried the file's
        // text would be noticed.
        EXPECT_EQ(reply.body.find("outside"), std::string::npos) << path;
    }
    // A link that stays inside the folder is an ordinary file.
    fs::create_symlink(assets / "xml" / "stop.txt", assets / "xml" / "alias.txt");
    EXPECT_EQ(get("cdn/xml/alias.txt").body, "false");
}

// The browser build's page, from the game server's own origin, only when a folder is given.
TEST_F(Assets, TheWebFolderIsServedUnderWebOnlyWhenGiven) {
    // The fixture's server has no web folder, so this is the answer when none is given. The
    // options go in through the constructor, hence the new server below.
    EXPECT_EQ(get("web/index.html").status, 404);
    server->stop();
    const fs::path web = dir.path() / "web";
    fs::create_directories(web);
    std::ofstream(web / "index.html") << "<!doctype html>";
    // The data starts with a zero byte, so without the length of 4 the string would be empty.
    std::ofstream(web / "game.wasm", std::ios::binary) << std::string("\0asm", 4);
    std::ofstream(web / "game.js") << "var Module;";
    std::ofstream(dir.path() / "secret.txt") << "outside";
    auto given = options();
    given.webDir = web;
    server = std::make_unique<gameserver::GameServer>(given);
    // start() reports success with an empty string and failure with a message, so this comparison
    // prints the reason when it fails.
    ASSERT_EQ(server->start(), "");
    struct Case {
        const char* path;
        const char* type;
    };
    // The bare "web/" must answer with the index page, unlike the bare "cdn/", which is not found.
    for (const auto& c : std::vector<Case>{{"web/", "text/html"},
                                           {"web/index.html", "text/html"},
                                           {"web/game.wasm", "application/wasm"},
                                           {"web/game.js", "text/javascript"}}) {
        const auto reply = get(c.path);
        EXPECT_EQ(reply.status, 200) << c.path;
        EXPECT_EQ(reply.contentType, c.type) << c.path;
    }
    EXPECT_EQ(get("web/index.html").body, "<!doctype html>");
    // secret.txt lies directly beside the web folder, so a single step up would reach it. The last
    // path shows that an absent file gives 404 and not the index page.
    for (const char* path : {"web/../secret.txt", "web/%2e%2e/secret.txt", "web/missing.js"}) {
        const auto reply = httpGet(base() + path, kPatientMs, true);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_EQ(reply.body.find("outside"), std::string::npos) << path;
    }
    given.webDir = dir.path() / "no-such-folder";
    // A folder that does not exist makes start() fail with a message that mentions it, so the
    // mistake appears at launch and not as a 404 on each request.
    EXPECT_NE(gameserver::GameServer(given).start().find("web folder"), std::string::npos);
}

// A browser asks for brotli or gzip; the text files still go out as stored, since compressing
// them afresh for every request is what kept the page's script waiting.
TEST_F(Assets, TextFilesGoOutAsStoredWhateverTheBrowserAccepts) {
    // One repeated letter shrinks to almost nothing when compressed, so any compression on the way
    // would show clearly.
    const std::string script(200'000, 'x');
    write("xml/info2.xml", "<data><fForceStop>false</fForceStop></data>");
    server->stop();
    const fs::path web = dir.path() / "web";
    fs::create_directories(web);
    std::ofstream(web / "game.js") << script;
    std::ofstream(web / "index.html") << "<!doctype html>";
    auto given = options();
    given.webDir = web;
    server = std::make_unique<gameserver::GameServer>(given);
    ASSERT_EQ(server->start(), "");
    std::string origin = base();
    // The httplib client is given only scheme, host and port, and the paths below bring their own
    // leading slash.
    origin.pop_back();  // the trailing slash
    httplib::Client client(origin);
    // Without this the client would unpack a compressed reply itself, and the body comparison
    // would pass although the server had compressed it.
    client.set_decompress(false);
    client.set_read_timeout(std::chrono::milliseconds(kPatientMs));
    struct Case {
        const char* path;
        std::string body;
    };
    // Each value is tried on a script, a page and an asset under cdn/, so the rule is checked for
    // both the web folder and the asset folder.
    for (const char* accepted : {"br", "gzip", "gzip, deflate, br"}) {
        for (const auto& c : std::vector<Case>{{"/web/game.js", script},
                                               {"/web/index.html", "<!doctype html>"},
                                               {"/cdn/xml/info2.xml", "<data><fForceStop>false</fForceStop></data>"}}) {
            const auto reply = client.Get(c.path, {{"Accept-Encoding", accepted}});
            ASSERT_TRUE(reply) << c.path;
            EXPECT_EQ(reply->status, 200) << c.path;
            EXPECT_FALSE(reply->has_header("Content-Encoding")) << c.path << " for " << accepted;
            EXPECT_EQ(reply->body, c.body) << c.path << " for " << accepted;
        }
    }
}

}  // namespace
}  // namespace servertest
