#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/JavaBridge.h"

namespace standins {

using JavaMethod = std::function<platform::JavaValue(const platform::JavaArguments&)>;
using JavaField = std::function<platform::JavaValue()>;

/// The members of a Java object, or the static members of a class, by name.
struct JavaTable {
    std::string className;
    std::map<std::string, JavaMethod, std::less<>> methods;
    std::map<std::string, JavaField, std::less<>> fields;
};

/// An object that answers from the table, on the caller's thread, and throws for any other name.
platform::JavaRef MakeJavaObject(JavaTable table);

}  // namespace standins
