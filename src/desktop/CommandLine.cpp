/*
 * Option descriptions are gathered in a list first and reach CLI11 only when parse builds its
 * parser. Flags and readers write straight into variables that the caller owns, so those, the
 * CommonOptions given to the constructor among them, must outlive parse. A reader refuses its text
 * by throwing std::invalid_argument, whose message parse puts after the word "expected" in a
 * one-line error.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace torvane {
namespace {

// The whole text must be the number: "12px" is refused because reading stops before the end, and
// empty text because nothing is read. Both bounds are allowed, and a NaN fails the comparisons.
template <class Number>
std::optional<Number> numberIn(std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool isValid = error == std::errc{} && end == text.end() && value >= least && value <= most;
    return isValid ? std::optional(value) : std::nullopt;
}

Size readSize(std::string_view text) {
    constexpr int smallest = 160;
    constexpr int largest = 8192;
    // For "1280x720" the cross is at 4, so the sides are "1280" and "720". For "1280" both offsets
    // are held to the text's size of 4, which leaves the height empty and refused; an offset of 5
    // would make substr throw std::out_of_range, which parse does not turn into a usage message.
    const std::size_t cross = std::min(text.find('x'), text.size());
    const auto width = numberIn(text.substr(0, cross), smallest, largest);
    const auto height = numberIn(text.substr(std::min(cross + 1, text.size())), smallest, largest);
    if (!width || !height || *height > *width)
        throw std::invalid_argument(
            fmt::format("a landscape size such as 1280x720, with sides of {} to {}", smallest, largest));
    return {static_cast<float>(*width), static_cast<float>(*height)};
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description, CommonOptions& common)
    : program(std::move(program)), description(std::move(description)) {
    addOption("--size", "WxH", "The screen in pixels (1280x720)",
              [&common](const std::string& text) { common.size = readSize(text); });
    addOption("--save-dir", "DIR", "Where the saved game lives",
              [&common](const std::string& text) { common.saveDir = text; });
    addChoice<GameLanguage>("--language", "English, Persian or Arabic; the choice is saved",
                            {{"en", e_english}, {"fa", e_persian}, {"ar", e_arabic}}, common.language);
    addChoice<AdMode>("--ads", "Rewarded videos: a five-second card of our own (house), or none",
                      {{"house", AdMode::house}, {"none", AdMode::none}}, common.ads);
}

void CommandLine::addFlag(std::string name, std::string help, bool& value) {
    entries.push_back({.name = std::move(name), .help = std::move(help), .flag = &value});
}

void CommandLine::addOption(std::string name, std::string valueName, std::string help, Reader reader) {
    entries.push_back({std::move(name), std::move(valueName), std::move(help), std::move(reader)});
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) const {
    CLI::App app(description, program);
    app.footer(footer);
    if (!version.empty())
        app.set_version_flag("--version", version);
    for (const Entry& entry : entries) {
        if (entry.flag) {
            app.add_flag(entry.name, *entry.flag, entry.help);
            continue;
        }
        const auto read = [&entry](const std::string& text) {
            try {
                entry.reader(text);
            } catch (const std::invalid_argument& expected) {
                throw CLI::ValidationError(fmt::format("expected {}, not \"{}\"", expected.what(), text));
            }
        };
        // take_all lets an option be repeated: with --size given twice, the reader runs for both
        // and the second size stays.
        app.add_option(entry.name, entry.help)->type_name(entry.valueName)->take_all()->each(read);
    }

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success, thrown for help and the version, derives from ParseError, so it has to be
        // caught first; exit prints the text and gives 0.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", program, error.what());
        return usageError;
    }
}

double CommandLine::readNumber(const std::string& text, double least, double most) {
    if (const auto value = numberIn(text, least, most))
        return *value;
    throw std::invalid_argument(fmt::format("a number from {} to {}", least, most));
}

long CommandLine::readWholeNumber(const std::string& text, long least, long most) {
    if (const auto value = numberIn(text, least, most))
        return *value;
    throw std::invalid_argument(fmt::format("a whole number from {} to {}", least, most));
}

} // namespace torvane
