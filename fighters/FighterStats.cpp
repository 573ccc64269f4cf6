#include "fighters/FighterStats.h"

#include "platform/Log.h"

namespace fighters {

namespace {

const char* const kWeightClassNames[] = {"Lightweight", "Middleweight", "Heavyweight"};

std::vector<std::string> order(const char* text) {
    std::vector<std::string> out;
    std::string item;
    for (const char* p = text;; ++p) {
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
    if (value == 0) return;
    if (value < 0 || value > maxValue || attackId == 0) {
        engine::Log::Info("NOTHING");
        return;
    }
    list.push_back(attackId);
}

int punchMax(int family) { return family <= 5 ? 12 : family == 6 ? 10 : 11; }
int kickMax(int family) { return family <= 6 ? 27 : 29; }

}  // namespace

const std::vector<StyleRow>& StyleTable() {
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
        const int rgb[15][3] = {{255, 233, 169}, {255, 233, 169}, {154, 129, 88}, {167, 133, 106},
                                {129, 101, 79},  {41, 28, 18},    {13, 13, 13},   {181, 82, 57},
                                {141, 74, 67},   {150, 25, 25},   {165, 107, 70}, {183, 166, 158},
                                {161, 38, 178},  {35, 35, 197},   {69, 176, 69}};
        std::vector<engine::Color> out;
        for (auto& c : rgb)
            out.emplace_back(static_cast<float>(c[0]) / 255.0f, static_cast<float>(c[1]) / 255.0f,
                             static_cast<float>(c[2]) / 255.0f, 1.0f);
        return out;
    }();
    return table;
}

int SuperPunchAttackId(int family, int value) {
    if (family < 1 || family > 7 || value < 1 || value > punchMax(family)) return 0;
    if (value <= 8) return value + 99;
    if (value == 9) return 108;
    if (family <= 5) return value == 10 ? 113 : value == 11 ? 114 : 115;
    if (value == 10) return 109;
    return 116;  // SuperHook of the seventh slot
}

int SuperKickAttackId(int family, int value) {
    if (family < 1 || family > 7 || value < 1 || value > kickMax(family)) return 0;
    return value + 12;
}

void FighterStats::Weight_Classes() {
    int w = static_cast<int>(weightclass);
    WeightClass_List.clear();
    if (w < 0 || w > 2) return;
    WeightClassString = kWeightClassNames[w];
    WeightClass_List.push_back(WeightClassString);
}

void FighterStats::Fighting_Style() {
    FightingStyle_Order_List.clear();
    int s = static_cast<int>(fightingStyle);
    if (s < 0 || s >= static_cast<int>(StyleTable().size())) {
        engine::Log::Info("NOTHING");
        return;
    }
    const StyleRow& row = StyleTable()[static_cast<size_t>(s)];
    FightingStyle_Order_List = row.order;
    FightinStyle_String = row.display;
    GroundPercentage = row.groundPercentage;
    GroundStepsInt = row.groundSteps;
    PunchDmg = row.punchDmg;
    SpecialKickDmg = row.specialKickDmg;
    SpecialPunchDmg = row.specialPunchDmg;
}

#define FIGHTERS_PUNCH_SLOT(n)                                                            \
    void FighterStats::Super_Punches##n() {                                               \
        int v = static_cast<int>(superpunches##n);                                        \
        addSlot(SuperPunchesList, SuperPunchAttackId(n, v), v, punchMax(n));               \
    }
#define FIGHTERS_KICK_SLOT(n)                                                             \
    void FighterStats::Super_Kicks##n() {                                                 \
        int v = static_cast<int>(superkicks##n);                                          \
        addSlot(SuperKicksList, SuperKickAttackId(n, v), v, kickMax(n));                   \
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
    Fighting_Style();
    Weight_Classes();
}

void FighterStats::HairColorSwitch() {
    int h = static_cast<int>(haircolor);
    if (h < 0 || h > 14) {
        engine::Log::Info("NOTHING");
        return;
    }
    ColorSwitchInt = h;
}

void FighterStats::BeardColorSwitch() {
    int b = static_cast<int>(beardColor);
    if (b < 1 || b > 15) {
        engine::Log::Info("NOTHING");
        return;
    }
    ColorSwitchInt = b - 1;
}

void FighterStats::ColorSwitchFunc() {
    if (ColorSwitchInt < 0 || ColorSwitchInt > 14) return;
    HairColorSetup = HairColorTable()[static_cast<size_t>(ColorSwitchInt)];
}

void FighterStats::Reflect(engine::ClassBuilder<FighterStats>& c) {
    c.method("Weight_Classes", &FighterStats::Weight_Classes)
        .method("Fighting_Style", &FighterStats::Fighting_Style)
        .method("CalcAvaiblePunches", &FighterStats::CalcAvaiblePunches)
        .method("HairColorSwitch", &FighterStats::HairColorSwitch)
        .method("BeardColorSwitch", &FighterStats::BeardColorSwitch)
        .method("ColorSwitchFunc", &FighterStats::ColorSwitchFunc);
}

ENGINE_REGISTER(FighterStats);

}  // namespace fighters
