/*
 * Wipes the save folder, the ownership data and the stored settings, then has the created fighters
 * written anew. The wipe must come first, because afterwards it would delete the records just
 * made.
 */
#include "fighters/Reset_Lodra.h"

#include "fighters/CreateNewPlayer.h"
#include "fighters/FighterRecord.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/SaveFiles.h"
#include "platform/core/StoredSettings.h"

namespace fighters {

void Reset_Lodra::Start() {
    engine::SaveFiles::DeleteDefaultFolder();
    FighterOwnership::Clear();
    engine::StoredSettings::DeleteAll();
    if (!Create_Script) {
        // "VeryFirstTime" is gone, so the next first run writes the fighters instead.
        engine::Log::Error("Reset_Lodra on '" + gameObject()->path() +
                           "': Create_Script is not set; the created fighters are re-made by the "
                           "next first run");
        // The wipe has already happened here; only the re-creation is left out.
        return;
    }
    Create_Script->CreateNewFighters();
}

void Reset_Lodra::Reflect(engine::ClassBuilder<Reset_Lodra>& c) {
    c.field("Create_Script", &Reset_Lodra::Create_Script);
}

ENGINE_REGISTER(Reset_Lodra);

}  // namespace fighters
