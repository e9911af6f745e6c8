#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "platform/dialogs/NativeDialogs.h"

// Stands in for the player in front of native dialogs: records what was shown and answers on request.
class ScriptedDialogs : public plat::NativeDialogPresenter {
public:
    struct Shown {
        plat::NativeDialogSpec desc;
        std::function<void(plat::NativeDialogResult)> onClose;
    };

    static std::shared_ptr<ScriptedDialogs> install() {
        auto dialogs = std::make_shared<ScriptedDialogs>();
        plat::NativeDialogs::setPresenter(dialogs);
        return dialogs;
    }
    static void uninstall() { plat::NativeDialogs::setPresenter(nullptr); }

    void present(const plat::NativeDialogSpec& desc, std::function<void(plat::NativeDialogResult)> onClose) override {
        open.push_back({desc, std::move(onClose)});
    }

    // Closes the oldest open dialog with the given button (1 first, 2 second, 0 dismissed).
    void answer(int button, std::vector<std::string> texts = {}) {
        Shown shown = std::move(open.front());
        open.pop_front();
        shown.onClose({button, std::move(texts)});
    }

    std::deque<Shown> open;
};
