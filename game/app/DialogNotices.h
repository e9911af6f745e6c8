/*
 * Turns calls made through the PlayerNotices interface into something on screen, so callers need
 * not know about dialogs. The class adds no fields, so whatever an override has to remember
 * between calls must live outside it. Each signature has to match its base virtual, since override
 * makes a mismatch a compile error.
 */
#pragma once
#include "helpers/PlayerNotices.h"

// The model's notices as the player sees them: the device's alerts through CoreMobileH and the
// game's own dialogs and notices.
class DialogNotices : public PlayerNotices {
public:
    bool fAlerts() override;
    void alert(const std::string& title, const std::string& text, Action onClose) override;
    void ask(const std::string& title, const std::string& text, Action yes, Action no) override;
    void question(const std::string& text, Action yes) override;
    void message(const std::string& text, Action onClose) override;
    void messageCloseLocked(const std::string& text, int secondsLocked) override;
    // The workable is a pointer and so can be null, unlike the reference addReturnRow takes.
    void bottomNotice(const std::string& text, bool fImportant, const Workable* workable) override;
    void advisorNotice(const std::string& text, bool fImportant) override;
    void explainResource(const Kresource& kresource) override;
    void explainPopulation() override;
    void explainDailyStone() override;
    void explainStone(const Kstone& kstone) override;
    void queueStoneExplanation(const Kstone& kstone) override;
    void explainTreasure() override;
    void offerStarterPack() override;
    void showArtifact(const Kartifact& kartifact, bool fNew) override;
    void showAvatarStep(const Kavatar& kavatar) override;
    bool fSilenced() override;
    void addReturnRow(const Workable& workable) override;
};
