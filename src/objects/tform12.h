// The vector window: a viewer listing a vector, or an editor of the current
// vector in a grid whose value cells are written into the vector (and
// logged) as they are typed.
#pragma once

#include "core/objects.h"
#include "objects/listing_window.h"

#include <functional>
#include <string>

namespace vanzo {

class TForm12 : public ListingWindow {
public:
    explicit TForm12(Session& s);

    StringGrid StringGrid1{*this, "StringGrid1"};

    MenuItem Edit1{*this, "Edit1", nullptr, "Edit"};
    MenuItem CopyTabletoClipboardCtrlC1{*this, "CopyTabletoClipboardCtrlC1", &Edit1,
                                        "Copy Complete Table to Clipboard"};
    MenuItem CopyVectorValuestoClipboard1{*this, "CopyVectorValuestoClipboard1", &Edit1,
                                          "Copy Only Vector Values to Clipboard"};
    MenuItem Redisplay1{*this, "Redisplay1", &Edit1, "Redisplay"};

    // The listing of a vector (the viewer face).
    void ViewVector(const vec& vector);
    // The editor of the current vector; with labels a label column when the
    // current network has as many vertices.
    void ShowVectorEditor(bool withLabels);

    void StringGrid1GetEditText(int col, int row, std::string& value);
    void StringGrid1SetEditText(int col, int row, const std::string& value);
    void CopyTabletoClipboardCtrlC1Click();
    void CopyVectorValuestoClipboard1Click();
    void Redisplay1Click();
    void FormActivate();

    // The number of the network whose labels the grid shows.
    int Tag = 0;
    // The main window's delimiter setting for the clipboard (none: TAB).
    std::function<int()> AsciiDelimiter;
    // The main window's renaming of the current vector, which rebuilds a
    // scalar's title from its description.
    std::function<void(const std::string& description)> ChangeVectorLabel;

protected:
    void HideEditor() override;

private:
    void FitControls();
    void CopyToClipboard(bool valuesOnly);
    std::string ValueText(double x) const;
    int valueWidth_ = 11;
};

// The description part of a vector's title: between the first blank and the
// blank before the last "(".
std::string VectorTitleDescription(const std::string& title);

} // namespace vanzo
