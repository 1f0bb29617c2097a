#include "qt/form_window.h"

#include "platform/ui/controls.h"
#include "qt/control_binding.h"
#include "qt/menu_strip.h"
#include "qt/qt_renderer.h"
#include "qt/qt_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace vanzo {

FormWindow::FormWindow(Form& form, QtRenderer& renderer)
    : form_(form), renderer_(renderer), client_(new QWidget(this)), strip_(new MenuStrip(this)) {
    setObjectName(ToQt(form.Name()));
    setCentralWidget(client_);
    setMenuWidget(strip_);
    BuildControls();
    for (MenuItem* top : form_.MainMenu()) {
        BuildMenu(*top, nullptr);
    }
}

FormWindow::~FormWindow() {
    // The widgets go with the window; the bindings must not outlive them.
    bindings_.clear();
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    auto it = bindingOf_.find(&control);
    return it == bindingOf_.end() ? nullptr : it->second->Widget();
}

QAction* FormWindow::ActionOf(const MenuItem& item) const {
    auto it = actionOf_.find(&item);
    return it == actionOf_.end() ? nullptr : it->second;
}

void FormWindow::BuildControls() {
    // Declaration order puts every container before the controls inside it.
    for (Control* c : form_.Controls()) {
        QWidget* parent = client_;
        if (c->Parent() != nullptr) {
            if (QWidget* p = WidgetOf(*c->Parent())) {
                parent = p;
            }
        }
        auto binding = MakeBinding(*c, parent, *this);
        bindingOf_[c] = binding.get();
        bindings_.push_back(std::move(binding));
    }
}

void FormWindow::BuildMenu(MenuItem& item, QWidget* into) {
    auto* action = new QAction(ToQt(item.Caption), this);
    action->setObjectName(ToQt(item.Name()));
    action->setSeparator(item.IsSeparator());
    QMenu* menu = nullptr;
    if (!item.Children().empty()) {
        menu = new QMenu(this);
        action->setMenu(menu);
        for (MenuItem* child : item.Children()) {
            BuildMenu(*child, menu);
        }
    }
    connect(action, &QAction::triggered, this, [this, &item] {
        if (item.OnClick) {
            item.OnClick();
        }
        AfterEvent();
    });
    if (into != nullptr) {
        into->addAction(action);
    } else {
        strip_->AddItem(action);
    }
    // Shortcuts work whichever menu holds the item.
    addAction(action);
    menus_.push_back({&item, action, menu});
    actionOf_[&item] = action;
}

void FormWindow::SyncFromModel() {
    if (syncing_) {
        return;
    }
    syncing_ = true;
    for (auto& b : bindings_) {
        b->Pull();
    }
    SyncMenus();
    SyncWindow();
    syncing_ = false;
}

void FormWindow::SyncMenus() {
    for (const MenuBinding& m : menus_) {
        const MenuItem& item = *m.item;
        QAction* a = m.action;
        QSignalBlocker block(a);
        QString caption = ToQt(item.Caption);
        if (a->text() != caption) {
            a->setText(caption);
        }
        if (a->isSeparator() != item.IsSeparator()) {
            a->setSeparator(item.IsSeparator());
        }
        // Only a checked item shows a mark, as in a classic menu.
        if (a->isCheckable() != item.Checked) {
            a->setCheckable(item.Checked);
        }
        if (a->isChecked() != item.Checked) {
            a->setChecked(item.Checked);
        }
        if (a->isVisible() != item.Visible) {
            a->setVisible(item.Visible);
        }
        if (a->isEnabled() != item.Enabled) {
            a->setEnabled(item.Enabled);
        }
        QKeySequence key =
            QKeySequence::fromString(ToQt(item.ShortCut), QKeySequence::PortableText);
        if (a->shortcut() != key) {
            a->setShortcut(key);
        }
    }
    // The actions' own change signals were blocked above.
    strip_->Relayout();
    strip_->setVisible(strip_->HasVisibleItems());
}

void FormWindow::SyncWindow() {
    if (windowTitle() != ToQt(form_.Caption)) {
        setWindowTitle(ToQt(form_.Caption));
    }
    setEnabled(form_.Enabled);
    QPalette pal = client_->palette();
    if (form_.Color != ColorDefault) {
        pal.setColor(QPalette::Window, ToQColor(form_.Color));
        client_->setAutoFillBackground(true);
        client_->setPalette(pal);
    }
    QFont font = this->font();
    if (!form_.Font.name.empty()) {
        font.setFamily(ToQt(form_.Font.name));
    }
    if (form_.Font.size > 0) {
        font.setPointSize(form_.Font.size);
    }
    if (this->font() != font) {
        setFont(font);
    }
    int cw = form_.ClientWidth(), ch = form_.ClientHeight();
    if (cw != clientWidth_ || ch != clientHeight_) {
        clientWidth_ = cw;
        clientHeight_ = ch;
        strip_->setVisible(strip_->HasVisibleItems());
        int bar = strip_->HasVisibleItems() ? strip_->heightForWidth(cw) : 0;
        resize(cw, ch + bar);
    }
    if (form_.Left != left_ || form_.Top != top_) {
        left_ = form_.Left;
        top_ = form_.Top;
        move(left_, top_);
    }
    if (form_.Visible && !isVisible()) {
        show();
        shownOnce_ = true;
    } else if (!form_.Visible && isVisible()) {
        hide();
    }
    if (!form_.Visible && shownOnce_ && renderer_.IsMainForm(form_)) {
        QCoreApplication::quit();
    }
}

void FormWindow::AfterEvent() {
    renderer_.SyncAll();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: Close asks OnCloseQuery and hides the form.
    event->ignore();
    form_.Close();
    AfterEvent();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (syncing_ || !isVisible()) {
        return;
    }
    int cw = client_->width(), ch = client_->height();
    if (cw == form_.ClientWidth() && ch == form_.ClientHeight()) {
        return;
    }
    clientWidth_ = cw;
    clientHeight_ = ch;
    form_.Resized(cw, ch);
    AfterEvent();
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !syncing_ &&
        form_.OnActivate) {
        form_.OnActivate();
        AfterEvent();
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (syncing_ || !isVisible()) {
        return;
    }
    left_ = form_.Left = x();
    top_ = form_.Top = y();
}

} // namespace vanzo
