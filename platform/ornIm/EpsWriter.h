#pragma once

// Writes an image as Encapsulated PostScript (Level 2): one point per pixel,
// the bounding box the image's size, the samples run-length encoded and then
// ASCII85-encoded so that plots (mostly one background colour) stay small.

class QIODevice;
class QImage;

namespace ornIm {

// image must be in QImage::Format_RGB888. False when the device refuses a write.
bool writeEps(const QImage& image, QIODevice& device);

}  // namespace ornIm
