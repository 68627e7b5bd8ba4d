#pragma once

#include "picture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zor {

// Reads any 8- or 16-bit PNG (RGB, RGBA, palette, grey). Pixels with alpha are laid over
// magenta, the usual key colour for transparency, so that a transparent background stays one
// colour. A picture larger than the limits of filelimits.h is refused before its pixels are
// read.
Picture readPng(const std::filesystem::path &path);

struct PngOptions
{
    std::optional<std::uint32_t> transparentColour; // written as a tRNS chunk
    int compressionLevel = 6;                       // zlib level 0..9
};

// Encodes a PNG without ancillary chunks besides tRNS: a palette one when the picture has at
// most 256 colours, RGB otherwise.
std::string encodePng(const Picture &picture, const PngOptions &options = {});
// Writes such a PNG; the file is replaced atomically.
void writePng(const std::filesystem::path &path, const Picture &picture,
              const PngOptions &options = {});

} // namespace zor
