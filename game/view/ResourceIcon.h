#pragma once
#include <functional>
#include <memory>

class Kresource;

namespace plat {
class Image;
class Sprite;
}

// Where the widgets get a resource's icon at the large scale: now when it is loaded, else once it
// has loaded (null when it cannot be had). Tests replace the source.
class ResourceIcon {
public:
    using Callback = std::function<void(std::shared_ptr<plat::Image>)>;
    using Source = std::function<void(const Kresource&, bool fOn, Callback)>;
    static inline Source source;

    // fOn: the icon on its round background.
    static void get(const Kresource& kresource, bool fOn, Callback callback);
    // The icon in a square room of side dx (PictureBox), kept while it loads.
    static std::shared_ptr<plat::Sprite> box(const Kresource& kresource, double dx);
};
