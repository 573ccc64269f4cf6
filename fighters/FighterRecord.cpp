/*
 * Stores a fighter's stats as tagged values in a save file and restores them later. Writing
 * refreshes derived values first, so it changes the FighterStats it is given as well as the file.
 * Reading copies tags back but runs none of the FighterStats operations, so style damage and
 * attack order need a later Fighting_Style or CalcAvaiblePunches call. The two sides must agree on
 * tag names and value types. A separate list file marks a fighter as owned by the presence of a
 * tag.
 */
#include "fighters/FighterRecord.h"

#include "platform/core/SaveFiles.h"

namespace fighters {

namespace {
template <class T>
void save(const std::string& file, const char* tag, const T& value) {
    engine::SaveFiles::Save(RecordKey(file, tag), value);
}
// Nothing in the key records the type, so T has to match what WriteRecord saved under that tag,
// for example int for Height and float for Fat.
template <class T>
T load(const std::string& file, const char* tag) {
    return engine::SaveFiles::Load<T>(RecordKey(file, tag));
}
}  // namespace

std::string RecordKey(const std::string& fileName, const std::string& tag) {
    return fileName + ".txt?tag=" + tag;
}

void WriteRecord(FighterStats& f, const std::string& file, RecordWriterVariant variant,
                 bool finalValues) {
    using V = RecordWriterVariant;
    const bool firstRun = variant == V::FirstRun;
    const bool creator = variant == V::Creator;

    save(file, "Name", f.Name);
    save(file, "ShownName", f.ShownName);
    save(file, "Skin_Name", f.Skin_Name);
    save(file, "Surname", f.Surname);
    save(file, "CountryName", f.CountryName);
    save(file, "Prefab_MeshName", f.Prefab_MeshName);
    save(file, "PantsBool", f.PantsBool);
    save(file, "Shorts_Name", f.Shorts_Name);
    save(file, "Gloves_Name", f.Gloves_Name);
    int colour;
    if (firstRun) {
        colour = static_cast<int>(FighterStats::HairColor::Black);
    } else if (creator) {
        colour = static_cast<int>(FighterStats::HairColor::Green);
    } else {
        // Copies haircolor into ColorSwitchInt; an out-of-range haircolor leaves the previous
        // index there, and that index is then saved.
        f.HairColorSwitch();
        colour = f.ColorSwitchInt;
    }
    save(file, "ColorEnum", colour);
    save(file, "ColorEnum_Beard", colour);
    save(file, "NormalMap_Name", f.NormalMap_Name);
    save(file, "SpecularMap_Name", f.SpecularMap_Name);
    save(file, "Tattoo_Name", f.Tattoo_Name);
    save(file, "Hair_Name", f.Hair_Name);
    save(file, "Beard_Name", f.Beard_Name);
    save(file, "Height", f.Height);
    save(file, "Fat", firstRun ? 0.0f : f.Fat);
    save(file, "Muscle", firstRun ? 0.0f : f.Muscle);
    if (!firstRun && !creator) {
        save(file, "Afro", f.Afrof);
        save(file, "Chinese", f.Chinesef);
    }

    float scale = 1.0f;
    // A Health of 850 is stored as 85 when scale is 10 and as 850 when it is 1; FirstRun ignores
    // scale and stores 100.
    if (variant == V::RewardBox || (variant == V::Full && !finalValues)) scale = 10.0f;
    auto attribute = [&](const char* tag, float value) {
        save(file, tag, firstRun ? 100.0f : value / scale);
    };
    attribute("Health", f.Health);
    attribute("Power", f.Power);
    attribute("Speed", f.Speed);
    attribute("Stamina", f.Stamina);
    attribute("Defense", f.Defense);
    save(file, "IdleFloat", f.IdleFloat);

    // Has to run before the save below, which would otherwise store text left from an earlier
    // weightclass.
    f.Weight_Classes();
    save(file, "weightclass", f.WeightClassString);
    f.Fighting_Style();
    save(file, "fightingStyleInt", static_cast<int>(f.fightingStyle));
    save(file, "fightingStyle", firstRun ? std::string("Boxing") : f.FightinStyle_String);
    save(file, "haircolor", f.haircolor);
}

void ReadRecord(FighterStats& f, const std::string& file, RecordReaderVariant variant) {
    using V = RecordReaderVariant;
    const bool creator = variant == V::Creator;

    f.Name = load<std::string>(file, "Name");
    if (!creator) f.ShownName = load<std::string>(file, "ShownName");
    f.Skin_Name = load<std::string>(file, "Skin_Name");
    f.Surname = load<std::string>(file, "Surname");
    f.CountryName = load<std::string>(file, "CountryName");
    f.Prefab_MeshName = load<std::string>(file, "Prefab_MeshName");
    bool storedPants = load<bool>(file, "PantsBool");
    f.Shorts_Name = load<std::string>(file, "Shorts_Name");
    if (!creator) {
        // FirstRun and Creator records carry no Afro or Chinese tag, so each is tested first and
        // the fighter keeps its current blend when it is absent.
        if (engine::SaveFiles::Exists(RecordKey(file, "Afro"))) f.Afrof = load<float>(file, "Afro");
        if (engine::SaveFiles::Exists(RecordKey(file, "Chinese")))
            f.Chinesef = load<float>(file, "Chinese");
    }
    // A Shorts_Name of "NoShorts" gives PantsBool true under Full but false under FaceOff; only
    // Creator uses the stored flag.
    switch (variant) {
        case V::Full:
            f.PantsBool = f.Shorts_Name.empty() || f.Shorts_Name == "NoShorts";
            break;
        case V::FaceOff:
            f.PantsBool = f.Shorts_Name.empty();
            break;
        case V::Creator:
            f.PantsBool = storedPants;
            break;
    }
    f.Gloves_Name = load<std::string>(file, "Gloves_Name");
    // The colour comes from ColorEnum, not from the haircolor tag, so a FirstRun record yields
    // Black whatever haircolor the fighter had when it was written.
    f.haircolor = static_cast<FighterStats::HairColor>(load<int>(file, "ColorEnum"));
    f.NormalMap_Name = load<std::string>(file, "NormalMap_Name");
    f.SpecularMap_Name = load<std::string>(file, "SpecularMap_Name");
    f.Tattoo_Name = load<std::string>(file, "Tattoo_Name");
    f.Hair_Name = load<std::string>(file, "Hair_Name");
    f.Beard_Name = load<std::string>(file, "Beard_Name");
    f.Height = load<int>(file, "Height");
    f.Fat = load<float>(file, "Fat");
    f.Muscle = load<float>(file, "Muscle");
    f.Health = load<float>(file, "Health");
    f.Power = load<float>(file, "Power");
    f.Speed = load<float>(file, "Speed");
    f.Stamina = load<float>(file, "Stamina");
    f.Defense = load<float>(file, "Defense");
    f.IdleFloat = load<float>(file, "IdleFloat");
    // Only the text is restored; weightclass keeps its value, and a later Weight_Classes call
    // rebuilds the text from it.
    f.WeightClassString = load<std::string>(file, "weightclass");
    f.FightinStyle_String = load<std::string>(file, "fightingStyle");
    if (!creator)
        f.fightingStyle =
            static_cast<FighterStats::FightingStyle>(load<int>(file, "fightingStyleInt"));
    if (!creator) {
        f.QuickFight = true;
        f.YourFighter = true;
    }
}

namespace FighterOwnership {
void Add(const std::string& name) {
    // kFile already ends in .txt, so the key is built here and not through RecordKey, which would
    // append a second one.
    engine::SaveFiles::Save(std::string(kFile) + "?tag=" + name, name);
}
bool Has(const std::string& name) {
    return engine::SaveFiles::Exists(std::string(kFile) + "?tag=" + name);
}
void Clear() { engine::SaveFiles::Delete(kFile); }
}  // namespace FighterOwnership

}  // namespace fighters
