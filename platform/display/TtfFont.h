#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/display/Font.h"

struct _TTF_Font;

namespace plat {

// An outline font file (TrueType/OpenType) opened through SDL_ttf, one face per whole-pixel size.
// Needs SDL_ttf initialised for its whole life; FontRegistry sees to that.
class TtfFont final : public Font {
public:
    // Fails when the file cannot be opened as a font.
    static Result<std::unique_ptr<TtfFont>> open(const std::string& path);
    ~TtfFont() override;

    double lineHeight(double size) const override;
    double lineWidth(std::string_view utf8, double size) const override;
    SDL_Surface* renderLine(std::string_view utf8, double size, double resolution,
                            double& pixelsPerUnit) const override;
    const std::string& path() const { return path_; }

private:
    explicit TtfFont(std::string path) : path_(std::move(path)) {}
    _TTF_Font* face(double size) const;

    std::string path_;
    mutable std::map<int, _TTF_Font*> faces_;
};

}  // namespace plat
