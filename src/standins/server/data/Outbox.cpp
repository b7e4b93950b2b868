#include "standins/server/data/Outbox.h"

#include <fmt/core.h>

namespace standins {

constexpr std::string_view PASSWORD_LABEL = "\nTemporary password: ";

void Outbox::SendTemporaryPassword(const std::string& email, const std::string& password) {
    files.CreateFolder(folder);
    files.Replace(PathOf(Count() + 1),
                  fmt::format("To: {}\nSubject: Your temporary Maruva password\n{}{}\n\n"
                              "If you did not ask for it, do nothing: your own password still works.\n",
                              email, PASSWORD_LABEL, password));
}

std::optional<std::string> Outbox::LastTemporaryPassword() const {
    const int count = Count();
    const std::string mail = count == 0 ? "" : files.Read(PathOf(count));
    const std::size_t label = mail.find(PASSWORD_LABEL);
    if (label == mail.npos) return std::nullopt;
    const std::size_t start = label + PASSWORD_LABEL.size();
    return mail.substr(start, mail.find('\n', start) - start);
}

std::string Outbox::PathOf(int number) const {
    return fmt::format("{}/{}.txt", folder, number);
}

int Outbox::Count() const {
    int count = 0;
    while (files.Exists(PathOf(count + 1))) ++count;
    return count;
}

}  // namespace standins
