#pragma once
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "helpers/PlayerNotices.h"

// Stands in for the UI's notices: keeps what the model told the player, in order, and answers
// the open alerts and questions on request.
class RecordedNotices : public PlayerNotices {
public:
    // An alert (one button) or a question (Yes first, No second) waiting for its answer.
    struct Dialog {
        std::string title;
        std::string text;
        Action first;
        Action second;
        bool fQuestion = false;
    };
    struct Bottom {
        std::string text;
        bool fImportant = true;
        const Workable* workable = nullptr;
    };

    // Installs a fresh recorder for the model to use until uninstall.
    static std::shared_ptr<RecordedNotices> install() {
        auto notices = std::make_shared<RecordedNotices>();
        PlayerNotices::install(notices);
        return notices;
    }
    static void uninstall() { PlayerNotices::install(nullptr); }

    bool fAlerts() override { return fAlertsAvailable; }
    void alert(const std::string& title, const std::string& text, Action onClose) override {
        if (fAlertsAvailable) open.push_back({title, text, std::move(onClose), {}, false});
    }
    void ask(const std::string& title, const std::string& text, Action yes, Action no) override {
        if (fAlertsAvailable) open.push_back({title, text, std::move(yes), std::move(no), true});
    }
    void message(const std::string& text, Action onClose) override {
        messages.push_back(text);
        closers.push_back(std::move(onClose));
    }
    // Told like any message; the seconds its close button waits are kept beside it.
    void messageCloseLocked(const std::string& text, int secondsLocked) override {
        message(text, {});
        secondsCloseLocked.push_back({text, secondsLocked});
    }
    void question(const std::string& text, Action yes) override { questions.push_back({"", text, std::move(yes), {}, true}); }
    void bottomNotice(const std::string& text, bool fImportant, const Workable* workable) override {
        bottoms.push_back({text, fImportant, workable});
    }
    // Told like any bottom notice; the head beside it is the view's.
    void advisorNotice(const std::string& text, bool fImportant) override { bottoms.push_back({text, fImportant, nullptr}); }
    void explainResource(const Kresource& kresource) override { resourcesExplained.push_back(&kresource); }
    void explainPopulation() override { ++cPopulationExplained; }
    void explainDailyStone() override { ++cDailyStoneExplained; }
    void explainStone(const Kstone& kstone) override { stonesExplained.push_back(&kstone); }
    void explainTreasure() override { ++cTreasureExplained; }
    void queueStoneExplanation(const Kstone& kstone) override { stonesQueued.push_back(&kstone); }
    void offerStarterPack() override { ++cStarterPackOffers; }
    void showArtifact(const Kartifact& kartifact, bool fNew) override { artifactsShown.push_back({&kartifact, fNew}); }
    void showAvatarStep(const Kavatar& kavatar) override { avatarStepsShown.push_back(&kavatar); }
    void addReturnRow(const Workable& workable) override { returnRows.push_back(&workable); }

    // Closes the oldest open dialog with its first (1) or second (2) button.
    void answer(int button) {
        Dialog dialog = std::move(open.front());
        open.pop_front();
        const Action& chosen = button == 1 ? dialog.first : dialog.second;
        if (chosen) chosen();
    }

    std::vector<std::string> bottomTexts() const {
        std::vector<std::string> texts;
        for (const Bottom& bottom : bottoms) texts.push_back(bottom.text);
        return texts;
    }

    // As on a device without its own dialogs: alerts show nothing and call nothing back.
    bool fAlertsAvailable = true;
    std::deque<Dialog> open;
    std::vector<std::string> messages;
    // The game's own questions, oldest first; a test answers Yes by calling first.
    std::deque<Dialog> questions;
    std::vector<Action> closers;
    std::vector<std::pair<std::string, int>> secondsCloseLocked;
    std::vector<Bottom> bottoms;
    std::vector<const Kresource*> resourcesExplained;
    // The artifact dialogs opened, oldest first, each with whether it was a fresh find.
    std::vector<std::pair<const Kartifact*, bool>> artifactsShown;
    std::vector<const Kavatar*> avatarStepsShown;
    int cPopulationExplained = 0;
    int cDailyStoneExplained = 0;
    std::vector<const Kstone*> stonesExplained;
    int cTreasureExplained = 0;
    std::vector<const Kstone*> stonesQueued;
    int cStarterPackOffers = 0;
    std::vector<const Workable*> returnRows;
};
