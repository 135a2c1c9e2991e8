#pragma once

#include "core/GameTypes.h"
#include "desktop/services/HouseAds.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace torvane {

/// The options that every way of running the game shares.
struct CommonOptions {
    Size size{1280, 720};
    std::string saveDir;
    std::optional<GameLanguage> language;
    AdMode ads = AdMode::house;
};

/// A program's options. It keeps the parser's large header out of everything else.
class CommandLine {
public:
    /// Takes an option's text; throws `std::invalid_argument`, saying what was expected, to refuse it.
    using Reader = std::function<void(const std::string& text)>;

    static constexpr int usageError = 2;

    CommandLine(std::string program, std::string description, CommonOptions& common);

    void addFlag(std::string name, std::string help, bool& value);
    /// The reader runs once for each time the option is given.
    void addOption(std::string name, std::string valueName, std::string help, Reader reader);
    template <class T, class Target>
    void addChoice(std::string name, std::string help, std::map<std::string, T> choices, Target& value) {
        std::string names;
        for (const auto& choice : choices)
            names += (names.empty() ? "" : "|") + choice.first;
        addOption(std::move(name), names, std::move(help), [=, &value](const std::string& text) {
            if (!choices.contains(text))
                throw std::invalid_argument(names);
            value = choices.at(text);
        });
    }
    void setVersion(std::string text) { version = std::move(text); }
    void setFooter(std::string text) { footer = std::move(text); }

    /// Empty when the program should go on. Otherwise help, the version or a one-line error has been printed, and
    /// this is the exit status.
    std::optional<int> parse(int argc, const char* const* argv) const;

    /// For readers.
    static double readNumber(const std::string& text, double least, double most);
    static long readWholeNumber(const std::string& text, long least, long most);

private:
    struct Entry {
        std::string name;
        std::string valueName;
        std::string help;
        Reader reader;
        bool* flag = nullptr;
    };

    std::string program;
    std::string description;
    std::string version;
    std::string footer;
    std::vector<Entry> entries;
};

} // namespace torvane
