/*
 * Checks how files travel from the server to the download folder and from there to the code that
 * reads them. The first tests drive single downloads and look at the callback count, the failure
 * marks and the bytes on disk; the later ones go through the XML readers, which choose between the
 * application folder, the download folder and a fresh download. Files written below assets play
 * the server's side and files below downloads() the device's. A failed download must leave an
 * older copy as it was. The static failure mark stays set once a download fails, so tests that
 * need it clear reset it themselves.
 */
#include "ClientHarness.h"

#include <fstream>

namespace clienttest {
namespace {

// Downloads are checked for what their names claim: the first bytes of a picture and a sound.
const std::string kPng("\x89PNG\r\n\x1a\n", 8);
const std::string kOgg = "OggS";

class FileDownloadTest : public ClientTest {
protected:
    std::filesystem::path downloads() const { return FileH::files().downloadDir(); }

    // Makes the parent folders first, as the tests write to paths that don't exist yet. Binary
    // mode keeps the bytes as given, so they can be compared exactly.
    static void write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that can't be read gives a marker text, so a comparison fails with a readable message
    // instead of reading an empty optional.
    static std::string read(const std::filesystem::path& path) {
        const auto text = plat::Files::readText(path);
        return text ? *text : "<missing>";
    }
    // Every file below the download folder, so stray temporary files show up.
    std::vector<std::string> filesBelow() const {
        std::vector<std::string> names;
        // With the error code, a download folder that doesn't exist yet gives an empty list
        // instead of an exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(downloads(), ec))
            if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), downloads()).string());
        // Directory order is unspecified, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs one file through a downloader and says how often it called back.
    int download(const std::string& relative, bool fCloudfront = true) {
        // Declared before the downloader, whose callback refers to it, so it is still alive when
        // the downloader is destroyed.
        int cCalls = 0;
        FileDownload downloader(relative, [&] { ++cCalls; }, fCloudfront);
        EXPECT_TRUE(pumpUntil([&] { return cCalls > 0; }));
        // Goes on pumping after the first call, so that a second call would be counted too. This
        // is why the tests can expect exactly 1.
        pumpFor(std::chrono::milliseconds(20));
        lastFailed = downloader.fFailed();
        return cCalls;
    }
    // Holds the failure mark of the latest download() call, as the downloader itself is gone when
    // that call returns.
    bool lastFailed = false;
};

TEST_F(FileDownloadTest, PictureArrivesUnderItsOwnPathWithFoldersMade) {
    write(assets / "assets2" / "farm" / "3.png", kPng + "picture bytes");
    EXPECT_EQ(download("assets2/farm/3.png"), 1);
    EXPECT_FALSE(lastFailed);
    EXPECT_FALSE(FileDownload::fError);
    EXPECT_EQ(read(downloads() / "assets2" / "farm" / "3.png"), kPng + "picture bytes");
    // The picture is the sole file left, so no temporary file stayed beside it.
    EXPECT_EQ(filesBelow(), std::vector<std::string>{"assets2/farm/3.png"});
}

TEST_F(FileDownloadTest, OneDownloaderTakesFilesOneAfterTheOther) {
    write(assets / "sound" / "a.ogg", kOgg + "first");
    write(assets / "sound" / "b.ogg", kOgg + "second");
    std::vector<std::string> done;
    std::unique_ptr<FileDownload> downloader;
    // The callback reaches the downloader through this pointer, which is empty until the
    // constructor has returned. The test therefore relies on the callback coming later, out of the
    // pump.
    downloader = std::make_unique<FileDownload>("sound/a.ogg", [&] {
        done.push_back(downloader->relative());
        // Starts the next file from inside the callback of the one before. The finished name is
        // recorded first, and the size check stops the chain after two files.
        if (done.size() == 1) downloader->init("sound/b.ogg");
    });
    ASSERT_TRUE(pumpUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>{"sound/a.ogg", "sound/b.ogg"}));
    EXPECT_EQ(read(downloads() / "sound" / "b.ogg"), kOgg + "second");
}

TEST_F(FileDownloadTest, MissingFileKeepsTheOldCopyAndMarksTheRun) {
    write(downloads() / "assets2" / "farm" / "4.png", "good old copy");
    // Nothing was written below assets for this path, so the server has no such file to give.
    EXPECT_EQ(download("assets2/farm/4.png"), 1);
    EXPECT_TRUE(lastFailed);
    EXPECT_TRUE(FileDownload::fError);
    EXPECT_EQ(read(downloads() / "assets2" / "farm" / "4.png"), "good old copy");
    EXPECT_EQ(filesBelow(), std::vector<std::string>{"assets2/farm/4.png"});

    // One failure marks the run for good, and the next file clears only its own mark.
    write(assets / "assets2" / "farm" / "5.png", kPng + "fresh");
    EXPECT_EQ(download("assets2/farm/5.png"), 1);
    EXPECT_FALSE(lastFailed);
    EXPECT_TRUE(FileDownload::fError);
}

// A portal or a proxy in the way may answer with a page of its own and status 200: stored as the
// picture, it would stay broken after every restart, as a file on the device is not fetched again.
TEST_F(FileDownloadTest, AFileThatIsNotWhatItsNameSaysKeepsTheOldCopyAndFails) {
    const std::string page = "<!DOCTYPE html><html><body>Sign in to the network<br></body></html>";
    struct Case {
        const char* relative;
        std::string served;
        bool fTaken;
    };
    // Each kind of file comes once as the HTML page and once with fitting content. The wind case
    // shows that a sound is judged by its bytes and not by its ending, as RIFF/WAVE data passes
    // under an mp3 name. Its length of 16 is given because the text holds zero bytes, at which a
    // plain literal would be cut off.
    const Case cases[] = {
        {"assets2/farm/6.png", page, false},
        {"assets2/farm/7.png", kPng + "rest of the picture", true},
        {"xml/layout.xml", page, false},
        {"xml/layout2.xml", "<?xml version=\"1.0\"?><layout><a/></layout>", true},
        {"sound/sfxlib/water.mp3", page, false},
        {"sound/sfxlib/wind.mp3", std::string("RIFF\0\0\0\0WAVEfmt ", 16), true},
        {"data/table.json", page, false},
        {"data/table2.json", R"({"rows":[1,2]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        // The mark stays set after a refused case, so it is cleared here; otherwise the taken case
        // that follows would see it.
        FileDownload::fError = false;
        write(downloads() / c.relative, "good old copy");
        write(assets / c.relative, c.served);
        EXPECT_EQ(download(c.relative), 1);
        EXPECT_EQ(lastFailed, !c.fTaken);
        EXPECT_EQ(FileDownload::fError, !c.fTaken);
        // A taken file replaces the old copy completely, and a refused one leaves it byte for
        // byte.
        EXPECT_EQ(read(downloads() / c.relative), c.fTaken ? c.served : "good old copy");
    }

    // Without an old copy nothing is stored, so the next start fetches the file again, and an
    // honest server's picture then arrives.
    write(assets / "assets2" / "farm" / "8.png", page);
    EXPECT_EQ(download("assets2/farm/8.png"), 1);
    EXPECT_TRUE(lastFailed);
    EXPECT_FALSE(std::filesystem::exists(downloads() / "assets2" / "farm" / "8.png"));
    write(assets / "assets2" / "farm" / "8.png", kPng + "honest");
    EXPECT_EQ(download("assets2/farm/8.png"), 1);
    EXPECT_FALSE(lastFailed);
    EXPECT_EQ(read(downloads() / "assets2" / "farm" / "8.png"), kPng + "honest");
    // The eight cases each have their one file and 8.png makes the ninth; a leftover temporary
    // file would raise the count.
    EXPECT_EQ(filesBelow().size(), std::size(cases) + 1) << "no refused download is left behind";
}

TEST_F(FileDownloadTest, TransferCutOffHalfWayWritesNothing) {
    RecordingServer recorder;
    pointAt(recorder.base());
    write(downloads() / "cut" / "old.png", "good old copy");
    EXPECT_EQ(download("cut/old.png"), 1);
    // The second path has no earlier copy, so the listing below also shows that a failed transfer
    // creates no file under the new name.
    EXPECT_EQ(download("cut/new.png"), 1);
    EXPECT_TRUE(lastFailed);
    EXPECT_TRUE(FileDownload::fError);
    EXPECT_EQ(read(downloads() / "cut" / "old.png"), "good old copy");
    EXPECT_EQ(filesBelow(), std::vector<std::string>{"cut/old.png"});
}

TEST_F(FileDownloadTest, PathsLeavingTheDownloadFolderAreRefused) {
    RecordingServer recorder;
    pointAt(recorder.base());
    write(dir.path() / "outside.txt", "not yours");
    // A step up at the start, a step up hidden behind a folder, an absolute path, and no path at
    // all.
    for (const char* relative : {"../outside.txt", "assets2/../../outside.txt", "/etc/passwd", ""}) {
        SCOPED_TRACE(relative);
        FileDownload::fError = false;
        EXPECT_EQ(download(relative), 1);
        EXPECT_TRUE(lastFailed);
        EXPECT_TRUE(FileDownload::fError);
    }
    // The refusal comes before the network: the server saw no request for any of the four paths.
    EXPECT_TRUE(recorder.requests().empty());
    EXPECT_EQ(read(dir.path() / "outside.txt"), "not yours");
}

// A refused path must not call back from the constructor, and the callback still to come must die
// with the downloader. The inner scope destroys it before the first pump, so both faults would
// show as a count above 0.
TEST_F(FileDownloadTest, RefusedDownloaderGoneBeforeTheFrameCallsNothing) {
    int cCalls = 0;
    { FileDownload downloader("../x", [&] { ++cCalls; }); }
    pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(cCalls, 0);
}

TEST_F(FileDownloadTest, BucketOrContentDeliveryBase) {
    RecordingServer recorder;
    pointAt(recorder.base());
    // The flag picks the base address: false goes to the bucket, and the default used in the next
    // call goes to the content delivery address. The downloads may fail here, as only the
    // requested paths are compared.
    download("xml/coupon.xml", false);
    download("music/theme.ogg");
    const auto seen = recorder.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/bucket/xml/coupon.xml");
    EXPECT_EQ(seen[1].path, "/cdn/music/theme.ogg");
}

// Adds helpers for the XML readers to the download fixture. Its tests tell by the root element's
// text which copy was read: shipped, earlier or remote.
class FileHTest : public FileDownloadTest {
protected:
    // Takes the call to make as a function that is handed the callback, so one helper serves the
    // different readers. If no answer comes, an empty XmlFile is returned and the caller's check
    // fails without a crash.
    XmlFile readXml(const std::function<void(FileH::XmlCallback)>& start) {
        std::optional<XmlFile> got;
        start([&](const XmlFile& file) { got = file; });
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
        return got.value_or(XmlFile{});
    }
    // Gives the root's text, or the error in angle brackets, so a single comparison covers both
    // outcomes and a failure prints its reason.
    static std::string rootText(const XmlFile& file) {
        return file ? file.doc->document_element().text().get() : "<" + file.error + ">";
    }
};

TEST_F(FileHTest, LanguageFileInTheApplicationFolderIsReadWithoutDownload) {
    RecordingServer recorder;
    pointAt(recorder.base());
    write(appDir / "xml" / "lang" / "en" / "en.xml", "<data>shipped</data>");
    bool fAtOnce = false;
    // The callback must run before this call returns, as nothing is pumped before fAtOnce is
    // checked.
    FileH::getFileXMLLanguage("en", [&](const XmlFile& file) {
        fAtOnce = true;
        EXPECT_EQ(rootText(file), "shipped");
    }, FileH::Folder::App);
    EXPECT_TRUE(fAtOnce);
    EXPECT_TRUE(recorder.requests().empty());
}

TEST_F(FileHTest, ForcedFileIsDownloadedAgainAtEveryCall) {
    write(assets / "xml" / "coupon.xml", "<c>one</c>");
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXML("coupon.xml", cb, std::nullopt, true); })), "one");
    // The copy from the first call is now on the device. Reading "two" proves that the forced call
    // did not settle for it.
    write(assets / "xml" / "coupon.xml", "<c>two</c>");
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXML("coupon.xml", cb, std::nullopt, true); })), "two");
    EXPECT_EQ(read(downloads() / "xml" / "coupon.xml"), "<c>two</c>");
}

TEST_F(FileHTest, InfoFileLivesInTheStorageFolderWhateverTheCallerSays) {
    write(appDir / "xml" / "info2.xml", "<i>shipped</i>");
    write(assets / "xml" / "info2.xml", "<i>remote</i>");
    // This reader would otherwise deal with the application folder, yet the info file is
    // downloaded into the storage folder and the shipped copy stays untouched.
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXMLAppDirectory("info2.xml", cb, true); })), "remote");
    EXPECT_EQ(read(downloads() / "xml" / "info2.xml"), "<i>remote</i>");
    EXPECT_EQ(read(appDir / "xml" / "info2.xml"), "<i>shipped</i>");
}

TEST_F(FileHTest, FailedDownloadFallsBackOnTheEarlierCopyOrReportsAnError) {
    // Neither the server nor the device has the file yet, so the error is the only possible
    // outcome. The second call finds the copy written in between and falls back on it.
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXML("coupon.xml", cb, std::nullopt, true); })),
              "<The data file xml/coupon.xml is missing and could not be downloaded.>");
    write(downloads() / "xml" / "coupon.xml", "<c>earlier</c>");
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXML("coupon.xml", cb, std::nullopt, true); })), "earlier");
    // Broken XML from the server is never stored; a broken copy on the device is read and refused.
    write(assets / "xml" / "broken.xml", "<c>unclosed");
    const XmlFile served = readXml([](auto cb) { FileH::getFileStorageXML("broken.xml", cb); });
    EXPECT_FALSE(served);
    EXPECT_NE(served.error.find("could not be downloaded"), std::string::npos) << served.error;
    EXPECT_FALSE(std::filesystem::exists(downloads() / "xml" / "broken.xml"));
    write(downloads() / "xml" / "broken.xml", "<c>unclosed");
    // The call is not forced, so the copy now on the device is read instead of fetching again. The
    // error changes from a failed download to invalid XML.
    const XmlFile broken = readXml([](auto cb) { FileH::getFileStorageXML("broken.xml", cb); });
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.error.find("is not valid XML"), std::string::npos);
    // A forced fresh copy that cannot be had leaves the shipped one.
    write(appDir / "xml" / "achievements.xml", "<a>shipped</a>");
    EXPECT_EQ(rootText(readXml([](auto cb) { FileH::getFileStorageXMLAppDirectory("achievements.xml", cb, true); })),
              "shipped");
    const XmlFile outside = readXml([](auto cb) { FileH::getFileStorageXML("../../secret.xml", cb); });
    EXPECT_FALSE(outside);
}

}  // namespace
}  // namespace clienttest
