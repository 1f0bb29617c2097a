#include "objects/listing_window.h"

#include "core/command_frame.h"
#include "core/session.h"
#include "platform/dialogs.h"

namespace vanzo {

ListingWindow::ListingWindow(Session& s, std::string name) : Form(std::move(name)), s_(&s) {
    Memo1.ReadOnly = true;
    Memo1.WordWrap = false;
    Memo1.ScrollBars = ScrollBars::Both;
    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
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
    const std::string name = AskReportFileName(*s_);
    if (!name.empty())
        SaveListing(name);
}

void ListingWindow::BeginListing(const std::string& caption) {
    FillingWindow filling(filling_);
    Memo1.Lines.clear();
    Memo1.Visible = true;
    File1.Visible = true;
    HideEditor();
    Caption = caption;
    Show();
    Changed();
}

void ListingWindow::EndListing() {
    Changed();
    if (s_->AutoReport)
        SaveWindowText(*s_, *this, Memo1.Lines, "");
}

void ListingWindow::TakeMainLook(Control& c, bool monospaced) const {
    c.Font.name = monospaced ? s_->FontMonospacedName : s_->FontName;
    c.Font.size = s_->FontSize;
    if (MainList != nullptr) {
        c.Color = MainList->Color;
        c.Font.style = MainList->Font.style;
        c.Font.color = MainList->Font.color;
    }
}

} // namespace vanzo
