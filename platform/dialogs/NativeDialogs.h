#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// The device's own alert dialogs: a title, a message, up to three one-line text fields and one or
// two buttons. Something must present them (on our desktop stand-in, a layer drawn above the game);
// until a presenter is installed the service counts as unavailable.
struct NativeDialogField {
    std::string placeholder;
    bool fSecure = false;  // typed characters are hidden
};

struct NativeDialogSpec {
    std::string title;
    std::string message;
    std::vector<NativeDialogField> fields;
    std::vector<std::string> buttons;  // the first accepts, the second cancels
};

// Which button closed the dialog (1 for the first, 2 for the second, 0 for a dismissal) and the
// texts of its fields in order.
struct NativeDialogResult {
    int button = 0;
    std::vector<std::string> texts;
};

class NativeDialogPresenter {
public:
    virtual ~NativeDialogPresenter() = default;
    virtual void present(const NativeDialogSpec& desc, std::function<void(NativeDialogResult)> onClose) = 0;
};

class NativeDialogs {
public:
    static bool available();
    // Shows the dialog; onClose runs once when it closes. Does nothing when unavailable.
    static void show(const NativeDialogSpec& desc, std::function<void(NativeDialogResult)> onClose);
    static void setPresenter(std::shared_ptr<NativeDialogPresenter> presenter);
};

}  // namespace plat
