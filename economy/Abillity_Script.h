#pragma once
// The attribute-upgrade screen: the owned fighters by weight class (from the owned-fighter
// loader on the same object), one shown as a dressed preview with its five attributes as
// texts ("0.0") and bars, five upgrade buttons that spend ability points, and the training
// entries through which a collected training adds its gains. Every change goes into the
// fighter's record at once.
//
// One press: step s by the balance a (a <= 100: 1, to 199: 5, to 499: 10, else 25), caps =
// the template "Fighters/<Name>" loaded at the press; refused, in this order, when the five
// attributes together are at the caps' sum (Max_PermanentBorderGO, no sound), when this
// attribute is at its cap (MAX_AbillityPointsBorderGO and the refusal sound) or when a <= 0
// (the refusal sound). Otherwise a -= s and A += Attribute_Multiplier[index(A)] x s x
// TrainingBoost, held at the cap. index(A) = (A - 100) / 100 truncated, held within the
// table (0..20), so attributes of 2200 and more use the last entry.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace fighters {
class FighterStats;
}

namespace economy {

class Abillity_Script : public engine::Behaviour {
  public:
    enum class Attribute { Health, Power, Stamina, Speed, Defense };
    static constexpr int kTableSize = 21;

    engine::Handle<engine::GameObject> Player1GO;  // preview holder (with an animator)
    std::vector<engine::Handle<engine::GameObject>> AllAvaibleFighters;
    std::vector<engine::Handle<engine::GameObject>> Light_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Middle_Weight_list;
    std::vector<engine::Handle<engine::GameObject>> Heavy_Weight_list;
    std::vector<engine::Handle<engine::Image>> Weight_Clasees_image;  // light, middle, heavy
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;    // the owned instance shown
    int Player1Counter = 0;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::GameObject> MAX_AbillityPointsBorderGO;
    engine::Handle<engine::GameObject> Max_PermanentBorderGO;
    engine::Handle<engine::Text> Player1Name;     // optional
    engine::Handle<engine::Text> Player1SurName;  // optional
    engine::Handle<engine::Text> Player1Power;
    engine::Handle<engine::Text> Player1Health;
    engine::Handle<engine::Text> Player1Speed;
    engine::Handle<engine::Text> Player1Stamina;
    engine::Handle<engine::Text> Player1Defence;
    engine::Handle<engine::Text> Player1TotalStrength;
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::Image> HealthBar_Image;
    engine::Handle<engine::Image> PowerBar_Image;
    engine::Handle<engine::Image> StaminaBar_Image;
    engine::Handle<engine::Image> SpeedBar_Image;
    engine::Handle<engine::Image> Defence_Image;
    float BarStartSize = 0;       // editor width of the health bar (set at start)
    float Bar_Multiplikator = 0;  // BarStartSize / 2000
    std::vector<float> Attribute_Multiplier;
    std::string nameOfMyCurrentCareerFighter;
    int Career_Fist_Time_Int = 0;
    engine::Handle<engine::GameObject> Global_AbillityPointsGO;
    engine::Handle<engine::GameObject> BeepSoundGO;
    engine::Handle<engine::GameObject> Add_AbillitySound_GO;
    int ToBoostInt = 0;
    int WeightClass_Counter = 0;

    void Start() override;

    void ADD_Abillity_Points_Health();
    void ADD_Abillity_Points_Power();
    void ADD_Abillity_Points_Stamina();
    void ADD_Abillity_Points_Speed();
    void ADD_Abillity_Points_Defense();
    void Player1SwipeL();
    void Player1SwipeR();
    void ChangeWeightClass(int Weight_C_Counter);

    // Training gains for the fighter shown.
    void Recalc_Health(float HealthF);
    void Recalc_Power(float PowerF);
    void Recalc_Stamina(float StaminaF);
    void Recalc_Speed(float SpeedF);
    void Recalc_Defence(float DefenceF);
    // A training gain for `fighter` (shown or not): nothing at or above the cap; health
    // scaled by the gain table, the others not; no clamp after. The record tag is written;
    // the screen's texts follow when `fighter` is the one shown.
    void RecalcFor(fighters::FighterStats& fighter, Attribute attribute, float amount);
    // The same without a screen (the training finishing the adding as the screen goes).
    static void ApplyTrainingGain(fighters::FighterStats& fighter, Attribute attribute,
                                  float amount);

    void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
    void Re_Calc_Bars(engine::Image* bar, float value);
    void ShowMax_Border();
    void Check_WeightClass_Left(int counter);
    void Check_WeightClass_Right(int counter);
    void ChangeTextures(fighters::FighterStats& fighter);

    // Rules the presses use, for other screens and tests.
    static int StepFor(int balance);
    static std::vector<float> GainTable();
    static int GainIndex(float value);
    static const char* TagOf(Attribute attribute);  // "Health" ... "Defense"
    static float& ValueOf(fighters::FighterStats& fighter, Attribute attribute);

    static void Reflect(engine::ClassBuilder<Abillity_Script>& c);

  private:
    void Upgrade(Attribute attribute);
    void ShowAttribute(Attribute attribute);
    void ShowTotal();
    std::vector<engine::Handle<engine::GameObject>>* ListOfTab(int tab);
};

}  // namespace economy
