#pragma once
#include <deque>
#include <memory>

namespace plat {
class DisplayObjectContainer;
}
class Dlg;
class Workable;

// The toasts that slide up from behind the bottom bar, one at a time and in order: each slides up
// in 0.4 s, stays until 2.5 s after it started, and slides back down in 0.4 s (a tutorial toast
// shown at once: 0.6 s and 4 s). A toast nobody needs is dropped: an unimportant one while the
// queue is busy, one without the tutorial mark while the tutorial runs, one about the job on show.
// Static only: the queue is shared by the base HUD and the event HUDs.
class DlgPopupBottom {
public:
    DlgPopupBottom() = delete;

    static void show(std::shared_ptr<Dlg> dlg, bool fImportant = true, bool fTutorial = false,
                     const Workable* workable = nullptr);
    // Where the next toast shows (the bottom bar); a toast already up finishes where it is.
    static void setParent(const std::shared_ptr<plat::DisplayObjectContainer>& parent);
    // Where toasts show now; none once that bar has gone.
    static std::shared_ptr<plat::DisplayObjectContainer> parent();
    // The toasts waiting, the first one on screen.
    static const std::deque<std::shared_ptr<Dlg>>& rgdlg();
    static void resetForTests();
};

// A single toast slot: each toast replaces the one before and stays until it is replaced.
class DlgPopupTutorial {
public:
    DlgPopupTutorial() = delete;

    static void show(std::shared_ptr<Dlg> dlg);
    static void setParent(const std::shared_ptr<plat::DisplayObjectContainer>& parent);
    static const std::shared_ptr<Dlg>& dlgCurrent();
    static void resetForTests();
};
