#pragma once
// The saved form of a fighter: the save file "<Name>.txt" with one tag per saved
// FighterStats field, and the fighters' ownership list "ALL_MY_FIGHTERS.txt".
//
// One writer and one reader, each driven by a variant: the screens that carry their
// own member of a family call these with their variant.
#include <string>

#include "fighters/FighterStats.h"

namespace fighters {

enum class RecordWriterVariant {
    Full,       // fighter store: attributes as they are (finalValues) or divided by 10
    RewardBox,  // career reward box and coins unlock: attributes divided by 10
    FirstRun,   // first run and reset: fixed starting values, "fightingStyle" = "Boxing"
    Creator,    // creator, for a slot without a record: no face blends, colours Green
};

enum class RecordReaderVariant {
    Full,     // owned-fighter loading and the selection screens: "NoShorts" = no shorts
    FaceOff,  // career face-off and fight set-up: only an empty Shorts_Name = no shorts
    Creator,  // the creator: no ShownName, face blends or style int; PantsBool as stored
};

// The key of one record tag: "<fileName>.txt?tag=<tag>".
std::string RecordKey(const std::string& fileName, const std::string& tag);

// Writes every tag of the variant's set from `fighter` (tag by tag, over any old ones).
// `finalValues` is read by the Full variant only.
void WriteRecord(FighterStats& fighter, const std::string& fileName, RecordWriterVariant variant,
                 bool finalValues = true);

// Overlays the record onto `fighter`. A required tag that is missing throws the save
// library's error (owned fighters always have complete records).
void ReadRecord(FighterStats& fighter, const std::string& fileName, RecordReaderVariant variant);

// The fighters' ownership list: one tag per owned fighter, its value the same name.
namespace FighterOwnership {
inline constexpr const char* kFile = "ALL_MY_FIGHTERS.txt";
void Add(const std::string& name);
bool Has(const std::string& name);
void Clear();
}  // namespace FighterOwnership

}  // namespace fighters
