#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class WorkerType;
namespace plat {
class CheckBox;
class Image;
class TextField;
class ToggleGroup;
}  // namespace plat

// One worker type's tile: the worker's picture, name and level, and its work, population and coin
// per second now beside those of the next level. In a group it is a radio named by the type, and
// the chosen tile emphasises the next level; alone and always on, it shows the level a reward
// reaches. Its figures follow the type only when its owner calls drawBase.
class SpriteSelectorWork : public plat::Sprite {
public:
    SpriteSelectorWork(WorkerType& workertypeIn, std::shared_ptr<plat::ToggleGroup> togglegroupIn, double width,
                       bool fAlwaysOn = false);
    ~SpriteSelectorWork() override;

    WorkerType& workertype;
    const std::shared_ptr<plat::ToggleGroup> togglegroup;

    // Throws the content away and builds it again from the type's current figures.
    void drawBase();
    bool fEmphasisNext() const;
    const std::shared_ptr<plat::CheckBox>& radio() const { return _radio; }
    const std::shared_ptr<plat::Image>& imageWorker() const { return _imageWorker; }
    // The picture of the set the tile shows, or -1 before it has arrived.
    int iPictureShown() const { return _iPictureShown; }
    bool fPictureGrey() const { return _fPictureGrey; }
    const std::shared_ptr<plat::TextField>& textfieldLevel() const { return _textfieldLevel; }
    const std::shared_ptr<plat::Sprite>& columnCurrent() const { return _columnCurrent; }
    const std::shared_ptr<plat::Sprite>& columnNext() const { return _columnNext; }
    std::string typeName() const override { return "SpriteSelectorWork"; }

private:
    void drawPicture();
    void refreshLook();
    std::shared_ptr<plat::Sprite> makeColumn(const std::string& stHeading, double work, double pop, double coin,
                                             bool fEmphasised) const;

    double _width;
    double _dyTile;
    bool _fAlwaysOn;
    std::shared_ptr<plat::CheckBox> _radio;
    std::shared_ptr<plat::Sprite> _content;
    std::shared_ptr<plat::Image> _imageWorker;
    int _iPictureShown = -1;
    bool _fPictureGrey = false;
    std::shared_ptr<plat::TextField> _textfieldLevel;
    std::shared_ptr<plat::Sprite> _columnCurrent;
    std::shared_ptr<plat::Sprite> _columnNext;
    // Ends with the tile, and tells a late picture which drawing asked for it.
    std::shared_ptr<int> _drawing = std::make_shared<int>(0);
    plat::ScopedListener _listenGroup;
};
