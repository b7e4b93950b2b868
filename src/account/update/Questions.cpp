#include "account/update/Questions.h"

#include <memory>
#include <optional>

namespace account {

// The answers are shared, because the pop-up may keep its callbacks for longer than the task lives.

TaskOf<bool> Ask(PopUpPanel::YesNo question) {
    const auto answer = std::make_shared<std::optional<bool>>();
    question.okCallback = [answer] { *answer = true; };
    question.cancelCallback = [answer] { *answer = false; };
    PopUpPanel::instance->ShowPopUp(question);
    co_await Until([&] { return answer->has_value(); });
    co_return answer->value();
}

Task Tell(PopUpPanel::OneButton notice) {
    const auto wasRead = std::make_shared<bool>(false);
    notice.okCallback = [wasRead] { *wasRead = true; };
    PopUpPanel::instance->ShowPopUp(notice);
    co_await Until([&] { return *wasRead; });
}

}  // namespace account
