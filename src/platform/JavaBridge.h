#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace torvane {

/// The Java classes of the phone application that the game talks to.
inline constexpr std::string_view adWrapperClass = "org/torvane/lib/AppodealWrapper";
inline constexpr std::string_view utilityClass = "org/torvane/lib/Utilities";

/// A value crossing the bridge. The empty alternative is a null string, or no result.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;
using JavaArguments = std::vector<JavaValue>;

/// The value as a `T`; anything else reads as false, zero or an empty text.
template <class T>
T javaCast(const JavaValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

/// How a type is written in a JNI signature.
template <class T>
constexpr std::string_view javaTypeCode() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int>)
        return "I";
    else if constexpr (std::is_same_v<T, double>)
        return "D";
    else {
        static_assert(std::is_same_v<T, std::string>, "this type cannot cross the bridge");
        return "Ljava/lang/String;";
    }
}

/// A function of the game that the Java side may call, on any thread.
struct NativeMethod {
    std::string_view name;
    std::string_view signature;
    void (*function)(const JavaArguments&);
};

/// The way to the application's Java side: static calls by class, name and signature, and natives for the way back.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Calls a static method, deriving its signature from the types. One that is not found yields false, zero or "".
    template <class Result = void, class... Arguments>
    Result callStatic(std::string_view className, std::string_view method, const Arguments&... arguments) {
        std::string signature = "(";
        (signature.append(javaTypeCode<Arguments>()), ...);
        signature.append(")").append(javaTypeCode<Result>());

        const JavaValue result = invokeStatic(className, method, signature, {JavaValue{arguments}...});
        if constexpr (!std::is_void_v<Result>)
            return javaCast<Result>(result);
    }

    /// Registering a name again replaces the earlier function.
    virtual void registerNatives(std::string_view className, std::span<const NativeMethod> methods) = 0;

private:
    virtual JavaValue invokeStatic(std::string_view className, std::string_view method, std::string_view signature,
                                   const JavaArguments& arguments) = 0;
};

} // namespace torvane
