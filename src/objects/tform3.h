// The partition window: a viewer listing a partition, or an editor of the
// current partition in a grid whose value cells are written into the
// partition (and logged) as they are typed.
#pragma once

#include "core/objects.h"
#include "objects/listing_window.h"

#include <functional>
#include <string>

namespace vanzo {

class TForm3 : public ListingWindow {
public:
    explicit TForm3(Session& s);

    StringGrid StringGrid1{*this, "StringGrid1"};

    MenuItem Edit1{*this, "Edit1", nullptr, "Edit"};
    MenuItem CopytoClipboard1{*this, "CopytoClipboard1", &Edit1,
                              "Copy Complete Table to Clipboard"};
    MenuItem CopyPartitionClustersOnlytoClipboard1{*this, "CopyPartitionClustersOnlytoClipboard1",
                                                   &Edit1,
                                                   "Copy Only Partition Clusters to Clipboard"};
    MenuItem Redisplay1{*this, "Redisplay1", &Edit1, "Redisplay"};

    // The listing of a partition (the viewer face).
    void ViewPartition(const clu1& partition);
    // The editor of the current partition; with labels a label column when
    // the current network has as many vertices.
    void ShowPartitionEditor(bool withLabels);

    void StringGrid1GetEditText(int col, int row, std::string& value);
    void StringGrid1SetEditText(int col, int row, const std::string& value);
    void CopytoClipboard1Click();
    void CopyPartitionClustersOnlytoClipboard1Click();
    void Redisplay1Click();
    void FormActivate();

    // The number of the network whose labels the grid shows.
    int Tag = 0;
    // The main window's delimiter setting for the clipboard (none: TAB).
    std::function<int()> AsciiDelimiter;

protected:
    void HideEditor() override;

private:
    void FitControls();
    void CopyToClipboard(bool valuesOnly);
    int valueWidth_ = 2;
};

} // namespace vanzo
