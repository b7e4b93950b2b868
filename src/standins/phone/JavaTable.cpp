#include "standins/phone/JavaTable.h"

#include <fmt/core.h>

namespace standins {
namespace {

class TableObject : public platform::JavaObject {
public:
    explicit TableObject(JavaTable table) : table(std::move(table)) {}

    platform::JavaValue Invoke(std::string_view method, const platform::JavaArguments& arguments) override {
        const auto found = table.methods.find(method);
        if (found == table.methods.end()) throw Missing("NoSuchMethodError", method);
        return found->second(arguments);
    }

    platform::JavaValue Field(std::string_view name) override {
        const auto found = table.fields.find(name);
        if (found == table.fields.end()) throw Missing("NoSuchFieldError", name);
        return found->second();
    }

private:
    platform::JavaError Missing(std::string_view error, std::string_view member) const {
        return platform::JavaError(fmt::format("java.lang.{}: {}.{}", error, table.className, member));
    }

    const JavaTable table;
};

}  // namespace

platform::JavaRef MakeJavaObject(JavaTable table) {
    return std::make_shared<TableObject>(std::move(table));
}

}  // namespace standins
