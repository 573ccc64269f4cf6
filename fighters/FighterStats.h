/*
 * Declares a fighter's chosen values, the values worked out from them, and the operations that
 * connect the two. Enumerator numbers are more than labels: they index the weight-class, style and
 * colour tables and are used in the arithmetic that yields attack ids, so renumbering one changes
 * what it selects. The fields are public and nothing recalculates on assignment; after changing a
 * choice, the caller runs the matching operation. CalcAvaiblePunches covers moves, style and
 * weight class, but not colour.
 */
#pragma once
// The fighter type: identity and look, the five attributes, weight class, fighting
// style, fourteen super-move slots and hair colour, plus the values derived from them
// (weight-class string, style values, super-move lists, hair colour).
//
// A data component on every fighter template ("Fighters/<Name>") and on every fighter
// instantiated from one. Derived fields are valid only after the operation that sets
// them has run on the current values.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"

// The values shared by the super-punch slots 1 to 5 and by the super-kick slots 1 to 6: each
// slot keeps a type of its own (content names it), one list makes them all.
#define MMA_SUPER_PUNCH_VALUES(X) \
    X(None, 0)                    \
    X(BackFist_L, 1)              \
    X(BackFist_R, 2)              \
    X(Elbow_L, 3)                 \
    X(OverHeadPunch_R, 4)         \
    X(ElbowR, 5)                  \
    X(OverHeadPunch_L, 6)         \
    X(LeftUpperCut, 7)            \
    X(RightUppercut, 8)           \
    X(OverheadJumpPunch, 9)       \
    X(SupermanPunch, 10)          \
    X(BlitzElbow, 11)             \
    X(SuperJab, 12)
// The number ending each name is its value plus 12, which is the attack id SuperKickAttackId
// returns: FrontKick_21 has value 9 and gives 21.
#define MMA_SUPER_KICK_VALUES(X) \
    X(None, 0)                   \
    X(LowKick_13, 1)             \
    X(MidKick_14, 2)             \
    X(HighKick_15, 3)            \
    X(Left_Mid_Kick_16, 4)       \
    X(KneeKick_17, 5)            \
    X(CissorKick_18, 6)          \
    X(RoundHouseKick_19, 7)      \
    X(SpinKick_L_20, 8)          \
    X(FrontKick_21, 9)           \
    X(AxeKick_22, 10)            \
    X(SideKick_23, 11)           \
    X(HeadSideKick_24, 12)       \
    X(LeftSideKick_25, 13)       \
    X(CapueraFrontKick_26, 14)   \
    X(CapueraSpinKick_27, 15)    \
    X(CapueraSideKick_28, 16)    \
    X(CapueraHighKick_29, 17)    \
    X(Chapaeu_kick_30, 18)       \
    X(JumpingKneeKick_31, 19)    \
    X(JumpKick_32, 20)           \
    X(SpinKick_R_33, 21)         \
    X(MMA_JumpKick_R_34, 22)     \
    X(SuperJumpMidKick_R_35, 23) \
    X(Inversed_LowKick_R_36, 24) \
    X(SpinningHeelKick_37, 25)   \
    X(TornadoKick_38, 26)        \
    X(JumpStichKick_39, 27)
// Makes an enumerator from a list entry. The same lists also supply the registered names, so an
// entry added there reaches both, but punchMax or kickMax must be raised as well.
#define MMA_ENUM_VALUE(name, value) name = value,

namespace fighters {

// Holds choices and derived results side by side without marking which is which, so a direct write
// to a derived field lasts only until its operation next runs.
class FighterStats : public engine::Behaviour {
  public:
    enum class WeightClass : int { Lightweight = 0, Middleweight = 1, Heavyweight = 2 };
    // Used as the row number in StyleTable; a new style needs a row at the same position and a
    // registered name.
    enum class FightingStyle : int {
        Wrestling = 0,
        Kickboxing = 1,
        Boxing = 2,
        Brawling = 3,
        Sambo = 4,
        Gaidojutso = 5,
        Muay_Thai = 6,
        BJJ = 7,
        Karate = 8,
        Jeet_Kune_Do = 9,
        Judo = 10,
        Teakwondo = 11,
        Wushu = 12,
        Capoeira = 13
    };
    // Five separate types with equal values, so a value of one slot cannot be assigned to another
    // without a cast.
    enum class SuperPunches1 : int { MMA_SUPER_PUNCH_VALUES(MMA_ENUM_VALUE) };
    enum class SuperPunches2 : int { MMA_SUPER_PUNCH_VALUES(MMA_ENUM_VALUE) };
    enum class SuperPunches3 : int { MMA_SUPER_PUNCH_VALUES(MMA_ENUM_VALUE) };
    enum class SuperPunches4 : int { MMA_SUPER_PUNCH_VALUES(MMA_ENUM_VALUE) };
    enum class SuperPunches5 : int { MMA_SUPER_PUNCH_VALUES(MMA_ENUM_VALUE) };
    // Values 1 to 8 match the shared list; 9 gives the same id as there, 108, but 10 gives 109 and
    // not 113.
    enum class SuperPunches6 : int {
        None = 0,
        BackFist_L = 1,
        BackFist_R = 2,
        Elbow_L = 3,
        OverHeadPunch_R = 4,
        ElbowR = 5,
        OverHeadPunch_L = 6,
        LeftUpperCut = 7,
        RightUppercut = 8,
        SuperManPunch = 9,
        Spinning_SuperManPunch = 10
    };
    // The slot 6 set plus SuperHook, which gives id 116.
    enum class SuperPunches7 : int {
        None = 0,
        BackFist_L = 1,
        BackFist_R = 2,
        Elbow_L = 3,
        OverHeadPunch_R = 4,
        ElbowR = 5,
        OverHeadPunch_L = 6,
        LeftUpperCut = 7,
        RightUppercut = 8,
        SuperManPunch = 9,
        Spinning_SuperManPunch = 10,
        SuperHook = 11
    };
    enum class SuperKicks1 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    enum class SuperKicks2 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    enum class SuperKicks3 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    enum class SuperKicks4 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    enum class SuperKicks5 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    enum class SuperKicks6 : int { MMA_SUPER_KICK_VALUES(MMA_ENUM_VALUE) };
    // The shared kicks with two more at the end, valid in this slot only.
    enum class SuperKicks7 : int {
        None = 0,
        LowKick_13 = 1,
        MidKick_14 = 2,
        HighKick_15 = 3,
        Left_Mid_Kick_16 = 4,
        KneeKick_17 = 5,
        CissorKick_18 = 6,
        RoundHouseKick_19 = 7,
        SpinKick_L_20 = 8,
        FrontKick_21 = 9,
        AxeKick_22 = 10,
        SideKick_23 = 11,
        HeadSideKick_24 = 12,
        LeftSideKick_25 = 13,
        CapueraFrontKick_26 = 14,
        CapueraSpinKick_27 = 15,
        CapueraSideKick_28 = 16,
        CapueraHighKick_29 = 17,
        Chapaeu_kick_30 = 18,
        JumpingKneeKick_31 = 19,
        JumpKick_32 = 20,
        SpinKick_R_33 = 21,
        MMA_JumpKick_R_34 = 22,
        SuperJumpMidKick_R_35 = 23,
        Inversed_LowKick_R_36 = 24,
        SpinningHeelKick_37 = 25,
        TornadoKick_38 = 26,
        JumpStichKick_39 = 27,
        KneeKick_40 = 28,
        SwitchKick_41 = 29
    };
    // Each value is a row of HairColorTable.
    enum class HairColor : int {
        Blond_Light = 0,
        Medium_Blond = 1,
        Blond_Dark = 2,
        Brown = 3,
        Brown_Dark = 4,
        Brown_VeryDark = 5,
        Black = 6,
        LightRed = 7,
        Medium_Red = 8,
        Red = 9,
        Orange = 10,
        Gray = 11,
        Purple = 12,
        Blue = 13,
        Green = 14
    };
    // One higher than the HairColor of the same name, since 0 stands for no beard colour.
    enum class BeardColor : int {
        Nothing = 0,
        Blond_Light = 1,
        Medium_Blond = 2,
        Blond_Dark = 3,
        Brown = 4,
        Brown_Dark = 5,
        Brown_VeryDark = 6,
        Black = 7,
        LightRed = 8,
        Medium_Red = 9,
        Red = 10,
        Orange = 11,
        Gray = 12,
        Purple = 13,
        Blue = 14,
        Green = 15
    };
    bool Not_In_Career = false;
    bool Avaible_Store = false;
    // Set to true, with QuickFight, by ReadRecord for every variant but Creator.
    bool YourFighter = false;
    int Price = 0;
    bool ChallengeUnlock = false;
    bool QuickFight = false;
    bool Lightweight_Challange = false;
    bool Middleweight_Challange = false;
    bool Heavyweight_Challange = false;
    bool Your_Customize_Fighter_LW = false;
    bool Your_Customize_Fighter_MW = false;
    bool Your_Customize_Fighter_HW = false;
    bool Rumble_Challange = false;
    std::string Name;
    std::string Skin_Name;
    std::string ShownName;
    std::string Surname;
    std::string CountryName;
    std::string Prefab_MeshName;
    // True means no shorts when ReadRecord derives it from Shorts_Name; the Creator variant takes
    // the stored flag.
    bool PantsBool = false;
    std::string Shorts_Name;
    std::string Gloves_Name;
    std::string NormalMap_Name;
    // This blend and Afrof are saved only by the Full and RewardBox variants, so a loaded record
    // may leave them unchanged.
    float Chinesef = 0;
    float Afrof = 0;
    std::string SpecularMap_Name;
    std::string Tattoo_Name;
    std::string Hair_Name;
    std::string Beard_Name;
    int Height = 170;
    float Fat = 0;
    float Muscle = 0;
    // The five attributes may be divided by 10 when a record is written, and ReadRecord does not
    // multiply them back.
    float Health = 100.0f;
    float Power = 100.0f;
    float Speed = 100.0f;
    float Stamina = 100.0f;
    float Defense = 100.0f;
    float IdleFloat = 0;
    // Not part of the saved record, so loading a fighter leaves it as it is.
    float TrainingBoost = 1.0f;
    WeightClass weightclass = WeightClass::Lightweight;
    std::string WeightClassString;
    // Holds at most one entry after Weight_Classes, the same text as WeightClassString.
    std::vector<std::string> WeightClass_List;
    FightingStyle fightingStyle = FightingStyle::Wrestling;
    // From here to SpecialPunchDmg the values are overwritten by Fighting_Style; the zeros last
    // until its first successful run.
    float GroundPercentage = 0;
    int GroundStepsInt = 0;
    std::string FightinStyle_String;
    float PunchDmg = 0;
    float SpecialKickDmg = 0;
    float SpecialPunchDmg = 0;
    // Slots default to None, which adds nothing to the lists.
    SuperPunches1 superpunches1 = SuperPunches1::None;
    SuperPunches2 superpunches2 = SuperPunches2::None;
    SuperPunches3 superpunches3 = SuperPunches3::None;
    SuperPunches4 superpunches4 = SuperPunches4::None;
    SuperPunches5 superpunches5 = SuperPunches5::None;
    SuperPunches6 superpunches6 = SuperPunches6::None;
    SuperPunches7 superpunches7 = SuperPunches7::None;
    SuperKicks1 superkicks1 = SuperKicks1::None;
    SuperKicks2 superkicks2 = SuperKicks2::None;
    SuperKicks3 superkicks3 = SuperKicks3::None;
    SuperKicks4 superkicks4 = SuperKicks4::None;
    SuperKicks5 superkicks5 = SuperKicks5::None;
    SuperKicks6 superkicks6 = SuperKicks6::None;
    SuperKicks7 superkicks7 = SuperKicks7::None;
    HairColor haircolor = HairColor::Blond_Light;
    BeardColor beardColor = BeardColor::Nothing;
    std::vector<std::string> FightingStyle_Order_List;
    // Attack ids, not slot values: BackFist_L, value 1, appears here as 100.
    std::vector<int> SuperPunchesList;
    std::vector<int> SuperKicksList;
    // Shared by hair and beard; holds whichever switch function last succeeded, and starts at row
    // 0.
    int ColorSwitchInt = 0;
    // Has alpha 0 until ColorSwitchFunc runs, while the table's colours have alpha 1.
    engine::Color HairColorSetup{0, 0, 0, 0};
    int Stage_OF_Unlocking = 0;
    std::string WeightClass_To_Unlock;

    // Sets WeightClassString (and WeightClass_List) from weightclass.
    void Weight_Classes();
    // Sets the style values and rebuilds FightingStyle_Order_List from fightingStyle.
    void Fighting_Style();
    // The slot functions append at most one id each and do not clear the list, so
    // CalcAvaiblePunches is the call to use for a full rebuild.
    void Super_Punches1();
    void Super_Punches2();
    void Super_Punches3();
    void Super_Punches4();
    void Super_Punches5();
    void Super_Punches6();
    void Super_Punches7();
    void Super_Kicks1();
    void Super_Kicks2();
    void Super_Kicks3();
    void Super_Kicks4();
    void Super_Kicks5();
    void Super_Kicks6();
    void Super_Kicks7();
    // Rebuilds both super-move lists in slot order, then Fighting_Style and Weight_Classes.
    void CalcAvaiblePunches();
    // Call this or BeardColorSwitch first, then ColorSwitchFunc to turn the index into
    // HairColorSetup.
    void HairColorSwitch();
    void BeardColorSwitch();
    void ColorSwitchFunc();

    static void Reflect(engine::ClassBuilder<FighterStats>& c);
};

// One row of the style table.
struct StyleRow {
    // Points to a string literal in the table, so the row does not own it; Fighting_Style copies
    // it into a std::string.
    const char* display;
    std::vector<std::string> order;
    float groundPercentage;
    int groundSteps;
    // Fighting_Style copies these to PunchDmg, SpecialKickDmg and SpecialPunchDmg; the table fills
    // them by position, so their order matters.
    float punchDmg, specialKickDmg, specialPunchDmg;
};
// The style table, indexed by FightingStyle (14 rows).
const std::vector<StyleRow>& StyleTable();
// The hair colour table, 15 RGBA colours (components n/255).
const std::vector<engine::Color>& HairColorTable();
// The AttackId a super-punch slot value adds, or 0 for none; family is 1..7.
int SuperPunchAttackId(int family, int value);
// The AttackId a super-kick slot value adds, or 0 for none; family is 1..7.
int SuperKickAttackId(int family, int value);

}  // namespace fighters
