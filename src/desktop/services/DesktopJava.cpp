/*
 * Keeps a string-keyed table of classes and carries calls both ways through it: invokeStatic runs
 * a defined method on the caller's thread, and callNative runs a registered native on a thread of
 * its own. A class comes into being with its first define, and natives are only accepted for a
 * class that exists, so define has to come before registerNatives.
 */
#include "desktop/services/DesktopJava.h"

#include "engine/base/Log.h"

#include <thread>

namespace torvane {

namespace {

// Gives null for a missing key and adds nothing to the map. The pointer leads into the map, so it
// is good only until that entry is erased.
auto* find(auto& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace

void DesktopJava::define(std::string_view className, std::string_view declaration, Method method) {
    classes[std::string(className)].methods[std::string(declaration)] = std::move(method);
}

void DesktopJava::answer(std::string_view className, std::string_view declaration, JavaValue result) {
    define(className, declaration, [result = std::move(result)](const JavaArguments&) { return result; });
}

void DesktopJava::removeClass(std::string_view className) {
    classes.erase(std::string(className));
}

bool DesktopJava::callNative(std::string_view className, std::string_view name, const JavaArguments& arguments) {
    const JavaClass* javaClass = find(classes, className);
    const auto* native = javaClass ? find(javaClass->natives, name) : nullptr;
    // The join holds the calling thread until the native returns, so a native that waited for that
    // thread would hang both.
    if (native)
        std::thread(*native, arguments).join();
    return native != nullptr;
}

// Natives for a class that is not in the table are dropped without a message.
void DesktopJava::registerNatives(std::string_view className, std::span<const NativeMethod> methods) {
    if (JavaClass* javaClass = find(classes, className))
        for (const NativeMethod& method : methods)
            javaClass->natives[std::string(method.name)] = method.function;
}

JavaValue DesktopJava::invokeStatic(std::string_view className, std::string_view method, std::string_view signature,
                                    const JavaArguments& arguments) {
    const JavaClass* javaClass = find(classes, className);
    // Name and signature are joined to form the key that define stored: "canShow" and
    // "(Ljava/lang/String;)Z" look up "canShow(Ljava/lang/String;)Z".
    if (const Method* found = javaClass ? find(javaClass->methods, std::string(method).append(signature)) : nullptr)
        return (*found)(arguments);
    // The arguments stay out of the log: one of them may be a key.
    logError("no static method {}{} in {}", method, signature, className);
    return {};
}

} // namespace torvane
