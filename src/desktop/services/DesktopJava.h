#pragma once

#include "platform/JavaBridge.h"

#include <functional>
#include <map>
#include <string>

namespace torvane {

/// Stands in for a phone's Java side: a table of static methods, and the natives that the game has registered.
class DesktopJava : public JavaBridge {
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    /// Adds a static method, or replaces it. `declaration` is its name and signature: "canShow(Ljava/lang/String;)Z".
    void define(std::string_view className, std::string_view declaration, Method method);
    /// The same for a method that always gives one answer.
    void answer(std::string_view className, std::string_view declaration, JavaValue result);
    /// Takes all of a class's methods and natives away.
    void removeClass(std::string_view className);

    /// Calls a native from another thread, as a phone does, but waits for it to return: what it posts to the game
    /// thread thus arrives on the same tick in every run. Answers false when no such native is registered.
    bool callNative(std::string_view className, std::string_view name, const JavaArguments& arguments = {});

    void registerNatives(std::string_view className, std::span<const NativeMethod> methods) override;

private:
    struct JavaClass {
        std::map<std::string, Method, std::less<>> methods;
        std::map<std::string, void (*)(const JavaArguments&), std::less<>> natives;
    };

    JavaValue invokeStatic(std::string_view className, std::string_view method, std::string_view signature,
                           const JavaArguments& arguments) override;

    std::map<std::string, JavaClass, std::less<>> classes;
};

} // namespace torvane
