// The cluster window: a viewer listing a cluster (or a hierarchy node's
// vertices), or an editor of the current cluster in a list where a double
// click on a member removes it and one on the last line adds a vertex.
#pragma once

#include "core/model/objects.h"
#include "objects/listing_window.h"

#include <string>

namespace vanzo {

class TForm6 : public ListingWindow {
public:
    explicit TForm6(Session& s);

    ListBox ListBox1{*this, "ListBox1"};
    MenuItem Redisplay1{*this, "Redisplay1", nullptr, "Redisplay"};

    // The listing of the members of a ring under a title (the viewer face).
    void ViewCluster(kazstack ring, const std::string& title);
    void ViewClusterObject(const skupina& cluster);
    // The editor of the current cluster.
    void ShowClusterEditor();

    void ListBox1DblClick();
    void Redisplay1Click() override;

    // The main window's cluster selector, whose item follows the title.
    ComboBox* ClusterSelector = nullptr;

protected:
    const std::string* EditedTitle() const override;

private:
    std::string MemberLine(vint index, vint member) const;
    void AddMember(skupina& c, int index);
    void DeleteMember(skupina& c, int index);
    void RenewTitle(skupina& c, const std::string& old);
};

} // namespace vanzo
