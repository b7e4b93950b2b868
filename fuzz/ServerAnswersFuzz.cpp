// The readers of the server's answers: login, user info, the history query, the version check and the
// uploads. They document that no text makes them throw, so nothing is caught here. What a history holds
// goes on into the rows of the history list, as a download shows it.
#include <chrono>

#include "Fuzzing.h"
#include "account/server/Answers.h"
#include "exercises/history/HistoryRows.h"

namespace {

/// Eight hours ahead of UTC, as a phone in Singapore is.
class FixedZone : public platform::Clock {
public:
    platform::DateTime UtcNow() const override { return {}; }
    platform::DateTime ToLocal(platform::DateTime utc) const override { return utc + std::chrono::hours(8); }
};

void ShowRow(const account::ExerciseRecord& record) {
    exercises::RowDate(exercises::LocalTimeOf(record.endTime, FixedZone()));
    exercises::MoodKey(record.moodAtEnd);
    if (const auto* classic = dynamic_cast<const account::ClassicExerciseRecord*>(&record)) {
        exercises::RelaxationWord(classic->changeInRelaxation).Shown();
        exercises::MindfulnessWord(classic->mindfulnessEnd, classic->avgAttentionEnd,
                                   classic->avgRelaxationEnd)
            .Shown();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer = fuzzing::Text(data, size);
    account::ReadAccessToken(answer);
    account::ReadErrorCode(answer);
    account::ReadId(answer);
    account::ReadUserInfo(answer, account::UserInfoRules::Login);
    account::ReadUserInfo(answer, account::UserInfoRules::TokenCheck);
    if (const auto history = account::ReadHistory(answer)) {
        for (const auto& record : history->records) ShowRow(*record);
    }
    account::ReadVersionUpdate(answer, "applicationVersion");
    account::ReadVersionUpdate(answer, "apkUrl");
    return 0;
}
