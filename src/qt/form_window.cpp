#include "qt/form_window.h"

#include "platform/ui/controls.h"
#include "qt/control_binding.h"
#include "qt/menu_captions.h"
#include "qt/qt_renderer.h"
#include "qt/qt_text.h"

#include <QAction>
#include <QActionEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace vanzo {

namespace {

// Holds back the menu bar's notices of changed actions while the menus are
// synced. The bar lays itself out on each notice and moves the actions that
// do not fit into its extension menu; that adds the extension menu to the
// changed action's list of widgets while the action is still walking that
// list to deliver the notice, so the walk would go on in freed memory.
class ActionNoticeHold : public QObject {
public:
    bool holding = false;
    bool held = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (holding && event->type() == QEvent::ActionChanged) {
            held = true;
            return true;
        }
        return false;
    }
};

} // namespace

FormWindow::FormWindow(Form& form, QtRenderer& renderer)
    : form_(form), renderer_(renderer), client_(new QWidget(this)), bar_(new QMenuBar(this)),
      designLeft_(form.Left), designTop_(form.Top) {
    setObjectName(ToQt(form.Name()));
    setCentralWidget(client_);
    // A native menu bar would take the menus out of the window.
    bar_->setNativeMenuBar(false);
    setMenuBar(bar_);
    barHold_ = new ActionNoticeHold();
    barHold_->setParent(this);
    bar_->installEventFilter(barHold_);
    // F10 opens the first menu, as on the desktop.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* a : bar_->actions()) {
            if (a->isVisible() && a->isEnabled() && a->menu() != nullptr) {
                bar_->setActiveAction(a);
                return;
            }
        }
    });
    BuildControls();
    for (MenuItem* top : form_.MainMenu()) {
        BuildMenu(*top, nullptr);
    }
}

FormWindow::~FormWindow() {
    // The widgets go with the window; the bindings must not outlive them.
    bindings_.clear();
}

void FormWindow::ForgetForm() {
    bindings_.clear();
    bindingOf_.clear();
    for (const MenuBinding& m : menus_)
        QObject::disconnect(m.action, &QAction::triggered, nullptr, nullptr);
    menus_.clear();
    actionOf_.clear();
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
    auto* action = new QAction(item.IsSeparator() ? QString() : ToQt(item.Caption), this);
    action->setObjectName(ToQt(item.Name()));
    action->setSeparator(item.IsSeparator());
    QMenu* menu = nullptr;
    if (!item.Children().empty()) {
        menu = new QMenu(this);
        action->setMenu(menu);
        if (into == nullptr) {
            menu->installEventFilter(this); // see PlaceOverflowMenu
            topMenus_.push_back(menu);
        }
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
        bar_->addAction(action);
    }
    // Shortcuts work whichever menu holds the item.
    addAction(action);
    menus_.push_back({&item, action, menu});
    actionOf_[&item] = action;
}

QIcon FormWindow::ToQIcon(const Picture& picture) {
    if (picture.Empty() || picture.Pixels.size() < std::size_t(picture.Width) * picture.Height) {
        return QIcon();
    }
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width; ++x) {
            const Color c = picture.At(x, y);
            line[x] = c == ColorClear ? qRgba(0, 0, 0, 0) : qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

void FormWindow::SyncFromModel() {
    if (syncing_) {
        return;
    }
    syncing_ = true;
    dirty_ = false;
    for (auto& b : bindings_) {
        b->Pull();
    }
    SyncMenus();
    SyncWindow();
    SyncDrops();
    syncing_ = false;
}

void FormWindow::SyncMenus() {
    // Every menu's shown items carry access keys unique in that menu: the
    // letters the captions give first, then the first free letter of each
    // other caption. The model's captions stay as they are.
    std::unordered_map<const MenuItem*, QString> shown;
    auto letter = [&shown](const std::vector<MenuItem*>& items) {
        QStringList captions;
        for (const MenuItem* m : items) {
            if (m->Visible && !m->IsSeparator()) {
                captions << ToQt(m->Caption);
            }
        }
        const QStringList withLetters = WithMnemonics(captions);
        for (qsizetype i = 0; const MenuItem* m : items) {
            if (m->IsSeparator()) {
                shown[m] = QString();
            } else {
                shown[m] = m->Visible ? withLetters[i++] : WithoutMnemonic(ToQt(m->Caption));
            }
        }
    };
    letter(form_.MainMenu());
    for (const MenuBinding& m : menus_) {
        if (m.menu != nullptr) {
            letter(m.item->Children());
        }
    }
    auto* hold = static_cast<ActionNoticeHold*>(barHold_);
    hold->holding = true;
    hold->held = false;
    for (MenuBinding& m : menus_) {
        const MenuItem& item = *m.item;
        QAction* a = m.action;
        QSignalBlocker block(a);
        // A separator's "-" caption is not drawn as a section title.
        const QString& caption = shown[&item];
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
        if (a->font().bold() != item.Default) {
            QFont font = a->font();
            font.setBold(item.Default);
            a->setFont(font);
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
        // A menu bar would draw a picture in place of the caption: the
        // captions of the bar stand alone.
        const Picture* picture = item.Parent() != nullptr ? item.Bitmap.get() : nullptr;
        if (m.picture != picture) {
            m.picture = picture;
            a->setIcon(m.picture != nullptr ? ToQIcon(*m.picture) : QIcon());
        }
    }
    hold->holding = false;
    // One notice, straight to the bar, lays it out for all the changes.
    if (hold->held && !bar_->actions().isEmpty()) {
        QActionEvent notice(QEvent::ActionChanged, bar_->actions().first());
        QCoreApplication::sendEvent(bar_, &notice);
    }
    // The actions' own change signals were blocked above.
    bar_->update();
    bar_->setVisible(HasVisibleMenus());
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
    const int widthAsked = form_.Width, heightAsked = form_.Height;
    // A window opened for the first time at its designer's place stands
    // beside the main window instead; a modal box keeps its own place.
    if (form_.Visible && !shownOnce_ && windowModality() == Qt::NonModal &&
        form_.Left == designLeft_ && form_.Top == designTop_) {
        // A window that lays its controls out anew on a resize may be made
        // smaller to fit beside the main window.
        const bool canShrink = static_cast<bool>(form_.OnResize);
        if (auto at =
                renderer_.NewWindowPlace(*this, QSize(form_.Width, form_.Height), canShrink)) {
            form_.Left = at->x();
            form_.Top = at->y();
            form_.Width = at->width();
            form_.Height = at->height();
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && renderer_.KeepsOnScreen()) {
        const QRect desk = screen->availableVirtualGeometry();
        form_.KeepOnScreen(desk.x(), desk.y(), desk.width(), desk.height());
    }
    // Made smaller to fit: the form lays its controls out for the new size,
    // as after a resize by the user, and they are taken in the next round.
    if ((form_.Width != widthAsked || form_.Height != heightAsked) && form_.OnResize) {
        form_.OnResize();
        form_.Changed();
    }
    int cw = form_.ClientWidth(), ch = form_.ClientHeight();
    if (cw != clientWidth_ || ch != clientHeight_) {
        clientWidth_ = cw;
        clientHeight_ = ch;
        bar_->setVisible(HasVisibleMenus());
        int bar = HasVisibleMenus() ? bar_->sizeHint().height() : 0;
        resize(cw, ch + bar);
    }
    if (form_.Left != left_ || form_.Top != top_) {
        left_ = form_.Left;
        top_ = form_.Top;
        move(left_, top_);
    }
    if (form_.Visible && (!isVisible() || form_.ShowRequests() != showRequests_)) {
        // Showing a form brings it to the front, also when it is already
        // visible behind another window.
        show();
        // Windows without a screen (headless runs) have no stacking order.
        if (QGuiApplication::platformName() != "offscreen") {
            raise();
        }
        activateWindow();
        shownOnce_ = true;
    } else if (!form_.Visible && isVisible()) {
        hide();
    }
    showRequests_ = form_.ShowRequests();
    if (!form_.Visible && shownOnce_ && renderer_.IsMainForm(form_)) {
        QCoreApplication::quit();
    }
}

bool FormWindow::HasVisibleMenus() const {
    const auto& top = form_.MainMenu();
    return std::any_of(top.begin(), top.end(), [](const MenuItem* m) { return m->Visible; });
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

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !syncing_) {
        form_.Activated();
        AfterEvent();
    }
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

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (syncing_ || !isVisible()) {
        return;
    }
    left_ = form_.Left = x();
    top_ = form_.Top = y();
}

std::vector<std::string> FormWindow::DroppedPaths(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(FromQt(url.toLocalFile()));
        }
    }
    return paths;
}

void FormWindow::SyncDrops() {
    if (acceptDrops() != form_.AcceptsDrops) {
        setAcceptDrops(form_.AcceptsDrops);
    }
    if (form_.AcceptsDrops && !dropFilters_) {
        dropFilters_ = true;
        // Menus take no drops; a submenu must open where Qt places it.
        for (QWidget* w : findChildren<QWidget*>()) {
            if (qobject_cast<QMenu*>(w) == nullptr) {
                w->installEventFilter(this);
            }
        }
    }
}

bool FormWindow::TakesDrag(QEvent* event) const {
    if (!form_.AcceptsDrops) {
        return false;
    }
    const QMimeData* data = nullptr;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        data = static_cast<QDropEvent*>(event)->mimeData();
    }
    return !DroppedPaths(data).empty();
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrag(event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FormWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrag(event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FormWindow::dropEvent(QDropEvent* event) {
    if (!TakesDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The files are opened once the drop event has returned: the program the
    // files came from need not wait for the reading and its message boxes.
    // Queued calls keep the order of the drops.
    QTimer::singleShot(0, this, [this, paths = DroppedPaths(event->mimeData())] {
        form_.DropFiles(paths);
        AfterEvent();
    });
}

void FormWindow::PlaceOverflowMenu(QMenu* menu) const {
    // A menu whose caption did not fit the bar (it lies behind the bar's
    // extension button) and was opened by its letter drops down at the right
    // end of the bar, under that button.
    QAction* top = menu->menuAction();
    const QRect at = top != nullptr ? bar_->actionGeometry(top) : QRect();
    if (top == nullptr || (!at.isEmpty() && bar_->rect().contains(at))) {
        return;
    }
    // Opened from the extension button's menu, it is a submenu there and
    // stands beside its item, where Qt placed it.
    if (const auto* button = bar_->findChild<QToolButton*>("qt_menubar_ext_button");
        button != nullptr && button->menu() != nullptr && button->menu()->isVisible() &&
        button->menu()->actions().contains(top)) {
        return;
    }
    const QPoint below = bar_->mapToGlobal(QPoint(bar_->width(), bar_->height()));
    menu->move(below.x() - menu->width(), below.y());
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Only the menus of the bar's own items; submenus open beside
        // their item.
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu != nullptr &&
            std::find(topMenus_.begin(), topMenus_.end(), menu) != topMenus_.end()) {
            PlaceOverflowMenu(menu);
        }
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (TakesDrag(event)) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (TakesDrag(event)) {
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vanzo
