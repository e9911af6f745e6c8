/*
 * Reads and writes files and inspects pictures for the asset tests. Read problems are recorded as
 * test failures without ending the test, so callers get an empty string or an error surface and
 * carry on. Pictures come from a PNG on disk or from one encoded in memory, and the pixel helpers
 * then read the loaded surface directly.
 */
#pragma once

#include "support/TempDir.h"
#include "tools/asset-gen/Cairo.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace assetgen::testing {

using testsupport::TempDir;


// Asks for the size first and reads that many bytes in binary mode, so the contents arrive
// unaltered.
inline std::string readFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::string bytes(size, '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

// Creates the parent folders first, since ofstream does not, and replaces the contents of an
// existing file.
inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every regular file below root, as paths relative to it, sorted.
inline std::set<std::string> listFiles(const std::filesystem::path& root) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.insert(std::filesystem::relative(entry.path(), root).string());
        }
    }
    return files;
}

// Cairo reports a failed load through the surface's status and not through a null pointer, so the
// status has to be asked.
inline Surface loadPng(const std::filesystem::path& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << "not a readable PNG: " << path;
    }
    return surface;
}

// A picture as the game would see it after loading its PNG.
inline Surface roundTripPng(cairo_surface_t* surface) {
    const std::string bytes = encodePng(surface);
    // Remembers how far cairo has read, because the callback is called repeatedly for successive
    // pieces. It can live on the stack, as all calls happen before the load returns.
    struct Reader {
        const std::string* bytes;
        std::size_t offset = 0;
    } reader{&bytes};
    Surface loaded(cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            // A request reaching past the end is refused whole, so cut-off data becomes a read
            // error and never a partial copy.
            if (r->offset + length > r->bytes->size()) {
                return CAIRO_STATUS_READ_ERROR;
            }
            std::copy_n(r->bytes->data() + r->offset, length, data);
            r->offset += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader));
    return loaded;
}

inline int widthOf(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
inline int heightOf(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// Returns the pixel as one native-endian word; x and y must lie inside the picture.
inline std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
    // Rows are stepped by the stride, since cairo may pad them beyond four bytes per pixel. The
    // cast makes the multiplication wider than int on 64-bit systems.
    const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    std::uint32_t value;
    std::memcpy(&value, row + 4 * x, 4);
    return value;
}

// Cairo's ARGB32 format keeps alpha in the top eight bits, so 0x80000000 gives 128.
inline int alphaAt(cairo_surface_t* s, int x, int y) { return static_cast<int>(pixelAt(s, x, y) >> 24); }

} // namespace assetgen::testing
