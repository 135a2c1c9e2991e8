/*
 * Checks how plist and JSON text becomes a tree of values, what a misread of that tree reports,
 * and how a file name is looked up through a list of folders. The value tests share one plist, and
 * the malformed inputs are judged by their error text, which must begin with the name handed to
 * the parser. The file tests depend on the order of the search paths.
 */
#include "AssetFolder.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

constexpr std::string_view crowPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>crow</key>
  <dict>
    <key>hp</key><real>-12.75</real>
    <key>coin</key><integer>3</integer>
    <key>speed</key><string> 2.5 </string>
    <key>flips</key><true/>
    <key>name</key><string>Tom &amp; Co</string>
    <key>blank</key><string> </string>
    <key>spots</key><array><string>{1.5, -2}</string><dict> </dict></array>
  </dict>
</dict></plist>)";

TEST(Value, NumbersBoolsAndNumericStringsConvertFreely) {
    const Value crow = parsePlist(crowPlist, "crow.plist")["crow"];
    EXPECT_EQ(crow["hp"].asFloat(), -12.75f);
    // The fraction is cut off towards zero: rounding or flooring -12.75 would give -13.
    EXPECT_EQ(crow["hp"].asInt(), -12);
    EXPECT_TRUE(crow["coin"].asBool());
    EXPECT_EQ(crow["speed"].asFloat(), 2.5f);
    EXPECT_EQ(crow["flips"].asInt(), 1);
    EXPECT_EQ(crow["name"].asString(), "Tom & Co");
    EXPECT_EQ(crow["blank"].asString(), " ");
    EXPECT_EQ(crow["spots"][0].asPoint(), Vec2(1.5f, -2));
    EXPECT_TRUE(crow["spots"][1].asMap().empty());
    EXPECT_EQ(crow.get("armour", 7).asInt(), 7);
}

TEST(Value, AMisreadNamesTheFileAndTheKey) {
    const Value crow = parsePlist(crowPlist, "crow.plist")["crow"];
    // Indexing with a missing key is an error, unlike get() with its fallback, and the path stops
    // at the map that lacks the key.
    EXPECT_EQ(assetErrorOf([&] { crow["armour"]; }), "crow.plist: crow: the key \"armour\" is missing");
    EXPECT_EQ(assetErrorOf([&] { crow["name"].asInt(); }),
              "crow.plist: crow/name: expected a number, found \"Tom & Co\"");
    EXPECT_EQ(assetErrorOf([&] { crow["spots"][1].asPoint(); }),
              "crow.plist: crow/spots/1: expected a point {x,y}, found a map");
    EXPECT_EQ(assetErrorOf([&] { crow["spots"][2]; }), "crow.plist: crow/spots: element 2 is missing from a list of 2");
}

TEST(Plist, AMalformedFileIsAnErrorThatNamesIt) {
    // Each array is closed again, so only the nesting is at fault; a parser that recursed 100000
    // levels deep without a limit could exhaust the stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    for (int i = 0; i < 100000; ++i)
        deep += "</array>";
    for (const std::string& body : std::vector<std::string>{
             "", "<dict>", "<dict><key>a</key></dict>", "<dict><string>a</string><true/></dict>", "<real>nan</real>",
             "<integer>99999999999</integer>", "<integer>1x</integer>", "<date>today</date>", deep}) {
        const std::string error = assetErrorOf([&] { parsePlist("<plist>" + body + "</plist>", "bad.plist"); });
        // The body is cut to 50 characters because the nested one is 1.5 million long.
        EXPECT_TRUE(error.starts_with("bad.plist: ")) << body.substr(0, 50);
    }
}

TEST(Json, StringsAndKeysAreRawBytes) {
    // Neither 0xE9 nor 0xFF forms valid UTF-8 here, yet both must come through unchanged, while
    // the escaped \n still turns into a line break.
    const Value json = parseJson("{\"\xe9\": [\"\xff\\n\", 4, 0.5, null]}", "texts.json");
    EXPECT_EQ(json["\xe9"][0].asString(), "\xff\n");
    EXPECT_EQ(json["\xe9"][1].asInt(), 4);
    EXPECT_TRUE(json["\xe9"][3].isNone());
}

TEST(Json, AMalformedFileIsAnErrorThatNamesIt) {
    EXPECT_TRUE(assetErrorOf([] { parseJson("{\n\"a\": }", "bad.json"); }).starts_with("bad.json: line 2: "));
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(assetErrorOf([&] { parseJson(deep, "bad.json"); }).starts_with("bad.json: "));
    // The explicit length of 4 keeps the NUL and the brace behind it in the view; measured as a C
    // string, the text would end after a valid {}.
    EXPECT_EQ(assetErrorOf([] { parseJson(std::string_view("{}\0{", 4), "bad.json"); }),
              "bad.json: line 1: a NUL byte is no JSON");
}

TEST(Files, TheFirstSearchPathThatHoldsAFileWins) {
    const AssetFolder folder;
    folder.write("near/birds/a.txt", "near");
    folder.write("far/birds/a.txt", "far");
    files::setSearchPaths({"none", "near", "far"});
    EXPECT_EQ(files::readText("birds/a.txt"), "near");
    EXPECT_EQ(files::readText(files::fullPath("birds/a.txt")), "near");
    EXPECT_FALSE(files::exists("birds"));

    // The same name was just read from "near", so an earlier lookup must not outlive a change of
    // the paths.
    files::setSearchPaths({"far", "near"});
    EXPECT_EQ(files::readText("birds/a.txt"), "far");
}

TEST(Files, AMissingFileReadsAsEmptyAndIsListedOnce) {
    const AssetFolder folder;
    EXPECT_EQ(files::readText("gone.txt"), "");
    EXPECT_TRUE(readPlist("gone.plist").asMap().empty());
    EXPECT_TRUE(assetErrorOf([] { readPlist("gone.plist")["crow"]; }).starts_with("gone.plist (not found)"));
    // Two reads of the missing plist leave one entry, and the missing text file leaves none.
    EXPECT_EQ(files::missingAssets(), std::vector<std::string>{"gone.plist"});
}

} // namespace
} // namespace torvane
