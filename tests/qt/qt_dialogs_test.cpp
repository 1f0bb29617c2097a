/*
 * Drives the program's message, input, file, colour and font dialogs without a user and checks
 * what they return. A dialog call blocks until its window closes, so a test first arms a timer,
 * mostly through WhenModal, and then makes the call; the timer fires inside the dialog's own event
 * loop, fills in the window and closes it. Values seen in the dialog are stored in the test's
 * local variables and checked after the call returns. Cancelled dialogs are covered too, and must
 * give an empty result or leave the caller's values unchanged.
 */
#include "qt/qt_dialogs.h"

#include "core/frame/input_dialog_form.h"
#include "qt/form_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>

namespace vanzo {
namespace {

// One application object for every test of the program. It is never
// destroyed: Qt's own globals are gone by the time static objects die.
void EnsureApplication() {
    if (QApplication::instance() == nullptr) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must be static and not locals of this call.
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// Calls act with the next modal dialog of type T once it is shown. A dialog
// that does not open within ten seconds, or that act leaves open for two, is
// rejected and the test fails, so a test never hangs.
template <class T> void WhenModal(std::function<void(T*)> act) {
    // The state is shared with the timer's lambda, because WhenModal returns before the dialog
    // opens and its own locals are gone by then.
    struct State {
        int ticks = 0;
        bool acted = false;
        // QPointer turns null when the dialog is deleted, so a later tick can tell a destroyed
        // dialog from an open one without touching freed memory.
        QPointer<T> dialog;
    };
    auto* timer = new QTimer(qApp);
    auto state = std::make_shared<State>();
    // A tick every 10 ms makes the limits below 1000 ticks for ten seconds and 200 ticks for two.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, state, act] {
        // The timer is removed with deleteLater because this runs inside its own timeout handler;
        // deleting it directly would destroy the lambda while it executes.
        const auto finish = [&] {
            timer->stop();
            timer->deleteLater();
        };
        ++state->ticks;
        if (!state->acted) {
            QWidget* modal = QApplication::activeModalWidget();
            // A modal window of another type is not acted on. The wait goes on until a T appears
            // or the time runs out.
            if (auto* w = qobject_cast<T*>(modal); w && w->isVisible()) {
                // Set before act is called, since act may open a second dialog with its own event
                // loop, and a tick in there must not call act again. The count restarts so the two
                // seconds are not shortened by the time spent waiting.
                state->acted = true;
                state->dialog = w;
                state->ticks = 0;
                act(w);
            } else if (state->ticks > 1000) {
                finish();
                ADD_FAILURE() << "the expected dialog did not open";
                // Whatever modal dialog is up gets rejected, even one of the wrong type, so that
                // the blocked call can return. With no modal window the cast gives null and
                // nothing is done.
                if (auto* d = qobject_cast<QDialog*>(modal)) {
                    d->reject();
                }
            }
        } else if (!state->dialog || !state->dialog->isVisible()) {
            // The usual end: act has closed the dialog, so the timer stops without a failure.
            finish();
        } else if (state->ticks > 200) {
            finish();
            ADD_FAILURE() << "the dialog stayed open";
            static_cast<QDialog*>(state->dialog.data())->reject();
        }
    });
    timer->start();
}

// Types a name into the file dialog's name field, as a user does.
// (selectFile leaves the field alone while it has the focus.)
void TypeFileName(QFileDialog* d, const QString& name) {
    // This is the object name of the field in Qt's own file dialog. A native system dialog has no
    // such child, so the test relies on QtDialogs using Qt's version.
    if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit")) {
        edit->setText(name);
    } else {
        ADD_FAILURE() << "no file name field";
    }
}

class QtDialogsTest : public ::testing::Test {
protected:
    // gtest constructs the fixture, with its dialogs member, before it calls SetUp. QtDialogs may
    // therefore be constructed while there is no QApplication yet.
    void SetUp() override { EnsureApplication(); }
    QtDialogs dialogs;
};

// Gives null when the box lacks the button asked for, which the caller uses to detect a wrong
// button set. All is looked up by its translated label, ampersand included, so a change to that
// label breaks the match.
QAbstractButton* ButtonFor(QMessageBox* box, DialogResult r) {
    switch (r) {
    case DialogResult::Ok:
        return box->button(QMessageBox::Ok);
    case DialogResult::Cancel:
        return box->button(QMessageBox::Cancel);
    case DialogResult::Yes:
        return box->button(QMessageBox::Yes);
    case DialogResult::No:
        return box->button(QMessageBox::No);
    case DialogResult::Retry:
        return box->button(QMessageBox::Retry);
    case DialogResult::All:
        for (auto* b : box->buttons()) {
            if (b->text() == QMessageBox::tr("&All")) {
                return b;
            }
        }
        return nullptr;
    case DialogResult::None:
        break;
    }
    return nullptr;
}

TEST_F(QtDialogsTest, WarningBoxIsShownAndClosed) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Capturing locals by reference works because ShowWarning does not return until the box is
    // closed, so they outlive the lambda's run.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.ShowWarning("Network and Partition of equal size needed!");
    EXPECT_EQ(title, "Warning");
    EXPECT_EQ(text, "Network and Partition of equal size needed!");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

TEST_F(QtDialogsTest, BoxButtonsGiveTheirResults) {
    struct Case {
        ButtonSet set;
        DialogResult click; // None: the box is closed without a button
        DialogResult expected;
    };
    // Rows with None fix what closing the box means: Cancel where the set has a Cancel button, No
    // for YesNo, and Ok when Ok is the only button.
    const Case cases[] = {
        {ButtonSet::YesNo, DialogResult::Yes, DialogResult::Yes},
        {ButtonSet::YesNo, DialogResult::None, DialogResult::No},
        {ButtonSet::YesNoCancel, DialogResult::No, DialogResult::No},
        {ButtonSet::OkCancel, DialogResult::None, DialogResult::Cancel},
        {ButtonSet::OkCancelRetryAll, DialogResult::All, DialogResult::All},
        {ButtonSet::OkCancelRetryAll, DialogResult::Retry, DialogResult::Retry},
        {ButtonSet::OkCancelRetryAll, DialogResult::None, DialogResult::Cancel},
        {ButtonSet::Ok, DialogResult::None, DialogResult::Ok},
    };
    for (const auto& c : cases) {
        bool found = true;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            if (c.click == DialogResult::None) {
                box->close();
                return;
            }
            QAbstractButton* b = ButtonFor(box, c.click);
            // A missing button is only noted here and the box closed, so the call returns and the
            // failure is reported with the other checks of that row.
            found = b != nullptr;
            if (b) {
                b->click();
            } else {
                box->close();
            }
        });
        const auto r =
            dialogs.MessageBox({MessageKind::Confirmation, c.set, "Caption", "Q?", std::nullopt});
        EXPECT_TRUE(found);
        EXPECT_EQ(r, c.expected) << static_cast<int>(c.click);
    }
}

TEST_F(QtDialogsTest, BoxAtAGivenPlace) {
    QPoint pos(-1, -1);
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        // The position is read before the click, while the box is still on screen.
        pos = box->pos();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.AskOkCancelRetryAll("A\nB (3)", ScreenPoint{0, 0}), DialogResult::Ok);
    EXPECT_EQ(pos, QPoint(0, 0));
}

// QtDialogs asks through the program's own input dialog form; values past
// the prompts are left alone.
TEST_F(QtDialogsTest, InputQueryUsesTheInputForm) {
    // The input form is a FormWindow and not a QDialog, so WhenModal does not fit. A single shot
    // after 50 ms looks through the top-level windows instead, and it must be started before the
    // query.
    const auto answer = [](bool ok) {
        QTimer::singleShot(50, [ok] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* fw = dynamic_cast<FormWindow*>(w);
                if (fw == nullptr || !fw->isVisible() || fw->Model().Name() != "InputQueryForm1")
                    continue;
                // The cast is unchecked and rests on the name test just above.
                auto& model = static_cast<TInputQueryForm1&>(fw->Model());
                auto* edit = qobject_cast<QLineEdit*>(fw->WidgetOf(*model.Fields[0]));
                edit->setText("2.5");
                // setText does not emit textEdited, which Qt keeps for typing by the user. It is
                // sent by hand so the form takes over the new text.
                emit edit->textEdited("2.5");
                Button& b = ok ? model.OKButton : model.CancelButton;
                qobject_cast<QPushButton*>(fw->WidgetOf(b))->click();
            }
        });
    };
    std::vector<std::string> values = {"0.000000", "secret", "third"};
    answer(true);
    // Two prompts meet three values: the first becomes 2.5, the second keeps its text because only
    // the first field is edited, and the third has no prompt. The hex escape ends at P only
    // because P is no hex digit; a prompt starting with a letter from A to F would be swallowed
    // into it.
    ASSERT_TRUE(dialogs.InputQuery("Thresholds", {"First Threshold", "\x01Password"}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"2.5", "secret", "third"}));

    std::string one = "12";
    // The field is edited to 2.5 here as well, so the check shows that Cancel drops text already
    // typed.
    answer(false);
    EXPECT_FALSE(dialogs.InputQuery("Caption", "Prompt", one));
    EXPECT_EQ(one, "12");
}

TEST(QtNameFilters, KeepsOrAddsPatterns) {
    // The input alternates descriptions and patterns. A description that already names its pattern
    // is kept; "Pictures" gets its patterns added, and so does "GraphML (min)", whose brackets
    // hold no pattern. Qt separates patterns by spaces, so "*.log; *.mcr" loses its semicolon.
    const QStringList f =
        QtNameFilters("Vanzo Arcs/Edges (*.net)|*.net|Pictures|*.bmp;*.jpg|GraphML (min)|*.xml|"
                      "Vanzo log files (*.log; *.mcr)|*.log;*.mcr");
    EXPECT_EQ(f, (QStringList{"Vanzo Arcs/Edges (*.net)", "Pictures (*.bmp *.jpg)",
                              "GraphML (min) (*.xml)", "Vanzo log files (*.log *.mcr)"}));
}

TEST_F(QtDialogsTest, SaveDialogFilterAndDefaultExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest req;
    req.title = "Save Network";
    req.initialFolder = dir.path().toStdString();
    req.filter = "Vanzo Arcs/Edges (*.net)|*.net|Ketra (*.ktr)|*.ktr|"
                 "Vanzo Valued Matrix (*.mat)|*.mat";
    // Filter indexes in the request and the result count from 1, while Qt's list counts from 0. So
    // 2 proposes Ketra, and choosing at(2), the third filter, comes back as 3.
    req.filterIndex = 2;
    req.defaultExtension = "mat";
    QString proposedFilter, title;
    WhenModal<QFileDialog>([&](QFileDialog* d) {
        proposedFilter = d->selectedNameFilter();
        title = d->windowTitle();
        d->selectNameFilter(d->nameFilters().at(2));
        // The name is typed without an extension, and the result must be out.mat. The default
        // extension and the chosen filter both give mat here.
        TypeFileName(d, dir.filePath("out"));
        static_cast<QDialog*>(d)->accept(); // QFileDialog::accept is protected
    });
    const auto r = dialogs.SaveFile(req);
    EXPECT_EQ(title, "Save Network");
    EXPECT_EQ(proposedFilter, "Ketra (*.ktr)");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->path, dir.filePath("out.mat").toStdString());
    EXPECT_EQ(r->filterIndex, 3);
}

TEST_F(QtDialogsTest, OpenAndFolderDialogs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("a.clu");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // dialog looks for it.
    std::ofstream(file.toStdString()) << "*Vertices 1\n1\n";

    FileDialogRequest req;
    req.initialFolder = dir.path().toStdString();
    req.filter = "Vanzo partition (*.clu)|*.clu";
    WhenModal<QFileDialog>([&](QFileDialog* d) {
        TypeFileName(d, file);
        static_cast<QDialog*>(d)->accept(); // QFileDialog::accept is protected
    });
    const auto r = dialogs.OpenFile(req);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->path, file.toStdString());
    // With a single filter the index is 1, not 0.
    EXPECT_EQ(r->filterIndex, 1);

    WhenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.OpenFile(req));

    WhenModal<QFileDialog>([&](QFileDialog* d) {
        // Choose the folder the dialog opened on.
        static_cast<QDialog*>(d)->accept(); // QFileDialog::accept is protected
    });
    EXPECT_EQ(dialogs.SelectFolder("Working folder", dir.path().toStdString()),
              std::optional<std::string>(dir.path().toStdString()));
}

TEST_F(QtDialogsTest, ColourDialog) {
    QColor preset;
    WhenModal<QColorDialog>([&](QColorDialog* d) {
        // The starting colour is read before it is replaced, which shows that the argument of
        // ChooseColor reached the dialog.
        preset = d->currentColor();
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    });
    EXPECT_EQ(dialogs.ChooseColor(RgbColor(245, 222, 179)), RgbColor(1, 2, 3));
    EXPECT_EQ(preset, QColor(245, 222, 179));

    WhenModal<QColorDialog>([](QColorDialog* d) { d->reject(); });
    // A rejected dialog gives an empty result and not the colour it started with.
    EXPECT_FALSE(dialogs.ChooseColor(ColorBlack));
}

TEST_F(QtDialogsTest, FontDialogKeepsSizeStyleAndChoosesColour) {
    // A family the machine has with a bold style, so the dialog can offer it.
    QString family;
    for (const QString& f : QFontDatabase::families()) {
        if (QFontDatabase::styles(f).contains("Bold")) {
            family = f;
            break;
        }
    }
    if (family.isEmpty()) {
        // Without such a family the bold check could not hold, so the test is skipped and not
        // failed on that machine.
        GTEST_SKIP() << "no font family with a bold style installed";
    }
    // The first of the four style flags is bold, as the checks on style.bold below show.
    const FontSpec initial{
        family.toStdString(), 14, {true, false, false, false}, RgbColor(0, 0, 255)};
    int presetSize = 0;
    bool presetBold = false;
    WhenModal<QFontDialog>([&](QFontDialog* d) {
        presetSize = d->currentFont().pointSize();
        presetBold = d->currentFont().bold();
        // The button is found by its object name, so the font dialog that QtDialogs builds has to
        // keep that name. If it is missing, the dialog is rejected so ChooseFont can return.
        auto* colour = d->findChild<QPushButton*>("fontColorButton");
        if (colour == nullptr) {
            ADD_FAILURE() << "no colour button";
            d->reject();
            return;
        }
        // The second timer must be armed before the click, because the click opens the colour
        // dialog and does not return until that is closed. Only then is the font dialog accepted,
        // with the new colour in place.
        WhenModal<QColorDialog>([](QColorDialog* c) {
            c->setCurrentColor(QColor(10, 20, 30));
            c->accept();
        });
        colour->click();
        d->accept();
    });
    const auto f = dialogs.ChooseFont(initial);
    EXPECT_EQ(presetSize, 14);
    EXPECT_TRUE(presetBold);
    ASSERT_TRUE(f);
    // Name, size and bold were not touched in the dialog, so they must come back as given; only
    // the colour differs.
    EXPECT_EQ(f->name, initial.name);
    EXPECT_EQ(f->size, 14);
    EXPECT_TRUE(f->style.bold);
    EXPECT_EQ(f->color, RgbColor(10, 20, 30));

    // Rejecting the font dialog must give no font at all, not the initial one.
    WhenModal<QFontDialog>([](QFontDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.ChooseFont(initial));
}

} // namespace
} // namespace vanzo
