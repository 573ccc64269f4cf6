/*
 * Steps through a fixed tip list in order, despite the method's name, and keeps the position in
 * the stored setting "Tips". Awake fills the list and shows a tip; each further Random_Tips call
 * moves on by one.
 */
#include "economy/RandomGameTips.h"

#include "platform/core/Fields.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Widgets.h"

namespace economy {

const std::vector<std::string>& RandomGameTips::Tips() {
    static const std::vector<std::string> tips = {
        "不要忘记反击！",
        "如果战斗太难，请记住在进入擂台之前使用增益",
        "注意你的耐力，不要太累，否则你将无法出拳。",
        "混合出拳以获得更好的效果，不要太容易被预测。",
        "叠加你的超强招式，全部用上以对对手造成致命一击。",
        "自动训练你的角色，使他变得更强大。",
        "一旦你的角色达到最大力量，你可以使用永久增强来让他变得更强大。",
        "如果你陷入困境并想跳过训练，你随时可以从商店购买能力点数。",
        "在比赛中陷入困境了吗？超级增强你的角色并击败你的对手。",
        "如果职业生涯太艰难，可以进行挑战并赚取大量金币。",
        "你可以用你的银币购买训练门票，以提升你的角色。",
        "如果你想改变自己角色的外观。可以在商店里查看大量的外观物品！",
        "耐力：增加恢复速度和耐力值上限。这有助于在战斗中更频繁地出拳，并让你大步移动。",
        "力量：它会增加你的伤害值。",
        "生命值：它会增加你的生命上限和生命恢复速度。",
        "防御：它减少你所受到的伤害量。",
        "速度：它会增加你的角色的速度以及伤害。",
    };
    return tips;
}

void RandomGameTips::Awake() {
    // Assigned before Random_Tips, which returns at once on an empty list; any value loaded into
    // the reflected field is replaced.
    TipList = Tips();
    Random_Tips();
}

void RandomGameTips::Random_Tips() {
    if (TipList.empty()) return;
    const int last = static_cast<int>(TipList.size()) - 1;
    // Widened before adding 1, so a stored INT_MAX cannot overflow. A stored 3 gives 4; with 17
    // tips a stored 16 gives 17, which wraps to 0.
    long long i = static_cast<long long>(engine::StoredSettings::GetInt("Tips")) + 1;
    // Past the end wraps to the first tip; so does a damaged negative index.
    if (i > last || i < 0) i = 0;
    if (auto* text = getComponent<engine::Text>())
        text->setText(TipList.at(static_cast<size_t>(i)));
    engine::StoredSettings::SetInt("Tips", static_cast<int>(i));
}

void RandomGameTips::Reflect(engine::ClassBuilder<RandomGameTips>& c) {
    c.method("Random_Tips", &RandomGameTips::Random_Tips);
    c.field("TipList", &RandomGameTips::TipList);
}

ENGINE_REGISTER(RandomGameTips);

}  // namespace economy
