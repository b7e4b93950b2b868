#pragma once

#include <string>

#include "account/Prelude.h"
#include "foundation/popups/PopUpPanel.h"

/// Pop-ups for flows that outlive scenes. Each goes to the panel of the scene that is open at that moment, or
/// nowhere when there is none.
namespace account {

/// With a close button.
void ShowNotice(const std::string& message);
/// Without one; it goes by itself.
void ShowNoticeFor(const std::string& message, float seconds);
bool IsNoticeShowing();

/// A task's pop-up without buttons. It cannot outlast the task, however that ends, and hiding it never takes
/// away a pop-up that has replaced it.
class BusyNotice {
public:
    /// Takes over the pop-up that is showing, if any.
    BusyNotice() { TakeOver(); }
    explicit BusyNotice(const std::string& message) { Show(message); }
    BusyNotice(const BusyNotice&) = delete;
    BusyNotice& operator=(const BusyNotice&) = delete;
    ~BusyNotice() { Hide(); }

    void Show(const std::string& message);
    void Hide();
    /// False once it is hidden, or another pop-up has replaced it.
    bool IsShowing() const;

private:
    void TakeOver();

    Ref<PopUpPanel> panel;
    int showCount = 0;
};

}  // namespace account
