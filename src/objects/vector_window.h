// The vector window: a viewer listing a vector, or an editor of the current
// vector in a grid whose value cells are written into the vector (and
// logged) as they are typed.
#pragma once

#include "core/model/objects.h"
#include "objects/editor_grid.h"

#include <functional>
#include <string>

namespace vanzo {

class TForm12 : public GridEditorWindow {
public:
    explicit TForm12(Session& s);

    MenuItem& CopyTabletoClipboardCtrlC1 = CopyTable;
    MenuItem& CopyVectorValuestoClipboard1 = CopyValues;

    // The listing of a vector (the viewer face).
    void ViewVector(const vec& vector);
    // The editor of the current vector; with labels a label column when the
    // current network has as many vertices.
    void ShowVectorEditor(bool withLabels);

    void StringGrid1GetEditText(int col, int row, std::string& value) override;
    void StringGrid1SetEditText(int col, int row, const std::string& value) override;
    void CopyTabletoClipboardCtrlC1Click() { CopyToClipboard(false); }
    void CopyVectorValuestoClipboard1Click() { CopyToClipboard(true); }

    // The main window's renaming of the current vector, which rebuilds a
    // scalar's title from its description.
    std::function<void(const std::string& description)> ChangeVectorLabel;

protected:
    void ShowGridEditor(bool withLabels) override { ShowVectorEditor(withLabels); }
    const std::string* EditedTitle() const override;
    // A value cell is copied as its number in the copy format.
    std::string CopiedValue(const std::string& cell) const override;

private:
    std::string ValueText(double x) const;
    int valueWidth_ = 11;
};

// The description part of a vector's title: between the first blank and the
// blank before the last "(".
std::string VectorTitleDescription(const std::string& title);

} // namespace vanzo
