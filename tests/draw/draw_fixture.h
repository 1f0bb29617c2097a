// A fresh run with a Draw window of 200 x 200 client pixels whose pictures
// are recorded.
#pragma once

#include "draw/draw_window.h"
#include "support/session_fixture.h"

#include <fstream>

namespace vanzo {

// A recording surface that reports its saves as done and counts them.
class SavingSurface final : public DrawSurface {
public:
    // The list belongs to the caller and is held by reference, so its notes remain when a surface
    // is destroyed.
    SavingSurface(int w, int h, std::vector<std::string>& saves) : canvas_(w, h), saves_(saves) {}
    Canvas& Paint() override { return canvas_; }
    const Canvas& Paint() const override { return canvas_; }
    bool SaveBitmap(const std::string& path) const override { return Note("bmp " + path); }
    // Quality and the grey flag go into the note: a.jpg at 80 in grey gives "jpg a.jpg 80 grey".
    bool SaveJpeg(const std::string& path, int q, bool grey) const override {
        return Note("jpg " + path + " " + std::to_string(q) + (grey ? " grey" : ""));
    }
    bool CopyToClipboard() const override { return Note("clipboard"); }
    const RecordingCanvas& Recording() const { return canvas_; }

private:
    // Const because the save overrides are; the push still works, as the constness of the surface
    // does not reach the list behind the reference.
    bool Note(const std::string& what) const {
        saves_.push_back(what);
        return true;
    }
    RecordingCanvas canvas_;
    std::vector<std::string>& saves_;
};

class DrawTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // With 200 pixels for the unit layout, a coordinate of 0.5 falls on pixel 100.
        form.SetClientWidth(200);
        form.SetClientHeight(200);
        form.MakeSurface = [this](int w, int h) {
            return std::make_unique<SavingSurface>(w, h, saves);
        };
    }
    // A network of n vertices at the given places (z 0.5).
    net1& Placed(const std::vector<std::pair<double, double>>& xy) {
        net1& net = Network(static_cast<vint>(xy.size()));
        for (std::size_t i = 0; i < xy.size(); ++i) {
            // Vertex numbers start at 1, so pair 0 goes to vd[1].
            datav& d = *net.vd[i + 1];
            d.x = xy[i].first;
            d.y = xy[i].second;
        }
        return net;
    }
    void Describe(net1& net, vint v, const std::string& text) {
        net.vd[static_cast<std::size_t>(v)]->opis = std::make_shared<std::string>(text);
    }
    // The cast is unchecked: it holds only for a picture made by the MakeSurface set in SetUp, and
    // one must already exist.
    const RecordingCanvas& Picture() const {
        return static_cast<const SavingSurface&>(*form.Picture).Recording();
    }
    std::vector<std::string> Drawn() {
        form.RedrawNetwork(form.Options.MarkVerticesUsing, false);
        return Picture().Log();
    }
    // Matches at the start of a line only, since rfind from position 0 looks no further on; an
    // empty prefix counts every line.
    static int Count(const std::vector<std::string>& log, const std::string& prefix) {
        int n = 0;
        for (const auto& l : log)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
    TForm8 form{s};
    std::vector<std::string> saves;
};

// The stored recording of a picture (tests/data/draw/<name>.txt), one call
// a line; VANZO_WRITE_EXPECTED=1 writes it instead.
inline std::vector<std::string> ExpectedRecording(const std::string& name,
                                                  const std::vector<std::string>& actual) {
    const std::string path = std::string(VANZO_TEST_DATA) + "/draw/" + name + ".txt";
    if (const char* w = std::getenv("VANZO_WRITE_EXPECTED");
        w != nullptr && std::string(w) == "1") {
        // Opening truncates the old file, and leaving the block closes the stream, so the read
        // below sees all that was written.
        std::ofstream out(path);
        for (const auto& l : actual)
            out << l << "\n";
    }
    std::vector<std::string> lines;
    // A file that cannot be opened yields an empty list, not an error.
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

} // namespace vanzo
