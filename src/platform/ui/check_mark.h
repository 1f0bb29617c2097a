// A check item's mark. By itself it holds its own state; an item that shows an
// option of a window's settings record is bound to it, and then reading the
// mark reads the option and setting the mark sets the option, so the record
// is the one place the option is held.
#pragma once

#include <functional>
#include <utility>

namespace vanzo {

class CheckMark {
public:
    CheckMark() = default;
    CheckMark(const CheckMark&) = delete;
    // Copies the other mark's state, not its binding.
    CheckMark& operator=(const CheckMark& other) { return *this = static_cast<bool>(other); }

    CheckMark& operator=(bool on) {
        if (turn_)
            turn_(on);
        else
            own_ = on;
        return *this;
    }
    operator bool() const { return isOn_ ? isOn_() : own_; }

    // Shows an option: isOn reads it, turn sets it (a radio item's turn(false)
    // may leave the option as it is: its sibling's turn(true) sets it).
    void Show(std::function<bool()> isOn, std::function<void(bool)> turn) {
        isOn_ = std::move(isOn);
        turn_ = std::move(turn);
    }
    bool ShowsOption() const { return static_cast<bool>(isOn_); }

private:
    bool own_ = false;
    std::function<bool()> isOn_;
    std::function<void(bool)> turn_;
};

} // namespace vanzo
