// The controls of the game that prompts are given, by the names the public
// control references list. A prompt on a control missing here is refused by the
// simulated game: add the control's INPUT_ name to this list if the game has it.

#include "sim/controls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sim {
namespace {

constexpr const char* gameControls[] = {
    // On foot
    "INPUT_SPRINT",
    "INPUT_JUMP",
    "INPUT_RELOAD",
    "INPUT_DUCK",
    "INPUT_COVER",
    "INPUT_ENTER",
    "INPUT_ATTACK",
    "INPUT_AIM",
    "INPUT_LOOK_BEHIND",
    "INPUT_PICKUP",
    "INPUT_DIVE",
    "INPUT_SPECIAL_ABILITY",
    "INPUT_SPECIAL_ABILITY_SECONDARY",
    "INPUT_WHISTLE",
    "INPUT_WHISTLE_HORSEBACK",
    "INPUT_TOGGLE_HOLSTER",
    "INPUT_MELEE_ATTACK",
    "INPUT_MELEE_BLOCK",
    "INPUT_MELEE_GRAPPLE",
    "INPUT_HOGTIE",
    "INPUT_REVIVE",
    "INPUT_SELECT_NEXT_WEAPON",
    "INPUT_SELECT_PREV_WEAPON",
    "INPUT_NEXT_CAMERA",
    "INPUT_DROP_WEAPON",
    "INPUT_QUICK_USE_ITEM",
    "INPUT_MAP",
    "INPUT_PLAYER_MENU",
    "INPUT_OPEN_JOURNAL",
    "INPUT_OPEN_SATCHEL_MENU",
    "INPUT_OPEN_WHEEL_MENU",
    "INPUT_OPEN_EMOTE_WHEEL",
    "INPUT_OPEN_CRAFTING_MENU",
    // Contexts: what the prompts of the world's scripts mostly use
    "INPUT_CONTEXT_A",
    "INPUT_CONTEXT_B",
    "INPUT_CONTEXT_X",
    "INPUT_CONTEXT_Y",
    "INPUT_CONTEXT_LB",
    "INPUT_CONTEXT_RB",
    "INPUT_CONTEXT_LT",
    "INPUT_CONTEXT_RT",
    "INPUT_CONTEXT_ACTION",
    // Interaction with people, animals and things
    "INPUT_INTERACT_OPTION1",
    "INPUT_INTERACT_OPTION2",
    "INPUT_INTERACT_NEG",
    "INPUT_INTERACT_POS",
    "INPUT_INTERACT_LOCKON",
    "INPUT_INTERACT_LOCKON_NEG",
    "INPUT_INTERACT_LOCKON_POS",
    "INPUT_INTERACT_LOCKON_ROB",
    "INPUT_INTERACT_ANIMAL",
    "INPUT_INTERACT_LEAD_ANIMAL",
    "INPUT_INTERACT_HORSE_FEED",
    "INPUT_INTERACT_HORSE_BRUSH",
    "INPUT_LOOT",
    "INPUT_LOOT2",
    "INPUT_LOOT3",
    "INPUT_LOOT_VEHICLE",
    "INPUT_LOOT_AMMO",
    "INPUT_LOOT_ALIVE_COMPONENT",
    "INPUT_HITCH_ANIMAL",
    "INPUT_STOP_LEADING_ANIMAL",
    "INPUT_SADDLE_TRANSFER",
    "INPUT_INSPECT_ZOOM",
    // Shops
    "INPUT_SHOP_BUY",
    "INPUT_SHOP_SELL",
    "INPUT_SHOP_SPECIAL",
    "INPUT_SHOP_BOUNTY",
    "INPUT_SHOP_INSPECT",
    "INPUT_SHOP_CHANGE_CURRENCY",
    // Horses
    "INPUT_HORSE_SPRINT",
    "INPUT_HORSE_JUMP",
    "INPUT_HORSE_STOP",
    "INPUT_HORSE_AIM",
    "INPUT_HORSE_ATTACK",
    "INPUT_HORSE_EXIT",
    "INPUT_HORSE_COMMAND_FLEE",
    "INPUT_HORSE_COMMAND_FOLLOW",
    // Menus and documents
    "INPUT_FRONTEND_ACCEPT",
    "INPUT_FRONTEND_CANCEL",
    "INPUT_FRONTEND_X",
    "INPUT_FRONTEND_Y",
    "INPUT_FRONTEND_UP",
    "INPUT_FRONTEND_DOWN",
    "INPUT_FRONTEND_LEFT",
    "INPUT_FRONTEND_RIGHT",
    "INPUT_FRONTEND_LB",
    "INPUT_FRONTEND_RB",
    "INPUT_FRONTEND_LT",
    "INPUT_FRONTEND_RT",
    "INPUT_FRONTEND_PAUSE",
    "INPUT_FRONTEND_PAUSE_ALTERNATE",
    "INPUT_FRONTEND_SELECT",
    "INPUT_FRONTEND_DELETE",
    "INPUT_GAME_MENU_ACCEPT",
    "INPUT_GAME_MENU_CANCEL",
    "INPUT_GAME_MENU_OPTION",
    "INPUT_GAME_MENU_EXTRA_OPTION",
    "INPUT_GAME_MENU_TAB_LEFT",
    "INPUT_GAME_MENU_TAB_RIGHT",
    "INPUT_CURSOR_ACCEPT",
    "INPUT_CURSOR_CANCEL",
    "INPUT_DOCUMENT_PAGE_NEXT",
    "INPUT_DOCUMENT_PAGE_PREV",
    "INPUT_DOCUMENT_SCROLL",
    "INPUT_PROMPT_PAGE_NEXT",
    "INPUT_SKIP_CUTSCENE",
};

using NamedHash = std::pair<Hash, const char*>;

// The hashes, sorted once: a prompt's control is looked up at each registration.
const auto& controlsByHash() {
    static const auto sorted = [] {
        std::array<NamedHash, std::size(gameControls)> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = {gameHash(gameControls[i]), gameControls[i]};
        }
        std::sort(table.begin(), table.end());
        return table;
    }();
    return sorted;
}

} // namespace

const char* controlName(Hash hash) {
    const auto& table = controlsByHash();
    const auto found =
        std::lower_bound(table.begin(), table.end(), NamedHash{hash, nullptr},
                         [](const NamedHash& a, const NamedHash& b) { return a.first < b.first; });
    return found != table.end() && found->first == hash ? found->second : nullptr;
}

} // namespace sim
