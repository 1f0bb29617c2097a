// The network window: a text pane in which a network is viewed as text, and
// the line editor, a list of the lines of one vertex of the current network
// in which lines are added, deleted, changed and subdivided. Every change
// writes one E line to the log.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>
#include <optional>
#include <string>

namespace vanzo {

struct Session;

// What the window takes over from the main window on activation.
struct EditorLook {
    Color memoColor = ColorDefault; // the network selector's background
    Color listColor = ColorDefault; // the main window's list box background
    Color fontColor = ColorBlack;   // the network selector's font colour
    FontStyle listFontStyle;        // the main window's list box font style
};

class TForm2 : public Form {
public:
    explicit TForm2(Session& s);

    Memo Memo1{*this, "Memo1"};
    // The lines of the vertex in Tag, then "      Newline".
    ListBox Lineslist{*this, "Lineslist"};

    MenuItem File1{*this, "File1", nullptr, "File"};
    MenuItem Save1{*this, "Save1", &File1, "Append to Report"};
    MenuItem SaveAs1{*this, "SaveAs1", &File1, "Save As"};

    // Fills and shows the list of vertex v of the current network. select >= 0
    // is the item to select; -w selects the first line whose other end is w.
    void ShowVertexLinesEditor(vint v, vint select);

    // On "      Newline" adds a line, on a line deletes it.
    void LineslistDblClick();
    // Right button: changes the line's value and relation number; middle
    // button: subdivides the line with a new vertex (standard edition).
    void LineslistMouseUp(MouseButton button);
    // Append to Report / Save As: the list or the text pane, whichever is shown.
    void Save1Click();
    void SaveAs1Click();
    // Takes the main window's fonts and colours; closes the line editor when
    // the current network is no longer the one it lists.
    void FormActivate();

    // The vertex whose lines are listed (Lineslist.Tag holds it too, where it fits).
    vint EditedVertex = 0;
    // The horizontal scroll range of the window, grown to the longest item.
    int HorzScrollRange = 0;

    // Set by the main window.
    std::function<EditorLook()> MainWindowLook;
    // Adds the title of a new network to the network selector and shows it.
    std::function<void(const std::string&)> AddNetworkTitle;
    // Redraws the Draw window (after a subdivision asked from it).
    std::function<void()> RedrawDrawWindow;

private:
    void FitControls();
    void AddLineAtVertex(vint v);
    void DeleteListedLine(vint v, const std::string& item);
    void ChangeListedLine(vint v, const std::string& item);
    void SubdivideListedLine(vint v, const std::string& item);
    // The current network when the list still belongs to it, else nullptr.
    net1* EditedNetwork(vint v) const;
    // The chosen item while the list shows the edited vertex's lines.
    std::optional<std::string> ChosenItem() const;
    void Refresh(vint v);

    Session& s_;
};

// Asks the vertex whose lines are edited ("Edit lines incident to vertex")
// and opens the editor on it. False on Cancel or without a current network.
bool EditNetworkCommand(Session& s, TForm2& editor);

} // namespace vanzo
