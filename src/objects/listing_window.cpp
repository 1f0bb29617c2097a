/*
 * Runs a window with two faces that fill the same client area: a read-only text listing and an
 * optional editor control. A listing is made by BeginListing, then lines put into Memo1.Lines,
 * then EndListing, which can also send the text to the Report. BeginEditor switches to the other
 * face and empties the listing. Activation retakes fonts and colours and, unless filling_ is set,
 * lets a visible editor catch up with the current object.
 */
#include "objects/listing_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/text/number_text.h"
#include "objects/object_file_common.h"
#include "platform/dialogs.h"

namespace vanzo {

ListingWindow::ListingWindow(Session& s, std::string name, std::string editorCaption)
    : Form(std::move(name)), s_(&s), editorCaption_(std::move(editorCaption)) {
    Memo1.ReadOnly = true;
    Memo1.WordWrap = false;
    Memo1.ScrollBars = ScrollBars::Both;
    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FitControls(); };
}

bool ListingWindow::SaveListing(const std::string& fileName) {
    return SaveWindowText(*s_, *this, Memo1.Lines, fileName);
}

void ListingWindow::Save1Click() {
    SaveListing("");
}

std::string AskReportFileName(Session& s) {
    FileDialogRequest request;
    request.fileName = "*.rep";
    request.defaultExtension = "rep";
    request.filter = "Report files (*.rep)|*.rep|All files (*.*)|*.*";
    request.oldStyle = s.OldStyleDialogs;
    std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(request);
    return chosen ? chosen->path : std::string();
}

void ListingWindow::SaveAs1Click() {
    // An empty name means the dialog was cancelled. It must not reach SaveListing, where an empty
    // name stands for appending to the Report.
    const std::string name = AskReportFileName(*s_);
    if (!name.empty())
        SaveListing(name);
}

// Only the addresses are kept, so both controls must stay alive as long as the window uses them.
// Without this call the editor pointers stay null and the window has just its listing.
void ListingWindow::SetEditor(Control& editor, MenuItem& menu) {
    editor_ = &editor;
    editorMenu_ = &menu;
    HideEditor();
    FitControls();
}

void ListingWindow::FitControls() {
    Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
    if (editor_ != nullptr)
        editor_->SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void ListingWindow::HideEditor() {
    if (editorMenu_ != nullptr)
        editorMenu_->Visible = false;
    if (editor_ != nullptr)
        editor_->Visible = false;
}

// The limit itself is still accepted: with limit 500, n = 500 returns false and 501 closes the
// window. A caller must stop on true.
bool ListingWindow::TooLargeToEdit(vint n, vint limit) {
    if (n <= limit)
        return false;
    ShowCentredMessage(*s_, "Does not work (too slow) for dimensions larger than " +
                                IntToString(limit) + ".");
    Close();
    return true;
}

void ListingWindow::BeginListing(const std::string& caption) {
    // The guard puts back the earlier value on return, so a caller that set filling_ for a longer
    // fill stays covered.
    FillingWindow filling(filling_);
    Memo1.Lines.clear();
    Memo1.Visible = true;
    File1.Visible = true;
    HideEditor();
    Caption = caption;
    Show();
    Changed();
}

void ListingWindow::BeginEditor(const std::string& title) {
    Caption = EditorCaption(title);
    File1.Visible = false;
    Memo1.Lines.clear();
    Memo1.Visible = false;
    if (editorMenu_ != nullptr)
        editorMenu_->Visible = true;
    if (editor_ != nullptr)
        editor_->Visible = true;
    Show();
}

void ListingWindow::EndListing() {
    Changed();
    // This calls SaveWindowText directly, so an override of SaveListing has no effect on the
    // automatic report.
    if (s_->Options.AutoReport)
        SaveWindowText(*s_, *this, Memo1.Lines, "");
}

void ListingWindow::RenewEditor() {
    const std::string* title = EditedTitle();
    // The caption doubles as the record of what the editor shows; a rebuild happens only when the
    // current title would give a different one.
    if (title != nullptr && Caption != EditorCaption(*title))
        Redisplay1Click();
}

void ListingWindow::FormActivate() {
    TakeMainLook(Memo1, true);
    if (editor_ != nullptr) {
        TakeMainLook(*editor_, true);
        if (!filling_ && editor_->Visible)
            RenewEditor();
    }
    Changed();
}

void ListingWindow::TakeMainLook(Control& c, bool monospaced) const {
    c.Font.name = monospaced ? s_->FontMonospacedName : s_->FontName;
    c.Font.size = s_->FontSize;
    // Without MainList the name and size still come from the session, while colours and style stay
    // untouched.
    if (MainList != nullptr) {
        c.Color = MainList->Color;
        c.Font.style = MainList->Font.style;
        c.Font.color = MainList->Font.color;
    }
}

} // namespace vanzo
