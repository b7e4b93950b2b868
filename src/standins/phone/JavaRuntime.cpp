#include "standins/phone/JavaRuntime.h"

#include <iterator>

#include <fmt/core.h>

#include "formats/Text.h"

namespace standins {
namespace {

using platform::JavaError;
using platform::JavaRef;
using platform::JavaValue;

/// How the signature of each alternative of `JavaValue` begins.
constexpr std::string_view SIGNATURES[] = {"L",  "Z",  "I",  "J",  "F",   "D", "Ljava/lang/String;",
                                           "[Z", "[I", "[J", "[F", "[[F", "L"};
static_assert(std::size(SIGNATURES) == std::variant_size_v<JavaValue>);

class Proxy : public platform::JavaObject {
public:
    Proxy(std::string_view interfaceName, platform::JavaBridge::ProxyHandler handler)
        : interfaceName(interfaceName), handler(std::move(handler)) {}

    JavaValue Invoke(std::string_view method, const platform::JavaArguments& arguments) override {
        return handler(method, arguments);
    }

    JavaValue Field(std::string_view name) override {
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}", interfaceName, name));
    }

private:
    const std::string interfaceName;
    const platform::JavaBridge::ProxyHandler handler;
};

}  // namespace

void JavaRuntime::RegisterClass(JavaTable staticMembers) {
    JavaRef& slot = classes[staticMembers.className];
    slot = MakeJavaObject(std::move(staticMembers));
}

JavaRef JavaRuntime::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
    return found->second;
}

JavaValue JavaRuntime::RawStaticField(std::string_view className, std::string_view field,
                                      std::string_view signature) {
    if (formats::Contains(className, "."))
        throw JavaError(fmt::format("java.lang.NoClassDefFoundError: {}", className));
    JavaValue value = FindClass(formats::ReplaceAll(className, "/", "."))->Field(field);
    if (!signature.starts_with(SIGNATURES[value.index()]))
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}:{}", className, field, signature));
    return value;
}

JavaRef JavaRuntime::MakeProxy(std::string_view interfaceName, ProxyHandler handler) {
    return std::make_shared<Proxy>(interfaceName, std::move(handler));
}

}  // namespace standins
