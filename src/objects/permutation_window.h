// The permutation window (the VertexID window in the large editions): a
// viewer listing a permutation, or an editor of the current one in a list
// where a double click interchanges two entries (or, in the large
// editions, gives a position a new VertexID).
#pragma once

#include "core/model/objects.h"
#include "objects/listing_window.h"

#include <string>

namespace vanzo {

class TForm5 : public ListingWindow {
public:
    explicit TForm5(Session& s);

    ListBox ListBox1{*this, "ListBox1"};
    MenuItem Redisplay1{*this, "Redisplay1", nullptr, "Redisplay"};

    // The listing of a permutation or VertexID object (the viewer face).
    void ViewPermutation(const clu1& permutation);
    // The editor of the current permutation (VertexID object).
    void ShowPermutationEditor();

    void ListBox1DblClick();
    void Redisplay1Click() override;

protected:
    const std::string* EditedTitle() const override;

private:
    std::string LabelledEntryLine(vint position, vint value) const;
    void InterchangeEntries(clu1& p, int index);
    void EditVertexId(clu1& p, int index);
    void Put(const clu1& p, vint position, vint value);
};

} // namespace vanzo
