/*
 * Shows an Image's pixels in a QLabel. Each pull sets the scaling, then rebuilds the pixmap only
 * when the picture's size or revision differs from what was last taken.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <tuple>

namespace vanzo {

namespace {

class ImageBinding : public ControlBinding {
public:
    ImageBinding(Image& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QLabel(parent), w), model_(c),
          label_(static_cast<QLabel*>(widget_)) {}

protected:
    void PullKind() override {
        label_->setScaledContents(model_.Stretch);
        auto shown =
            std::make_tuple(model_.PictureWidth, model_.PictureHeight, model_.PictureRevision);
        if (shown == shown_) {
            return;
        }
        // Recorded before the size check, so a picture that cannot be shown clears the label once,
        // not at every pull. New pixels of the same size appear only with a new revision.
        shown_ = shown;
        int w = model_.PictureWidth, h = model_.PictureHeight;
        if (w <= 0 || h <= 0 || model_.Pixels.size() < std::size_t(w) * std::size_t(h)) {
            label_->clear();
            return;
        }
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Pixels lie row by row from the top: in a picture 4 wide, x = 1 and y = 2 reads
                // element 9.
                Color c = model_.Pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
            }
        }
        label_->setPixmap(QPixmap::fromImage(image));
    }

private:
    Image& model_;
    QLabel* label_;
    std::tuple<int, int, std::uint64_t> shown_{-1, -1, 0};
};

} // namespace

std::unique_ptr<ControlBinding> MakeImageBinding(Image& control, QWidget* parent,
                                                 FormWindow& window) {
    return std::make_unique<ImageBinding>(control, parent, window);
}

} // namespace vanzo
