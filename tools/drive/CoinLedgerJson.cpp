/*
 * Turns what the level scripts can pay into one JSON text. Every level is counted into a ledger
 * and written out at once, next to its thresholds and its squad. The kinds met on the way are
 * gathered in a set, and the enemies they name are described after the last level. The writer only
 * appends, so keys, values and closing calls must come in exactly the order of the output.
 */
#include "drive/CoinLedgerJson.h"

#include "core/Game.h"
#include "levels/CoinLedger.h"
#include "levels/LevelScript.h"
#include "objects/Stage.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <set>

namespace torvane {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Scripts are written for it; a taller or shorter view moves enemies, but sends in the same.
constexpr Size designView{2048, stage::designHeight};

float hitPointsOf(EnemyKind kind) {
    // The dummy is answered here, without a lookup among the enemy definitions.
    if (kind == EnemyKind::e_dummy)
        return 0;
    return game().enemyDefinitions.at(std::string(objectName(kind)))["properties"]["hp"].asFloat();
}

void writeName(Writer& writer, EnemyKind kind) {
    const std::string_view name = objectName(kind);
    // A string view need not end in a null character, so its length goes along.
    writer.String(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

// Adds members to an object that the caller has already opened and will close.
void writeLedger(Writer& writer, const CoinLedger& ledger) {
    writer.Key("kills");
    writer.StartObject();
    // The enemy's name is the key here and the count its value, as in a name followed by 12.
    for (auto [kind, count] : ledger.kills) {
        writeName(writer, kind);
        writer.Int(count);
    }
    writer.EndObject();
    writer.Key("gold_bars");
    writer.StartArray();
    // The lists stay nested: one inner array for each entry, even an empty one.
    for (const std::vector<EnemyKind>& kinds : ledger.goldBars) {
        writer.StartArray();
        for (EnemyKind kind : kinds)
            writeName(writer, kind);
        writer.EndArray();
    }
    writer.EndArray();
    writer.Key("loose_coins");
    writer.Double(ledger.looseCoins);
    writer.Key("fillers");
    writer.StartArray();
    // The number of draws stands beside the options, each with its own weight, so a reader can
    // work out the odds.
    for (const CoinLedger::Filler& filler : ledger.fillers) {
        writer.StartObject();
        writer.Key("draws");
        writer.Int(filler.draws);
        writer.Key("options");
        writer.StartArray();
        for (const CoinLedger::Choice& choice : filler.options) {
            writer.StartObject();
            writer.Key("enemy");
            writeName(writer, choice.kind);
            writer.Key("kills");
            writer.Int(choice.kills);
            writer.Key("gold_bar");
            writer.Bool(choice.hasGoldBar);
            writer.Key("weight");
            writer.Int(choice.weight);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
}

} // namespace

std::string coinLedgerJson() {
    game().preloadGame();
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    std::set<EnemyKind> seen;
    writer.StartObject();
    writer.Key("levels");
    writer.StartArray();
    for (int index = 0; index < LevelScript::levelCount; ++index) {
        const CoinLedger ledger = countCoins(LevelScript::wholeLevel(index, designView));
        const auto [twoStarCoins, threeStarCoins] = game().levelCoinThresholds.at(index);
        writer.StartObject();
        // Levels are counted from 0 inside and from 1 in the output, so index 0 is written as
        // level 1.
        writer.Key("level");
        writer.Int(index + 1);
        writer.Key("two_star_coins");
        writer.Int(twoStarCoins);
        writer.Key("three_star_coins");
        writer.Int(threeStarCoins);
        writer.Key("unlucky_pay");
        writer.Int(ledger.unluckyPay(CoinLedger::definedCoin));
        writer.Key("squad");
        writer.StartArray();
        for (const std::string& bird : game().levelSquads.at(index))
            writer.String(bird.c_str());
        writer.EndArray();
        writeLedger(writer, ledger);
        writer.EndObject();
        // Fillers are added as well as kills, because a kind may turn up only as an option of a
        // draw.
        for (auto [kind, count] : ledger.kills)
            seen.insert(kind);
        for (const CoinLedger::Filler& filler : ledger.fillers)
            for (const CoinLedger::Choice& choice : filler.options)
                seen.insert(choice.kind);
    }
    writer.EndArray();
    writer.Key("enemies");
    writer.StartObject();
    // The set holds each kind once, however many levels send it in.
    for (EnemyKind kind : seen) {
        writeName(writer, kind);
        writer.StartObject();
        writer.Key("coin");
        writer.Double(CoinLedger::definedCoin(kind));
        writer.Key("hp");
        writer.Double(hitPointsOf(kind));
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
    // The text is copied into the returned string before the buffer goes.
    return buffer.GetString();
}

} // namespace torvane
