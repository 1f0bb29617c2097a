// The Qt window of one form: its client area holds one widget per control at
// the control's own geometry, its menu strip is built from the form's menu tree.
#pragma once

#include "platform/ui/form.h"

#include <QMainWindow>

#include <memory>
#include <unordered_map>
#include <vector>

class QAction;
class QMenu;

namespace vanzo {

class ControlBinding;
class MenuStrip;
class QtRenderer;

class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, QtRenderer& renderer);
    ~FormWindow() override;

    Form& Model() const { return form_; }
    QWidget* Client() const { return client_; }
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const MenuItem& item) const;
    MenuStrip* Strip() const { return strip_; }

    // Model to widgets.
    void SyncFromModel();
    // Called once a widget event has reached the model and its handler ran.
    void AfterEvent();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct MenuBinding {
        MenuItem* item;
        QAction* action;
        QMenu* menu; // nullptr for an item without sub-items
    };
    void BuildControls();
    void BuildMenu(MenuItem& item, QWidget* into);
    void SyncWindow();
    void SyncMenus();

    Form& form_;
    QtRenderer& renderer_;
    QWidget* client_;
    MenuStrip* strip_;
    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::unordered_map<const Control*, ControlBinding*> bindingOf_;
    std::vector<MenuBinding> menus_;
    std::unordered_map<const MenuItem*, QAction*> actionOf_;
    bool syncing_ = false;
    bool shownOnce_ = false;
    // The geometry last taken from or given to the model.
    int left_ = -1, top_ = -1, clientWidth_ = -1, clientHeight_ = -1;
};

} // namespace vanzo
