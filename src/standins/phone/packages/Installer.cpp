/*
 * Plays the Java side of opening a package: tables of lambdas act as the File, Intent and
 * FileProvider classes. A file's path becomes a content address in UriForFile, the intent stores
 * that address as text, and StartActivity reads it back through the intent's own getters. Only an
 * intent that passes its checks is noted and brings up the other app's screen. RegisterClasses has
 * to run before Java code can look these classes up.
 */
#include "standins/phone/packages/Installer.h"

#include "platform/Log.h"

namespace standins {
namespace {

using platform::Argument;
using platform::JavaArguments;
using platform::JavaError;
using platform::JavaRef;
using platform::JavaValue;

constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
constexpr const char* PACKAGE_TYPE = "application/vnd.android.package-archive";
constexpr std::int32_t FLAG_GRANT_READ_URI_PERMISSION = 0x1;
constexpr std::int32_t FLAG_ACTIVITY_NEW_TASK = 0x10000000;

/// An object that is no more than a text, which this method gives.
JavaRef TextObject(std::string className, std::string getter, const std::string& text) {
    // The text is captured by value, because the object outlives the reference it was made from.
    return MakeJavaObject({std::move(className), {{getter, [text](const JavaArguments&) { return text; }}}});
}

JavaValue NewFile(const JavaArguments& arguments) {
    return TextObject("java.io.File", "getPath", Argument<std::string>(arguments, 0));
}

JavaValue NewIntent(const JavaArguments& arguments) {
    struct State {
        std::string action, data, type;
        std::int32_t flags = 0;
    };
    // All the lambdas below share this one state, so the getters see what the setters wrote. It
    // lives as long as the last of them.
    const auto state = std::make_shared<State>(State{.action = Argument<std::string>(arguments, 0)});

    JavaTable intent{"android.content.Intent"};
    intent.methods["setDataAndType"] = [state](const JavaArguments& given) {
        state->data = Argument<JavaRef>(given, 0)->Call<std::string>("toString");
        state->type = Argument<std::string>(given, 1);
        return JavaValue();
    };
    intent.methods["addFlags"] = [state](const JavaArguments& given) {
        // Flags accumulate: adding 0x1 and then 0x10000000 leaves 0x10000001.
        state->flags |= Argument<std::int32_t>(given, 0);
        return JavaValue();
    };
    intent.methods["getAction"] = [state](const JavaArguments&) { return state->action; };
    intent.methods["getDataString"] = [state](const JavaArguments&) { return state->data; };
    intent.methods["getType"] = [state](const JavaArguments&) { return state->type; };
    intent.methods["getFlags"] = [state](const JavaArguments&) { return state->flags; };
    return MakeJavaObject(std::move(intent));
}

}  // namespace

void Installer::RegisterClasses(JavaRuntime& java) {
    const std::string constructor = platform::JavaBridge::CONSTRUCTOR;
    java.RegisterClass({"java.io.File", {{constructor, NewFile}}});
    java.RegisterClass({"android.content.Intent",
                        {{constructor, NewIntent}},
                        {{"ACTION_VIEW", [] { return std::string(ACTION_VIEW); }},
                         {"FLAG_ACTIVITY_NEW_TASK", [] { return FLAG_ACTIVITY_NEW_TASK; }},
                         {"FLAG_GRANT_READ_URI_PERMISSION", [] { return FLAG_GRANT_READ_URI_PERMISSION; }}}});
    // Holds a bare pointer to this installer, which must therefore outlive every call that the
    // runtime makes to the class.
    const auto getUriForFile = [this](const JavaArguments& arguments) {
        return TextObject("android.net.Uri", "toString", UriForFile(arguments));
    };
    java.RegisterClass({"androidx.core.content.FileProvider", {{"getUriForFile", getUriForFile}}});
}

void Installer::StartActivity(platform::JavaObject& intent) {
    const auto address = intent.Call<std::string>("getDataString");
    if (!isAvailable || intent.Call<std::string>("getAction") != ACTION_VIEW ||
        intent.Call<std::string>("getType") != PACKAGE_TYPE || !address.starts_with(ContentRoot()))
        throw JavaError("android.content.ActivityNotFoundException: nothing handles the intent");
    // Checked only once the intent is known to match, so an intent that fails both ways is
    // reported as not handled.
    if (!(intent.Call<std::int32_t>("getFlags") & FLAG_GRANT_READ_URI_PERMISSION))
        throw JavaError("java.lang.SecurityException: the installer may not read " + address);

    offered.push_back(address.substr(ContentRoot().size() + 1));
    platform::LogDebug("The stand-in installer was offered {}", offered.back());
    screen.Visit();
}

std::string Installer::UriForFile(const JavaArguments& arguments) const {
    const auto authority = Argument<std::string>(arguments, 1);
    // The authority has to be the one that ContentRoot is built from, since StartActivity later
    // recognises the address by that same root.
    if ("content://" + authority != ContentRoot())
        throw JavaError("java.lang.IllegalArgumentException: no provider has the authority " + authority);
    return ContentRoot() + '/' + Argument<JavaRef>(arguments, 2)->Call<std::string>("getPath");
}

}  // namespace standins
