// The partition window: a viewer listing a partition, or an editor of the
// current partition in a grid whose value cells are written into the
// partition (and logged) as they are typed.
#pragma once

#include "core/model/objects.h"
#include "objects/editor_grid.h"

#include <string>

namespace vanzo {

class TForm3 : public GridEditorWindow {
public:
    explicit TForm3(Session& s);

    MenuItem& CopytoClipboard1 = CopyTable;
    MenuItem& CopyPartitionClustersOnlytoClipboard1 = CopyValues;

    // The listing of a partition (the viewer face).
    void ViewPartition(const clu1& partition);
    // The editor of the current partition; with labels a label column when
    // the current network has as many vertices.
    void ShowPartitionEditor(bool withLabels);

    void StringGrid1GetEditText(int col, int row, std::string& value) override;
    void StringGrid1SetEditText(int col, int row, const std::string& value) override;
    void CopytoClipboard1Click() { CopyToClipboard(false); }
    void CopyPartitionClustersOnlytoClipboard1Click() { CopyToClipboard(true); }

protected:
    void ShowGridEditor(bool withLabels) override { ShowPartitionEditor(withLabels); }
    const std::string* EditedTitle() const override;

private:
    int valueWidth_ = 2;
};

} // namespace vanzo
