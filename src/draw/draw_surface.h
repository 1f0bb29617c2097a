// The off-screen picture of a redraw: a canvas that can also be saved as a
// bitmap or JPEG file or put on the clipboard. The program's surface is Qt's
// image; tests and runs without a display get a recording surface, which
// saves nothing.
#pragma once

#include "platform/canvas.h"
#include "platform/recording_canvas.h"

#include <memory>
#include <string>

namespace vanzo {

class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    virtual Canvas& Paint() = 0;
    virtual const Canvas& Paint() const = 0;
    // False when the file could not be written.
    virtual bool SaveBitmap(const std::string& path) const = 0;
    virtual bool SaveJpeg(const std::string& path, int quality, bool greyScale) const = 0;
    virtual bool CopyToClipboard() const = 0;
};

class RecordingSurface final : public DrawSurface {
public:
    RecordingSurface(int width, int height) : canvas_(width, height) {}
    Canvas& Paint() override { return canvas_; }
    const Canvas& Paint() const override { return canvas_; }
    const RecordingCanvas& Recording() const { return canvas_; }
    bool SaveBitmap(const std::string&) const override { return false; }
    bool SaveJpeg(const std::string&, int, bool) const override { return false; }
    bool CopyToClipboard() const override { return false; }

private:
    RecordingCanvas canvas_;
};

} // namespace vanzo
