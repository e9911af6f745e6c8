/*
 * Creates cairo surfaces and contexts, encodes PNG data and hands out font faces by file name.
 * Cairo signals failure through a status on the object it returns, so each creation is checked at
 * once and turned into an AssetGenError; drawing on a failed object would otherwise do nothing
 * without a word. Font faces come from one cache that all threads share.
 */
#include "tools/asset-gen/Cairo.h"

#include "tools/asset-gen/AssetGenError.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>
#include <map>
#include <mutex>

namespace assetgen {

Surface makeSurface(int width, int height) {
    // Owned before the status is read, so the throw below releases the surface as well.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw AssetGenError("cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                            " picture: " + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return surface;
}

Context makeContext(cairo_surface_t* surface) {
    // Cairo's context takes its own reference to the surface, so the caller's Surface may go
    // first.
    Context cr(cairo_create(surface));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        throw AssetGenError(std::string("cannot draw: ") + cairo_status_to_string(cairo_status(cr.get())));
    }
    return cr;
}

namespace {

// Receives the PNG in successive pieces; closure is the string that encodePng passes in. Appending
// by length matters because PNG data contains zero bytes.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Searched in this order, and the first folder that has the file wins.
constexpr std::array kFontFolders = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/liberation2/",
                                     "/usr/share/fonts/truetype/liberation/"};

// FreeType's library and faces outlive every cairo object that may still hold a face in its caches,
// so they stay for the process.
class FontFaces {
public:
    static FontFaces& inst() {
        static FontFaces* faces = new FontFaces();
        return *faces;
    }

    // Pictures are drawn on several threads; the faces are made one at a time.
    cairo_font_face_t* get(std::string_view fileName) {
        // Held through lookup and loading, so two threads asking for the same new file cannot both
        // open it, and FreeType opens one face at a time.
        const std::lock_guard lock(_mutex);
        const std::string key(fileName);
        if (const auto found = _mpfile_face.find(key); found != _mpfile_face.end()) {
            return found->second;
        }
        const std::string path = locate(key);
        FT_Face ftFace = nullptr;
        if (FT_New_Face(_library, path.c_str(), 0, &ftFace) != 0) {
            throw AssetGenError("cannot read font " + path);
        }
        cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
            FT_Done_Face(ftFace);
            throw AssetGenError("cannot use font " + path);
        }
        // The cache keeps the reference and callers only borrow the pointer. A failed load throws
        // before this line, so the next request tries again.
        _mpfile_face.emplace(key, face);
        return face;
    }

private:
    FontFaces() {
        if (FT_Init_FreeType(&_library) != 0) {
            throw AssetGenError("cannot start FreeType");
        }
    }

    static std::string locate(const std::string& fileName) {
        // A name containing a slash skips the search and ends in the error below; only bare file
        // names are accepted.
        if (fileName.find('/') == std::string::npos) {
            for (const char* folder : kFontFolders) {
                // The overload with an error code makes an absent or unreadable folder count as
                // "not here" instead of throwing.
                std::error_code ec;
                const std::string candidate = std::string(folder) + fileName;
                if (std::filesystem::is_regular_file(candidate, ec)) {
                    return candidate;
                }
            }
        }
        throw AssetGenError("font not installed: " + fileName +
                            " (looked in /usr/share/fonts/truetype/{dejavu,liberation2,liberation})");
    }

    std::mutex _mutex;
    FT_Library _library = nullptr;
    std::map<std::string, cairo_font_face_t*> _mpfile_face;
};

} // namespace

std::string encodePng(cairo_surface_t* surface) {
    // Pending drawing has to reach the pixels before they are encoded.
    cairo_surface_flush(surface);
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendToString, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw AssetGenError(std::string("cannot encode PNG: ") + cairo_status_to_string(status));
    }
    return bytes;
}

cairo_font_face_t* fontFace(std::string_view fileName) { return FontFaces::inst().get(fileName); }

void applyTextOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // The context copies the options, so they can be destroyed straight away. renderBitmapFont
    // sets the same three options on its scaled font.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace assetgen
