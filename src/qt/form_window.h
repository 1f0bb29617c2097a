// The Qt window of one form: its client area holds one widget per control at
// the control's own geometry, its menu bar is built from the form's menu tree.
#pragma once

#include "platform/ui/form.h"

#include <QIcon>
#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QMenuBar;
class QMimeData;

namespace vanzo {

class ControlBinding;
class QtRenderer;

class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, QtRenderer& renderer);
    ~FormWindow() override;

    Form& Model() const { return form_; }
    QWidget* Client() const { return client_; }
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const MenuItem& item) const;
    QMenuBar* Bar() const { return bar_; }

    // Model to widgets.
    void SyncFromModel();
    // The model changed: the renderer syncs the window in its next pass.
    void MarkDirty() { dirty_ = true; }
    // The form is being destroyed: the widgets and actions stop reaching its
    // controls and items.
    void ForgetForm();
    bool Dirty() const { return dirty_; }
    // Called once a widget event has reached the model and its handler ran.
    void AfterEvent();

    // The icon of a picture (clear pixels transparent); a null icon for an
    // empty picture.
    static QIcon ToQIcon(const Picture& picture);

    // The local files a drag carries, in its order; empty when it carries none.
    static std::vector<std::string> DroppedPaths(const QMimeData* data);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Widgets inside that take drops of their own (text fields) pass drags
    // of files to the window while the form accepts drops.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    struct MenuBinding {
        MenuItem* item;
        QAction* action;
        QMenu* menu;                      // nullptr for an item without sub-items
        const Picture* picture = nullptr; // the picture last given to the action
    };
    void BuildControls();
    void BuildMenu(MenuItem& item, QWidget* into);
    void SyncWindow();
    void SyncMenus();
    void SyncDrops();
    bool HasVisibleMenus() const;
    void PlaceOverflowMenu(QMenu* menu) const;
    // True when the drag or drop event carries local files the form takes.
    bool TakesDrag(QEvent* event) const;

    Form& form_;
    QtRenderer& renderer_;
    QWidget* client_;
    QMenuBar* bar_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::unordered_map<const Control*, ControlBinding*> bindingOf_;
    std::vector<MenuBinding> menus_;
    std::unordered_map<const MenuItem*, QAction*> actionOf_;
    // The menus of the bar's own items (the only ones placed by hand).
    std::vector<QMenu*> topMenus_;
    // Holds back the bar's action notices during SyncMenus.
    QObject* barHold_ = nullptr;
    bool syncing_ = false;
    bool shownOnce_ = false;
    bool dropFilters_ = false;
    // The form's count of Show calls last acted on.
    std::uint64_t showRequests_ = 0;
    // Model changes not yet shown.
    bool dirty_ = false;
    // The place the form had when its window was made: a form still there
    // at its first showing has no place of its own (none saved).
    int designLeft_ = 0, designTop_ = 0;
    // The geometry last taken from or given to the model.
    int left_ = -1, top_ = -1, clientWidth_ = -1, clientHeight_ = -1;
};

} // namespace vanzo
