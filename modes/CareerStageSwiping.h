#pragma once
// The career screen's stage board and ladder generator.
//
// Ladder: every career fighter F has 130 stages, each naming the template fought there, in
// "<F>Career.txt" (see CareerFiles.h). The first time the board shows a fighter without a
// ladder it builds one from the templates of F's weight class: generic opponents (not sold)
// on the opening stages, every fifth of them a store opponent (sold in the fighter store) in
// ascending strength, then store opponents from the weakest up, cycling, and the class's END
// fighter last. A ladder stored with fewer stages is extended to 130. The whole ladder is
// written inside one call, so the frame's storage flush writes it at once: on disk a ladder is
// either absent or complete.
//
// Board: 26 pages of 5 stage buttons; the next stage's button animates, won stages carry a
// star and stay playable, later pages are grey. A reward box earned every 5 stages won blocks
// the stage buttons until it is opened. The picker (Career) sets the class flags and starts
// before the board; FirstTimeCareer starts after it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class Unboxing;

class CareerStageSwiping : public engine::Behaviour {
  public:
    using TemplateList = std::vector<engine::Handle<engine::GameObject>>;

    // The career fighter's class, written by the picker.
    bool LightWeightBool = false;
    bool MiddleWeightBool = false;
    bool HeavyWeightBool = false;
    // Set in the scene: the store opponent that takes the career fighter's place in an
    // extension, and the last stage's opponent, per class.
    engine::Handle<engine::GameObject> DummyFighter_LW;
    engine::Handle<engine::GameObject> DummyFighter_MW;
    engine::Handle<engine::GameObject> DummyFighter_HW;
    engine::Handle<engine::GameObject> END_Career_Fight_LW;
    engine::Handle<engine::GameObject> END_Career_Fight_MW;
    engine::Handle<engine::GameObject> END_Career_Fight_HW;

    // Working lists of a generation.
    TemplateList ALL_Fighters;
    TemplateList ALL_Generic_Fighters;    // shuffled
    TemplateList All_Real_Guys;           // store opponents as collected
    TemplateList All_Real_Guys_Sorted;    // ascending by TotalStrength
    TemplateList Complete_LightWeightCareer;  // the ladder being built (null: missing template)

    // Board widgets (set in the scene).
    engine::Handle<engine::Text> CareerStage_Text;
    std::vector<engine::Handle<engine::GameObject>> ALL_Stage_Btns_LightWeight;  // 5
    std::vector<engine::Handle<engine::GameObject>> Stars_List;                  // 5
    std::vector<engine::Handle<engine::GameObject>> Career_Classes;              // tier banners
    std::vector<engine::Color> Color_Code_List;
    engine::Handle<engine::Image> BG_OverlayImg;
    engine::Handle<engine::GameObject> SwipeLeft_GO;
    engine::Handle<engine::GameObject> SwipeRight_GO;
    engine::Handle<engine::GameObject> BoxGO;
    engine::Handle<engine::Sprite> BoxImage;
    engine::Handle<engine::Sprite> BrokenBoxImage;
    engine::Handle<engine::GameObject> BlockingLayer;
    engine::Handle<Unboxing> unboxing_script;
    engine::Handle<engine::GameObject> LoadingScreenGO;  // carries the LoadLevel to the face-off

    int CurrentStageCounter = 0;
    int TotalPages = 26;
    int MaxStages = 130;
    int PageCounter_Index = 0;
    int CurrentBtnInt = 0;
    int AvaibleBoxes = 0;

    // The board's load at the screen's start-up.
    void Start() override;

    void Load_On_Start();
    void First_Time_Career(std::string LoadCurrentFighter);
    void ExpandCareer(std::string LoadCurrentFighter, int DifferenceInCareer, int OldMAx);
    // Fills All_Real_Guys_Sorted from a copy of the list: the caller's list stays as it was.
    void SortFunction(const TemplateList& List_To_Sort_By_TotalStrength);
    void RandomizeGenerics();

    // The ladder of `career` from `fighters` (every template of "Fighters" in folder order),
    // saved for the stored "Current_Career_Fighter"; First_Time_Career's work after loading.
    void BuildFirstLadder(const std::string& careerFighter, const fighters::FighterStats& career,
                          const TemplateList& fighters);

    void CheckCurrentStage();
    void ActivateCurrentBtn();
    void Calc_Classes();
    void Calc_If_Box();
    void SwipeStageLeft();
    void SwipeStageRight();
    void PressOnBox();
    engine::Sequence DelayShowOf();
    void StartFight(int ButtonInt);
    // Development buttons (only with --dev).
    void JumpCareer(int StageToJump);
    void SimulateFight();

    static void Reflect(engine::ClassBuilder<CareerStageSwiping>& c);

  private:
    // The END fighter of the flagged class; with no flag set, the class of `weightClass`.
    engine::GameObject* endFighter(const std::string& weightClass) const;
    engine::GameObject* dummyFighter(const std::string& weightClass) const;
    void saveLadder(const std::string& fighter, const std::vector<std::string>& names);
    void readStageCounter(const std::string& fighter);
    void showPageText(int page);
    void setArrow(const engine::Handle<engine::GameObject>& arrow, bool on);
    std::string careerFighter() const;

    int AddCounter = 0;
    int PreInt_RealGuys = 0;
    int Add_Real_Guys = 0;
    int LoadMaxStages = 0;
    int My_Current_Page = 0;
};

}  // namespace modes
