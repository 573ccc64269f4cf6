#include "modes/SelectionScene.h"

#include "platform/Fields.h"

namespace modes {

void SelectionScene::Reflect(engine::ClassBuilder<SelectionScene>& c) {
    c.field("Light_Weight_list", &SelectionScene::Light_Weight_list)
        .field("Middle_Weight_list", &SelectionScene::Middle_Weight_list)
        .field("Heavy_Weight_list", &SelectionScene::Heavy_Weight_list);
}

ENGINE_REGISTER(SelectionScene);

}  // namespace modes
