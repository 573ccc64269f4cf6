/*
 * Turns a fighter's chosen enumerators into the values derived from them: style and weight-class
 * data come from lookup tables, super moves become attack ids, and hair or beard colours become an
 * index and then a colour. CalcAvaiblePunches refreshes the moves, style and weight class in one
 * call, while colour takes two steps through the shared ColorSwitchInt. A selection outside its
 * range does not throw; it leaves the affected scalar values as they were. The lower part exposes
 * the fields, operations and enumerator names to the engine, so the name lists there must follow
 * the enum declarations.
 */
#include "fighters/FighterStats.h"

#include "platform/core/Enums.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"

namespace fighters {

namespace {

// Indexed by WeightClass, so the order must follow the enumerators.
const char* const kWeightClassNames[] = {"Lightweight", "Middleweight", "Heavyweight"};

// Splits text at spaces, so "P K CD" becomes three items. Repeated spaces add no empty items, and
// an empty text gives an empty list. The text must be a non-null, terminated string.
std::vector<std::string> order(const char* text) {
    std::vector<std::string> out;
    std::string item;
    for (const char* p = text;; ++p) {
        // The terminator is handled like a space so that the last item is stored before the loop
        // ends.
        if (*p == ' ' || *p == '\0') {
            if (!item.empty()) out.push_back(item);
            item.clear();
            if (*p == '\0') break;
        } else {
            item += *p;
        }
    }
    return out;
}

// Appends the slot's AttackId, or logs "NOTHING" for a value outside its enumeration.
void addSlot(std::vector<int>& list, int attackId, int value, int maxValue) {
    // 0 is None, an ordinary empty slot, so it is skipped before the check that logs.
    if (value == 0) return;
    if (value < 0 || value > maxValue || attackId == 0) {
        engine::Log::Info("NOTHING");
        return;
    }
    list.push_back(attackId);
}

// Highest valid value for each punch slot: 12 for slots 1 to 5, 10 for slot 6 and 11 for slot 7.
// These limits must match the last enumerator of SuperPunches1 to SuperPunches7.
int punchMax(int family) { return family <= 5 ? 12 : family == 6 ? 10 : 11; }
// Slot 7 has two kicks more than the others, hence 29 against 27.
int kickMax(int family) { return family <= 6 ? 27 : 29; }

}  // namespace

const std::vector<StyleRow>& StyleTable() {
    // Built once, on the first call, and shared by reference afterwards. Row position is the
    // FightingStyle value, so a row inserted or moved here shifts the styles after it. Columns
    // follow StyleRow: text, order, ground percentage, ground steps, then punch, special kick and
    // special punch damage. Only the SAMBO row has damage values other than 1.0, and SAMBO, BJJ
    // and JUDO are the rows with 3 ground steps.
    static const std::vector<StyleRow> table = {
        {"WRESTLING", order("P P P P K P P K G CD"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"KICKBOXING", order("K K P K K P P K G CK"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"BOXING", order("P P P P P G P K P CD"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"BRAWLING", order("P P P P P G P K P CD"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"SAMBO", order("P P K G P P G P K"), 50, 3, 0.8f, 0.7f, 0.9f},
        {"GAIDO JUTSO", order("K K P K K P P K G CK"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"MUAY THAI", order("K K P K K P P K G CK"), 20, 1, 1.0f, 1.0f, 1.0f},
        {"BJJ", order("P P K G P P G P K"), 60, 3, 1.0f, 1.0f, 1.0f},
        {"KARATE", order("K K P K K P P K G CK"), 10, 1, 1.0f, 1.0f, 1.0f},
        {"JEET KUNE DO", order("K K P K K P P K G CK"), 10, 1, 1.0f, 1.0f, 1.0f},
        {"JUDO", order("P P K G P P G P K"), 60, 3, 1.0f, 1.0f, 1.0f},
        {"TAEKWONDO", order("K K P K K P P K G CK"), 10, 1, 1.0f, 1.0f, 1.0f},
        {"WUSHU", order("K K P K K P P K G CK"), 10, 1, 1.0f, 1.0f, 1.0f},
        {"CAPOEIRA", order("K K P K K P P K G CK"), 20, 1, 1.0f, 1.0f, 1.0f},
    };
    return table;
}

const std::vector<engine::Color>& HairColorTable() {
    static const std::vector<engine::Color> table = [] {
        // Row position is the HairColor value; a BeardColor is one higher than its row. Rows 0 and
        // 1 hold the same colour, so Blond_Light and Medium_Blond look alike.
        const int rgb[15][3] = {{255, 233, 169}, {255, 233, 169}, {154, 129, 88}, {167, 133, 106},
                                {129, 101, 79},  {41, 28, 18},    {13, 13, 13},   {181, 82, 57},
                                {141, 74, 67},   {150, 25, 25},   {165, 107, 70}, {183, 166, 158},
                                {161, 38, 178},  {35, 35, 197},   {69, 176, 69}};
        std::vector<engine::Color> out;
        // The cast comes before the division because integer division would turn every component
        // below 255 into 0. Green, row 14, becomes about 0.27, 0.69, 0.27 with alpha 1.
        for (auto& c : rgb)
            out.emplace_back(static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f,
                             static_cast<float>(c[2]) / 255.0f, 1.0f);
        return out;
    }();
    return table;
}

// The same slot value can mean different attacks in different slots, which is why family is
// needed. Value 10 gives 113 in slots 1 to 5 but 109 in slots 6 and 7. Values 1 to 8 map to 100 to
// 107 in every slot, and 9 maps to 108.
int SuperPunchAttackId(int family, int value) {
    // This check also protects the fall-through at the end: past it, value 11 with a family above
    // 5 can only be slot 7.
    if (family < 1 || family > 7 || value < 1 || value > punchMax(family)) return 0;
    if (value <= 8) return value + 99;
    if (value == 9) return 108;
    if (family <= 5) return value == 10 ? 113 : value == 11 ? 114 : 115;
    if (value == 10) return 109;
    return 116;  // SuperHook of the seventh slot
}

// Kick ids run on without gaps, so LowKick_13 with value 1 gives 13 and SwitchKick_41 with value
// 29 gives 41. The family only sets the upper limit: value 28 gives 40 in slot 7 and 0 in slots 1
// to 6.
int SuperKickAttackId(int family, int value) {
    if (family < 1 || family > 7 || value < 1 || value > kickMax(family)) return 0;
    return value + 12;
}

// Leaves one name in WeightClass_List for a valid class; value 1 gives "Middleweight". With an
// invalid class the list ends empty while WeightClassString keeps its earlier text.
void FighterStats::Weight_Classes() {
    int w = static_cast<int>(weightclass);
    WeightClass_List.clear();
    if (w < 0 || w > 2) return;
    WeightClassString = kWeightClassNames[w];
    WeightClass_List.push_back(WeightClassString);
}

// Copies the style's table row into the fighter. An invalid style empties the order list and logs,
// but the display text, ground values and damage values stay as the last valid style set them.
void FighterStats::Fighting_Style() {
    FightingStyle_Order_List.clear();
    int s = static_cast<int>(fightingStyle);
    if (s < 0 || s >= static_cast<int>(StyleTable().size())) {
        engine::Log::Info("NOTHING");
        return;
    }
    const StyleRow& row = StyleTable()[static_cast<size_t>(s)];
    // A copy, so changing one fighter's order list does not alter the shared table.
    FightingStyle_Order_List = row.order;
    FightinStyle_String = row.display;
    GroundPercentage = row.groundPercentage;
    GroundStepsInt = row.groundSteps;
    PunchDmg = row.punchDmg;
    SpecialKickDmg = row.specialKickDmg;
    SpecialPunchDmg = row.specialPunchDmg;
}

// Defines one punch slot function. A macro is used because each slot's field has its own name and
// enum type, while the work is the same once the value is an int. The function appends without
// clearing, so running it twice adds the id twice. Slot 2 holding BackFist_R, value 2, appends
// 101.
#define FIGHTERS_PUNCH_SLOT(n)                                               \
    void FighterStats::Super_Punches##n() {                                  \
        int v = static_cast<int>(superpunches##n);                           \
        addSlot(SuperPunchesList, SuperPunchAttackId(n, v), v, punchMax(n)); \
    }
// Same pattern for kicks, appending to SuperKicksList: slot 7 holding KneeKick_40, value 28,
// appends 40.
#define FIGHTERS_KICK_SLOT(n)                                            \
    void FighterStats::Super_Kicks##n() {                                \
        int v = static_cast<int>(superkicks##n);                         \
        addSlot(SuperKicksList, SuperKickAttackId(n, v), v, kickMax(n)); \
    }
FIGHTERS_PUNCH_SLOT(1)
FIGHTERS_PUNCH_SLOT(2)
FIGHTERS_PUNCH_SLOT(3)
FIGHTERS_PUNCH_SLOT(4)
FIGHTERS_PUNCH_SLOT(5)
FIGHTERS_PUNCH_SLOT(6)
FIGHTERS_PUNCH_SLOT(7)
FIGHTERS_KICK_SLOT(1)
FIGHTERS_KICK_SLOT(2)
FIGHTERS_KICK_SLOT(3)
FIGHTERS_KICK_SLOT(4)
FIGHTERS_KICK_SLOT(5)
FIGHTERS_KICK_SLOT(6)
FIGHTERS_KICK_SLOT(7)
#undef FIGHTERS_PUNCH_SLOT
#undef FIGHTERS_KICK_SLOT

void FighterStats::CalcAvaiblePunches() {
    // Cleared first because the slot functions only append; without this, repeated calls would
    // pile up old ids. Two slots with the same move still give two equal entries, and empty slots
    // leave no gap, so a list position is not a slot number.
    SuperPunchesList.clear();
    Super_Punches1();
    Super_Punches2();
    Super_Punches3();
    Super_Punches4();
    Super_Punches5();
    Super_Punches6();
    Super_Punches7();
    SuperKicksList.clear();
    Super_Kicks1();
    Super_Kicks2();
    Super_Kicks3();
    Super_Kicks4();
    Super_Kicks5();
    Super_Kicks6();
    Super_Kicks7();
    // Neither call depends on the super-move lists; they are here so that one call brings style
    // and weight class up to date too.
    Fighting_Style();
    Weight_Classes();
}

// HairColor values are table rows already, so the index is taken unchanged. An invalid value logs
// and leaves ColorSwitchInt alone, which may then still hold a beard's index.
void FighterStats::HairColorSwitch() {
    int h = static_cast<int>(haircolor);
    if (h < 0 || h > 14) {
        engine::Log::Info("NOTHING");
        return;
    }
    ColorSwitchInt = h;
}

// Writes the same ColorSwitchInt as HairColorSwitch, so the later of the two calls wins. Run
// ColorSwitchFunc after one and before the other if both colours are needed.
void FighterStats::BeardColorSwitch() {
    int b = static_cast<int>(beardColor);
    // Nothing, value 0, has no colour row; it takes this path and the previous index remains.
    if (b < 1 || b > 15) {
        engine::Log::Info("NOTHING");
        return;
    }
    // BeardColor starts with Nothing, which puts each colour one above its HairColor value: beard
    // Black is 7 and becomes row 6, the same row as hair Black.
    ColorSwitchInt = b - 1;
}

// Second step of the colour choice: looks up the index left by HairColorSwitch or
// BeardColorSwitch. ColorSwitchInt is a public field that can be set directly, so it is checked
// again before indexing; outside 0 to 14 HairColorSetup does not change.
void FighterStats::ColorSwitchFunc() {
    if (ColorSwitchInt < 0 || ColorSwitchInt > 14) return;
    HairColorSetup = HairColorTable()[static_cast<size_t>(ColorSwitchInt)];
}

// Binds each field to a text name. The names are separate from the C++ identifiers, so renaming a
// member does not rename what is registered here, and a new field is not registered until it gets
// a line of its own. Derived fields are listed beside the chosen ones, so both kinds can be
// reached by name.
void FighterStats::Reflect(engine::ClassBuilder<FighterStats>& c) {
    c.field("Not_In_Career", &FighterStats::Not_In_Career);
    c.field("Avaible_Store", &FighterStats::Avaible_Store);
    c.field("YourFighter", &FighterStats::YourFighter);
    c.field("Price", &FighterStats::Price);
    c.field("ChallengeUnlock", &FighterStats::ChallengeUnlock);
    c.field("QuickFight", &FighterStats::QuickFight);
    c.field("Lightweight_Challange", &FighterStats::Lightweight_Challange);
    c.field("Middleweight_Challange", &FighterStats::Middleweight_Challange);
    c.field("Heavyweight_Challange", &FighterStats::Heavyweight_Challange);
    c.field("Your_Customize_Fighter_LW", &FighterStats::Your_Customize_Fighter_LW);
    c.field("Your_Customize_Fighter_MW", &FighterStats::Your_Customize_Fighter_MW);
    c.field("Your_Customize_Fighter_HW", &FighterStats::Your_Customize_Fighter_HW);
    c.field("Rumble_Challange", &FighterStats::Rumble_Challange);
    c.field("Name", &FighterStats::Name);
    c.field("Skin_Name", &FighterStats::Skin_Name);
    c.field("ShownName", &FighterStats::ShownName);
    c.field("Surname", &FighterStats::Surname);
    c.field("CountryName", &FighterStats::CountryName);
    c.field("Prefab_MeshName", &FighterStats::Prefab_MeshName);
    c.field("PantsBool", &FighterStats::PantsBool);
    c.field("Shorts_Name", &FighterStats::Shorts_Name);
    c.field("Gloves_Name", &FighterStats::Gloves_Name);
    c.field("NormalMap_Name", &FighterStats::NormalMap_Name);
    c.field("Chinesef", &FighterStats::Chinesef);
    c.field("Afrof", &FighterStats::Afrof);
    c.field("SpecularMap_Name", &FighterStats::SpecularMap_Name);
    c.field("Tattoo_Name", &FighterStats::Tattoo_Name);
    c.field("Hair_Name", &FighterStats::Hair_Name);
    c.field("Beard_Name", &FighterStats::Beard_Name);
    c.field("Height", &FighterStats::Height);
    c.field("Fat", &FighterStats::Fat);
    c.field("Muscle", &FighterStats::Muscle);
    c.field("Health", &FighterStats::Health);
    c.field("Power", &FighterStats::Power);
    c.field("Speed", &FighterStats::Speed);
    c.field("Stamina", &FighterStats::Stamina);
    c.field("Defense", &FighterStats::Defense);
    c.field("IdleFloat", &FighterStats::IdleFloat);
    c.field("TrainingBoost", &FighterStats::TrainingBoost);
    c.field("weightclass", &FighterStats::weightclass);
    c.field("WeightClassString", &FighterStats::WeightClassString);
    c.field("WeightClass_List", &FighterStats::WeightClass_List);
    c.field("fightingStyle", &FighterStats::fightingStyle);
    c.field("GroundPercentage", &FighterStats::GroundPercentage);
    c.field("GroundStepsInt", &FighterStats::GroundStepsInt);
    c.field("FightinStyle_String", &FighterStats::FightinStyle_String);
    c.field("PunchDmg", &FighterStats::PunchDmg);
    c.field("SpecialKickDmg", &FighterStats::SpecialKickDmg);
    c.field("SpecialPunchDmg", &FighterStats::SpecialPunchDmg);
    c.field("superpunches1", &FighterStats::superpunches1);
    c.field("superpunches2", &FighterStats::superpunches2);
    c.field("superpunches3", &FighterStats::superpunches3);
    c.field("superpunches4", &FighterStats::superpunches4);
    c.field("superpunches5", &FighterStats::superpunches5);
    c.field("superpunches6", &FighterStats::superpunches6);
    c.field("superpunches7", &FighterStats::superpunches7);
    c.field("superkicks1", &FighterStats::superkicks1);
    c.field("superkicks2", &FighterStats::superkicks2);
    c.field("superkicks3", &FighterStats::superkicks3);
    c.field("superkicks4", &FighterStats::superkicks4);
    c.field("superkicks5", &FighterStats::superkicks5);
    c.field("superkicks6", &FighterStats::superkicks6);
    c.field("superkicks7", &FighterStats::superkicks7);
    c.field("haircolor", &FighterStats::haircolor);
    c.field("beardColor", &FighterStats::beardColor);
    c.field("FightingStyle_Order_List", &FighterStats::FightingStyle_Order_List);
    c.field("SuperPunchesList", &FighterStats::SuperPunchesList);
    c.field("SuperKicksList", &FighterStats::SuperKicksList);
    c.field("ColorSwitchInt", &FighterStats::ColorSwitchInt);
    c.field("HairColorSetup", &FighterStats::HairColorSetup);
    c.field("Stage_OF_Unlocking", &FighterStats::Stage_OF_Unlocking);
    c.field("WeightClass_To_Unlock", &FighterStats::WeightClass_To_Unlock);
    // The per-slot functions are left out; by name, the super-move lists are rebuilt through
    // CalcAvaiblePunches, which clears them first.
    c.method("Weight_Classes", &FighterStats::Weight_Classes)
        .method("Fighting_Style", &FighterStats::Fighting_Style)
        .method("CalcAvaiblePunches", &FighterStats::CalcAvaiblePunches)
        .method("HairColorSwitch", &FighterStats::HairColorSwitch)
        .method("BeardColorSwitch", &FighterStats::BeardColorSwitch)
        .method("ColorSwitchFunc", &FighterStats::ColorSwitchFunc);
}

ENGINE_REGISTER(FighterStats);

namespace {
// Turns each list entry into a quoted name with a trailing comma and drops its number. The
// registered lists therefore carry names only, and position is what ties a name to its value:
// entries have to start at 0 and leave no gaps.
#define MMA_ENUM_NAME(name, value) #name,
// Namespace-scope objects, so registration happens in their constructors and no function has to
// call it.
const engine::EnumRegistration<FighterStats::WeightClass> regWeightClass({"Lightweight",
                                                                          "Middleweight",
                                                                          "Heavyweight"});
const engine::EnumRegistration<FighterStats::SuperPunches1> regSuperPunches1(
    {MMA_SUPER_PUNCH_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperPunches2> regSuperPunches2(
    {MMA_SUPER_PUNCH_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperPunches3> regSuperPunches3(
    {MMA_SUPER_PUNCH_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperPunches4> regSuperPunches4(
    {MMA_SUPER_PUNCH_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperPunches5> regSuperPunches5(
    {MMA_SUPER_PUNCH_VALUES(MMA_ENUM_NAME)});
// Written out because slot 6 leaves the shared list at value 9, with SuperManPunch in place of
// OverheadJumpPunch, and ends at 10.
const engine::EnumRegistration<FighterStats::SuperPunches6> regSuperPunches6(
    {"None", "BackFist_L", "BackFist_R", "Elbow_L", "OverHeadPunch_R", "ElbowR", "OverHeadPunch_L",
     "LeftUpperCut", "RightUppercut", "SuperManPunch", "Spinning_SuperManPunch"});
// The slot 6 names plus SuperHook at 11.
const engine::EnumRegistration<FighterStats::SuperPunches7> regSuperPunches7(
    {"None", "BackFist_L", "BackFist_R", "Elbow_L", "OverHeadPunch_R", "ElbowR", "OverHeadPunch_L",
     "LeftUpperCut", "RightUppercut", "SuperManPunch", "Spinning_SuperManPunch", "SuperHook"});
const engine::EnumRegistration<FighterStats::SuperKicks1> regSuperKicks1(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperKicks2> regSuperKicks2(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperKicks3> regSuperKicks3(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperKicks4> regSuperKicks4(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperKicks5> regSuperKicks5(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
const engine::EnumRegistration<FighterStats::SuperKicks6> regSuperKicks6(
    {MMA_SUPER_KICK_VALUES(MMA_ENUM_NAME)});
// The first 28 names, None to JumpStichKick_39, repeat the shared kick list; KneeKick_40 and
// SwitchKick_41 follow as 28 and 29.
const engine::EnumRegistration<FighterStats::SuperKicks7> regSuperKicks7({"None",
                                                                          "LowKick_13",
                                                                          "MidKick_14",
                                                                          "HighKick_15",
                                                                          "Left_Mid_Kick_16",
                                                                          "KneeKick_17",
                                                                          "CissorKick_18",
                                                                          "RoundHouseKick_19",
                                                                          "SpinKick_L_20",
                                                                          "FrontKick_21",
                                                                          "AxeKick_22",
                                                                          "SideKick_23",
                                                                          "HeadSideKick_24",
                                                                          "LeftSideKick_25",
                                                                          "CapueraFrontKick_26",
                                                                          "CapueraSpinKick_27",
                                                                          "CapueraSideKick_28",
                                                                          "CapueraHighKick_29",
                                                                          "Chapaeu_kick_30",
                                                                          "JumpingKneeKick_31",
                                                                          "JumpKick_32",
                                                                          "SpinKick_R_33",
                                                                          "MMA_JumpKick_R_34",
                                                                          "SuperJumpMidKick_R_35",
                                                                          "Inversed_LowKick_R_36",
                                                                          "SpinningHeelKick_37",
                                                                          "TornadoKick_38",
                                                                          "JumpStichKick_39",
                                                                          "KneeKick_40",
                                                                          "SwitchKick_41"});
const engine::EnumRegistration<FighterStats::HairColor> regHairColor(
    {"Blond_Light", "Medium_Blond", "Blond_Dark", "Brown", "Brown_Dark", "Brown_VeryDark", "Black",
     "LightRed", "Medium_Red", "Red", "Orange", "Gray", "Purple", "Blue", "Green"});
// The leading "Nothing" shifts the colours by one against the hair list above, as BeardColorSwitch
// expects.
const engine::EnumRegistration<FighterStats::BeardColor> regBeardColor(
    {"Nothing", "Blond_Light", "Medium_Blond", "Blond_Dark", "Brown", "Brown_Dark",
     "Brown_VeryDark", "Black", "LightRed", "Medium_Red", "Red", "Orange", "Gray", "Purple", "Blue",
     "Green"});
// These names differ from the display text in StyleTable, for example "Muay_Thai" here and "MUAY
// THAI" there, so one cannot be used to look up the other.
const engine::EnumRegistration<FighterStats::FightingStyle> regFightingStyle(
    {"Wrestling", "Kickboxing", "Boxing", "Brawling", "Sambo", "Gaidojutso", "Muay_Thai", "BJJ",
     "Karate", "Jeet_Kune_Do", "Judo", "Teakwondo", "Wushu", "Capoeira"});
}  // namespace

}  // namespace fighters
