// What the object windows share: the read-only listing Memo1 with the File
// menu "Append to Report" and "Save As", switching between the viewer face
// and the editor face, and the main window's look taken on activation.
#pragma once

#include "core/base/edition.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;

class ListingWindow : public Form {
public:
    // editorCaption goes before the edited object's title in the editor
    // face's caption.
    ListingWindow(Session& s, std::string name, std::string editorCaption);

    Memo Memo1{*this, "Memo1"};
    MenuItem File1{*this, "File1", nullptr, "File"};
    MenuItem Save1{*this, "Save1", &File1, "Append to Report"};
    MenuItem SaveAs1{*this, "SaveAs1", &File1, "Save As"};

    // File > Append to Report: the listing into the Report.
    void Save1Click();
    // File > Save As: the listing into a file chosen in a save dialog.
    void SaveAs1Click();
    // The editor of the current object shown afresh.
    virtual void Redisplay1Click() = 0;
    // The listing and the editor take the main window's look; a shown editor
    // follows the current object unless the window is being filled.
    void FormActivate();

    // The viewer face: caption, the listing emptied and shown with the File
    // menu, the editor hidden, the window shown.
    void BeginListing(const std::string& caption);
    // After the last line: with "Auto Report" on, the listing into the Report.
    void EndListing();

    Session& S() const { return *s_; }

    // The main window's control whose colours and font style the lists take
    // on activation (none: they keep their own).
    const Control* MainList = nullptr;

protected:
    // The editor face's control (it fills the window like the listing) and
    // the menu item shown with it; both start hidden.
    void SetEditor(Control& editor, MenuItem& menu);
    // The listing and the editor fill the client area.
    void FitControls();
    // With more than limit values: the message, the window closed, and true.
    bool TooLargeToEdit(vint n, vint limit);
    // The editor face: the caption for the object titled title, the listing
    // emptied and hidden with the File menu, the editor and its menu item
    // shown, the window shown.
    void BeginEditor(const std::string& title);
    // The editor face's caption for the object titled title.
    std::string EditorCaption(const std::string& title) const { return editorCaption_ + title; }
    // The title of the object the editor edits (nullptr: none).
    virtual const std::string* EditedTitle() const = 0;
    // On activation of the shown editor: shown afresh when the caption is
    // not that of the current object.
    virtual void RenewEditor();
    // The text File > Append to Report (no file name) and Save As write:
    // the listing, by SaveWindowText.
    virtual bool SaveListing(const std::string& fileName);
    // The editor control takes the main window's font (the monospaced one or
    // the plain one), its size, and the lists' colours and font style.
    void TakeMainLook(Control& c, bool monospaced) const;
    // The editor and viewer functions set this while they fill the window, so
    // the activation the showing brings does not refill it again.
    bool filling_ = false;

private:
    void HideEditor();
    Session* s_;
    std::string editorCaption_;
    Control* editor_ = nullptr;
    MenuItem* editorMenu_ = nullptr;
};

// The save dialog of the windows' Save As ("*.rep"); empty when cancelled.
std::string AskReportFileName(Session& s);

// Scopes filling_ of a window.
class FillingWindow {
public:
    explicit FillingWindow(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FillingWindow() { flag_ = was_; }
    FillingWindow(const FillingWindow&) = delete;
    FillingWindow& operator=(const FillingWindow&) = delete;

private:
    bool& flag_;
    bool was_;
};

} // namespace vanzo
