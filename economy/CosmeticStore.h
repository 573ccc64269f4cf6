#pragma once
// What the four cosmetic stores share (Tattoo_Store, Gloves_Store, Hair_Store, Shorts_Store):
// the items of a catalogue folder not yet owned, one on show at a time, previewed on the
// store's model and sold once each for gold (a gold price above 0) or else for silver. A
// bought item is written to the catalogue's ownership list, one tag per item holding its
// NameString, and leaves the list. Each store keeps its own field names and calls these.
#include <string>
#include <vector>

#include "fighters/SkinScript.h"
#include "platform/core/GameObject.h"

namespace engine {
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace economy::cosmetics {

using ItemList = std::vector<engine::Handle<fighters::SkinScript>>;

// "<list file>?tag=<NameString>".
std::string OwnershipTag(const std::string& listFile, const std::string& nameString);
// The tag exists and holds its own NameString. A tag of another type is logged and reads as
// not owned (buying the item writes it again, as a string).
bool Owns(const std::string& listFile, const std::string& nameString);

struct Catalogue {
    const char* store;      // class name, for warnings
    const char* folder;     // "TattoosPrefab"...
    const char* listFile;   // "ALL_MY_TATTOO.txt"...
    bool shortsRules;       // skip empty names, honour NotInStore
};

// Loads the folder into `all` and fills `sale` with the items for sale, in catalogue order.
// An item with a negative price is refused with a warning and never sold.
void BuildLists(const Catalogue& c, ItemList& all, ItemList& sale, std::string& savedString);

// How a store previews an item.
struct Preview {
    engine::Renderer* renderer = nullptr;  // texture previews: its first material
    const char* property = nullptr;        // "_MainTex", "_Overlay_copy"
    const char* textureFolder = nullptr;   // "Gloves/"...
    engine::Transform* headBone = nullptr;  // hair: the child named NameString shows
};
void ShowPreview(const Preview& p, const fighters::SkinScript& item);

struct View {
    engine::Text* goldText;
    engine::Text* silverText;
    std::vector<engine::Handle<engine::GameObject>>* hide;
    std::vector<engine::Handle<engine::GameObject>>* show;
    Preview preview;
};

// Every object of Show on, every object of Hide off.
void SetSoldOut(const View& v);
// The swipe step of `step` (-1 previous, +1 next): moves the counter with wrap-around, then
// shows the item's price and preview, or the sold-out state when nothing is for sale.
void Step(const View& v, const ItemList& sale, int& counter, int step);

struct Wallet {
    engine::GameObject* goldObject;    // GlobalGoldScript
    engine::GameObject* silverObject;  // GlobalExpScript
    engine::GameObject* beepSound;
    engine::GameObject* successSound;
};
// One purchase or one refusal of the item on show; returns whether it was bought. A bought
// item is written, removed and the next one (or the sold-out state) shown.
bool Buy(const Catalogue& c, const View& v, const Wallet& w, ItemList& sale, int& counter);

}  // namespace economy::cosmetics
