#pragma once
#include <functional>
#include <memory>
#include <string>

class Kartifact;
class Kavatar;
class Kresource;
class Kstone;
class Workable;

// Everything the model tells the player goes through here: the model owns the interface and the
// UI library shows each notice with its dialogs and the device's alerts. The host hands that in
// at start-up and the start-up refuses to go on without it; tests hand in a recorder.
class PlayerNotices {
public:
    using Action = std::function<void()>;

    virtual ~PlayerNotices() = default;

    // The device's own alerts, for what must be said before the game's pictures exist and for
    // fatal errors. Where the device has none, nothing shows and nothing is called back.
    virtual bool fAlerts() = 0;
    virtual void alert(const std::string& title, const std::string& text, Action onClose = {}) = 0;
    virtual void ask(const std::string& title, const std::string& text, Action yes, Action no) = 0;

    // The game's own dialogs: a message with one Okay button whose closing calls back, and a
    // notice that slides in at the bottom, about the job workable when one is given.
    virtual void message(const std::string& text, Action onClose = {}) = 0;
    // A message with a close button beside its Okay, which takes taps only once the seconds have
    // been counted down on it.
    virtual void messageCloseLocked(const std::string& text, int secondsLocked) = 0;
    // A question in the game's own dialog: Yes calls yes, No or closing calls nothing.
    virtual void question(const std::string& text, Action yes) = 0;
    virtual void bottomNotice(const std::string& text, bool fImportant = true, const Workable* workable = nullptr) = 0;
    // A bottom notice in the advisor's words, with her head beside it.
    virtual void advisorNotice(const std::string& text, bool fImportant) = 0;

    // First-use explanations. A resource gained for the first time is explained when its kind
    // has an explanation; a first stone is explained now or queued for later.
    virtual void explainResource(const Kresource& kresource) = 0;
    virtual void explainPopulation() = 0;
    // The permanent daily stone, when the player receives it.
    virtual void explainDailyStone() = 0;
    virtual void explainStone(const Kstone& kstone) = 0;
    virtual void queueStoneExplanation(const Kstone& kstone) = 0;
    // The player's first chest: what chests and Treasure stones do.
    virtual void explainTreasure() = 0;
    virtual void offerStarterPack() = 0;
    // An artifact's dialog: a fresh find (fNew) or a look from a menu.
    virtual void showArtifact(const Kartifact& kartifact, bool fNew) = 0;
    // The advisor's words on the task that has just become her current one.
    virtual void showAvatarStep(const Kavatar& kavatar) = 0;
    // While a batch of changes runs silently, first stones wait for a later one to be explained.
    virtual bool fSilenced() { return false; }

    // A job that changed while the player was away: its row of the welcome-back list, while that
    // list is being filled.
    virtual void addReturnRow(const Workable& workable) = 0;

    // The notices in use; none uninstalls. Until one is installed, each notice is written to the
    // standard error stream so that none goes unnoticed.
    static void install(std::shared_ptr<PlayerNotices> notices);
    static bool fInstalled();
    static PlayerNotices& get();
};
