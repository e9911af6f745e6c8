#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/dialog/DlgOkay.h"

namespace plat {
class Image;
}  // namespace plat

// A character speaks: her picture stands at the left, an eighth of it past the panel's edge, and
// her messages fade in beside it one after another, then the Okay button. The running event's
// mascot speaks, and is heard, unless a picture is set in its place. Lengths written n/S are
// divided by the asset scale.
class DlgSpecialEvent : public DlgOkay {
public:
    // The running event's sound of its mascot, played as the dialog shows.
    static constexpr const char* stSoundMascot = "Mascot";

    struct Options {
        // Seconds between one message's fade-in start and the next's.
        double percentDelay = 1;
        std::optional<std::string> title{};
        // The close button takes no taps until the messages have appeared.
        bool fDelayClose = false;
        bool fClose = true;
        // Moves the picture, and the column beside it, to the right.
        double dxOffset = 0;
    };

    // The Okay button closes, then calls back.
    DlgSpecialEvent(std::vector<std::string> rgstmessage, Options options, std::function<void()> callback = {});

    // The picture to speak with instead of the event's mascot.
    void setPicture(std::shared_ptr<plat::Image> image);
    // Lays the dialog out and shows it: at once when there is a picture, else once the running
    // event's mascot is there, tried again every 0.1 s while the dialog lives.
    void start();

    std::string typeName() const override { return "DlgSpecialEvent"; }

    // Where subclasses add content: 40/S below the last message.
    double dyCurrent = 0;
    // The middle of the column right of the picture.
    double centerX = 0;
    // The left edge and the width of that column.
    double leftX = 0;
    double widthRight = 0;

protected:
    // Called at the very end of the layout; subclasses add their content there.
    virtual void initAfter() {}
    const std::shared_ptr<plat::Image>& imageMascot() const { return _imageMascot; }

private:
    void init();
    std::shared_ptr<plat::Image> pictureOfEvent() const;

    std::vector<std::string> _rgstmessage;
    Options _options;
    std::shared_ptr<plat::Image> _imageMascot;
    std::shared_ptr<plat::Image> _imageOverride;
};
