#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A missing class, method or field, a value of the wrong type, or an exception on the Java side.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A boxed Java value. `std::monostate` is both null and void.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::vector<bool>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                               std::vector<float>, std::vector<std::vector<float>>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

template <class T>
T Unbox(JavaValue value) {
    if (T* held = std::get_if<T>(&value)) return std::move(*held);
    throw JavaError(value.index() == 0 ? "Java value is null" : "Java value has another type");
}

/// Argument `index` of a call, which must be there and be a `T`.
template <class T>
T Argument(const JavaArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw JavaError("Java call has too few arguments");
    return Unbox<T>(arguments[index]);
}

/// An object on the Java side, or a class, whose members are then its static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) {
        JavaValue result = Invoke(method, {JavaValue(std::forward<Arguments>(arguments))...});
        if constexpr (!std::is_void_v<Result>) return Unbox<Result>(std::move(result));
    }

    template <class Result>
    Result Get(std::string_view field) {
        return Unbox<Result>(Field(field));
    }
};

/// The app's only way to Android and to plug-ins. Failures throw `JavaError`.
class JavaBridge {
public:
    /// Answers a call on a proxy, on whichever thread the Java side makes it.
    using ProxyHandler = std::function<JavaValue(std::string_view method, const JavaArguments& arguments)>;

    /// The static method of a class that makes an object of it.
    static constexpr const char* CONSTRUCTOR = "<init>";

    virtual ~JavaBridge() = default;

    /// By its dotted name, such as "android.os.Build$VERSION".
    virtual JavaRef FindClass(std::string_view name) = 0;
    /// The native way to a static field: a class name with slashes, and the field's type signature.
    virtual JavaValue RawStaticField(std::string_view className, std::string_view field,
                                     std::string_view signature) = 0;

    virtual JavaRef CurrentActivity() = 0;
    virtual JavaRef MakeProxy(std::string_view interfaceName, ProxyHandler handler) = 0;
    virtual void RunOnUiThread(std::function<void()> work) = 0;

    template <class... Arguments>
    JavaRef New(std::string_view className, Arguments&&... arguments) {
        return FindClass(className)->Call<JavaRef>(CONSTRUCTOR, std::forward<Arguments>(arguments)...);
    }
};

}  // namespace platform
