/*
 * Puts fuzz input on disk for readers that want a path, and walks a parsed tree through each
 * conversion.
 */
#include "Fuzzing.h"

#include "engine/files/Value.h"

#include <fstream>

namespace torvane::fuzzing {

std::string writeScratchFile(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = scratchFolder() / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is handed on.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path.string();
}

void readEveryValue(const Value& value, std::string_view fileName) {
    // One guard for each conversion, because a refusal throws and would otherwise skip those after
    // it.
    expectClearRefusal(fileName, [&] { value.asBool(); });
    expectClearRefusal(fileName, [&] { value.asInt(); });
    expectClearRefusal(fileName, [&] { value.asDouble(); });
    expectClearRefusal(fileName, [&] { value.asString(); });
    expectClearRefusal(fileName, [&] { value.asPoint(); });
    if (value.isList())
        for (const Value& element : value.asList())
            readEveryValue(element, fileName);
    if (value.isMap())
        for (const auto& [key, element] : value.asMap())
            readEveryValue(element, fileName);
}

} // namespace torvane::fuzzing
