/*
 * Keeps the one shared PlayerNotices that the model talks to. Installing replaces it, and get()
 * hands out either the installed one or a fallback that only logs, so callers never have to test
 * for null.
 */
#include "helpers/PlayerNotices.h"

#include "platform/core/Log.h"

namespace {

// What a start without the UI's notices gets: the texts on the error stream and no answers, as
// when the device has no dialogs.
class UnshownNotices : public PlayerNotices {
public:
    // False steers callers such as the save loader's error report to message() instead of alert().
    bool fAlerts() override { return false; }
    // The callbacks are dropped here and in the other methods, so nothing that waits for a dialog
    // to close or be answered goes on.
    void alert(const std::string& title, const std::string& text, Action) override { write(title + ": " + text); }
    void ask(const std::string& title, const std::string& text, Action, Action) override { write(title + "? " + text); }
    void message(const std::string& text, Action) override { write(text); }
    void messageCloseLocked(const std::string& text, int) override { write(text); }
    void question(const std::string& text, Action) override { write(text + "?"); }
    void bottomNotice(const std::string& text, bool, const Workable*) override { write(text); }
    void explainResource(const Kresource&) override { write("a resource's first-gain explanation"); }
    void explainPopulation() override { write("the population explanation"); }
    void explainDailyStone() override { write("the daily stone explanation"); }
    void explainStone(const Kstone&) override { write("a stone's explanation"); }
    void queueStoneExplanation(const Kstone&) override { write("a stone's explanation, for later"); }
    void explainTreasure() override { write("the chests' explanation"); }
    void offerStarterPack() override { write("the starter-pack offer"); }
    void showArtifact(const Kartifact&, bool) override { write("an artifact's dialog"); }
    void showAvatarStep(const Kavatar&) override { write("the advisor's next task"); }
    void advisorNotice(const std::string& text, bool) override { write(text); }
    void addReturnRow(const Workable&) override { write("a welcome-back row"); }

private:
    static void write(const std::string& text) {
        plat::log("notice not shown (no notices installed): {}", text);
    }
};

// A local static is built on first use, so it is ready even for calls made during static
// initialization. The reference lets install() assign to it.
std::shared_ptr<PlayerNotices>& installed() {
    static std::shared_ptr<PlayerNotices> notices;
    return notices;
}

}  // namespace

// The former object is released here, so a reference taken earlier from get() may dangle unless
// someone else still owns it.
void PlayerNotices::install(std::shared_ptr<PlayerNotices> notices) { installed() = std::move(notices); }

bool PlayerNotices::fInstalled() { return installed() != nullptr; }

PlayerNotices& PlayerNotices::get() {
    static UnshownNotices unshown;
    return installed() ? *installed() : unshown;
}
