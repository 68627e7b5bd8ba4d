/*
 * Reads PNG files into Pictures through libpng's simplified API, and encodes Pictures as PNG bytes
 * through its row-by-row writer. readPng checks the header's size before allocating, then packs
 * the RGB bytes into colour values. encodePng first asks paletteLayout whether the picture fits a
 * palette. It then hands that layout, or a scratch row for RGB, to encodeRows, which appends the
 * encoded bytes to a string through appendToString. writePng puts that string in place of the
 * file.
 */
#include "pngfile.h"

#include "error.h"
#include "filelimits.h"
#include "filesystem.h"
#include "messages.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <unistd.h>
#include <unordered_map>

namespace zor {

namespace {

struct FileCloser
{
    // Deleter for the stream's unique_ptr, so the stream and its descriptor are closed on every
    // exit, the throws below included.
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

Picture readPng(const std::filesystem::path &path)
{
    const int descriptor = openPlainFile(path);
    const std::unique_ptr<std::FILE, FileCloser> file(fdopen(descriptor, "rb"));
    if (!file) {
        // errno is saved first because close may overwrite it. When fdopen fails the unique_ptr
        // owns nothing, so the descriptor has to be closed here by hand.
        const int error = errno;
        close(descriptor);
        throw Error(path.string(), 0, message(Msg::CannotOpenFile, systemErrorText(error)));
    }
    png_image image{};
    // The simplified API requires the version to be set before begin_read.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get()))
        throw Error(path.string(), 0, message(Msg::CannotReadPng, image.message));
    // The header's size is checked before any room is made for the pixels.
    if (!pictureSizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        throw Error(path.string(), 0, pictureSizeMessage(image.width, image.height));
    }
    image.format = PNG_FORMAT_RGB;
    // RGB takes three bytes a pixel; the row stride of 0 below asks libpng for the packed stride,
    // width * 3, which matches this buffer.
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    const png_color magenta{255, 0, 255};
    // The format has no alpha channel, so libpng lays any alpha in the file over the background
    // colour given here.
    if (!png_image_finish_read(&image, &magenta, rgb.data(), 0, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        throw Error(path.string(), 0, message(Msg::CannotReadPng, reason));
    }
    Picture picture(int(image.width), int(image.height));
    const png_byte *p = rgb.data();
    // p walks the buffer three bytes at a time; the bytes 255, 0, 255 become 0x00FF00FF through
    // makeColour.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, p += 3)
            picture.setPixel(x, y, makeColour(p[0], p[1], p[2]));
    }
    return picture;
}

namespace {

// libpng's write callback for each piece of encoded output; the io pointer is the std::string that
// encodeRows passed to png_set_write_fn.
void appendToString(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<char *>(data), length);
}

// A picture of at most 256 colours is written with a palette, as few bits a pixel as its colours
// need and no filter: phones read every PNG colour type, and such a file is a fraction of the
// RGB one. The transparent colour comes first, so that the tRNS chunk has a single entry.
struct PaletteLayout
{
    // At most 256 entries, in order of first appearance; a colour's index is its position here.
    std::vector<png_color> colours;
    std::vector<png_byte> indices; // one a pixel, row after row
    // Set only when the transparent colour occurs in the picture, which puts it at index 0.
    bool transparentFirst = false;
    // The fewest of 1, 2, 4 or 8 bits that can hold every index.
    int bitDepth = 8;
};

// Scans row by row and stops at the first match.
bool holdsColour(const Picture &picture, std::uint32_t colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t *row = picture.row(y);
        if (std::find(row, row + picture.width(), colour) != row + picture.width())
            return true;
    }
    return false;
}

// Builds the palette and the per-pixel indices in one pass. It gives up with nullopt at the first
// colour that would be the 257th. A transparent colour absent from the picture takes no slot.
std::optional<PaletteLayout> paletteLayout(const Picture &picture,
                                           std::optional<std::uint32_t> transparentColour)
{
    PaletteLayout layout;
    std::unordered_map<std::uint32_t, png_byte> indexOf;
    // The index of the colour, added to the palette if new; none once 256 are taken.
    const auto indexFor = [&](std::uint32_t colour) -> std::optional<png_byte> {
        if (const auto found = indexOf.find(colour); found != indexOf.end())
            return found->second;
        // Checked before the narrowing below, so every index stays within 0..255.
        if (layout.colours.size() == 256)
            return std::nullopt;
        const auto index = png_byte(layout.colours.size());
        indexOf.emplace(colour, index);
        layout.colours.push_back(
            {png_byte(redOf(colour)), png_byte(greenOf(colour)), png_byte(blueOf(colour))});
        return index;
    };
    if (transparentColour && holdsColour(picture, *transparentColour)) {
        indexFor(*transparentColour);
        layout.transparentFirst = true;
    }
    layout.indices.reserve(size_t(picture.width()) * size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t *row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            const std::optional<png_byte> index = indexFor(row[x]);
            if (!index)
                return std::nullopt;
            layout.indices.push_back(*index);
        }
    }
    const size_t count = layout.colours.size();
    // For example, 3 colours give depth 2, 16 give 4 and 17 give 8.
    layout.bitDepth = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
    return layout;
}

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool encodeRows(png_structp png, png_infop info, const Picture &picture, const PngOptions &options,
                const PaletteLayout *palette, png_byte *row, std::string *output)
{
    // A libpng error longjmps back here, setjmp then returns nonzero, and the encoding is reported
    // as failed.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, output, appendToString, nullptr);
    png_set_compression_level(png, options.compressionLevel);
    const auto width = png_uint_32(picture.width());
    const auto height = png_uint_32(picture.height());
    if (palette) {
        png_set_IHDR(png, info, width, height, palette->bitDepth, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette->colours.data(), int(palette->colours.size()));
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        if (palette->transparentFirst) {
            png_byte transparent = 0;
            // A single alpha entry of 0 makes palette index 0 fully transparent; indices without
            // an entry stay opaque.
            png_set_tRNS(png, info, &transparent, 1, nullptr);
        }
    } else {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (options.transparentColour) {
            png_color_16 key{};
            key.red = png_uint_16(redOf(*options.transparentColour));
            key.green = png_uint_16(greenOf(*options.transparentColour));
            key.blue = png_uint_16(blueOf(*options.transparentColour));
            // In RGB the tRNS chunk holds the key colour itself; pixels of exactly that colour
            // read as transparent.
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    if (palette) {
        // Has libpng pack the one-byte indices into bitDepth bits each, so the layout keeps one
        // byte a pixel.
        png_set_packing(png);
        for (png_uint_32 y = 0; y < height; ++y)
            png_write_row(png, palette->indices.data() + size_t(y) * width);
        png_write_end(png, nullptr);
        return true;
    }
    for (int y = 0; y < picture.height(); ++y) {
        // Refills the caller's buffer of width * 3 bytes for each row.
        png_byte *p = row;
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t colour = picture.pixel(x, y);
            *p++ = png_byte(redOf(colour));
            *p++ = png_byte(greenOf(colour));
            *p++ = png_byte(blueOf(colour));
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::string encodePng(const Picture &picture, const PngOptions &options)
{
    // A PNG needs a nonzero width and height, so an empty picture is refused before libpng is
    // used.
    if (picture.isEmpty())
        throw Error(message(Msg::CannotWriteEmptyPng));
    // nullopt means the picture has more than 256 colours and is written as RGB.
    const std::optional<PaletteLayout> palette = paletteLayout(picture, options.transparentColour);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is made only when the write struct was.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw Error(message(Msg::CannotWritePng));
    }
    std::string output;
    // Only the RGB path fills a row buffer; the palette path writes its index rows directly.
    std::vector<png_byte> row(palette ? 0 : size_t(picture.width()) * 3);
    const bool written =
        encodeRows(png, info, picture, options, palette ? &*palette : nullptr, row.data(), &output);
    // Freed whether or not encoding succeeded, before any failure is thrown.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw Error(message(Msg::CannotWritePng));
    return output;
}

void writePng(const std::filesystem::path &path, const Picture &picture, const PngOptions &options)
{
    // The whole file is encoded in memory before replaceFile touches the path, so an encoding
    // failure leaves the old file untouched.
    replaceFile(path, encodePng(picture, options));
}

} // namespace zor
