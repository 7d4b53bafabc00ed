#pragma once

// ornIm::imConvert: turns an image file (the plot's temporary Windows bitmap)
// into the format that the output file's extension names: bmp, png, jpg/jpeg
// and tif/tiff through Qt's image writers, pdf through QPdfWriter (one page
// the size of the image, one pixel a point), eps through our own writer.
//
// The output is written under a temporary name beside the output file and
// renamed over it only when complete, so a failure (folder missing or not
// writable, disk full) leaves no half-written file under the user's name and
// an older file of that name untouched.

#include <string>

namespace ornIm {

// Returns 1 on success. On failure returns 0 and puts a one-line reason into
// message (it is emptied first). bitsPerPixel is the colour depth of the
// output; only 24 (8-bit red, green and blue, no alpha) is supported.
int imConvert(const std::string& input, const std::string& output, int bitsPerPixel,
              std::string& message);

}  // namespace ornIm
