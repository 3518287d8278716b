// The player's cash and whether the player is dead.

#include "sim/dispatch.h"
#include "sim/sim.h"

#include <algorithm>
#include <limits>
#include <string>

namespace sim {
namespace {

void moneyOnHand(World& world, Call& call) {
    const std::int64_t cash = world.visit.cash;
    if (cash > std::numeric_limits<std::int32_t>::max()) {
        fault(world, Fault::CashOverflow, std::to_string(cash) + " cents");
    }
    resultInt(call, static_cast<std::int32_t>(
                        std::min<std::int64_t>(cash, std::numeric_limits<std::int32_t>::max())));
}

void giveCash(World& world, Call& call) {
    if (argInt(call, 1) != 1) {
        fault(world, Fault::GiveCashSecondArgument, std::to_string(argInt(call, 1)));
    }
    world.visit.cash = std::max<std::int64_t>(0, world.visit.cash + argInt(call, 0));
    resultInt(call, 1);
}

// The game answers whether it took the amount. Nothing promises what it does with
// more than the player has (its own scripts never ask that): by default it refuses
// and takes nothing; the other rule takes all there is and no more.
void takeCash(World& world, Call& call) {
    const std::int32_t amount = argInt(call, 0);
    if (amount < 0) {
        fault(world, Fault::NegativeCashTake, std::to_string(amount) + " cents");
        resultInt(call, 0);
        return;
    }
    const bool overdrawn = amount > world.visit.cash;
    if (overdrawn && world.visit.overdrawnTake == OverdrawnTake::Refused) {
        resultInt(call, 0);
        return;
    }
    world.visit.cash -= std::min<std::int64_t>(amount, world.visit.cash);
    resultInt(call, 1);
}

void playerId(World& world, Call& call) {
    resultInt(call, world.player.playerId);
}

void playerIsDead(World& world, Call& call) {
    if (argInt(call, 0) != world.player.playerId) {
        fault(world, Fault::OtherPlayersDeath, "player " + std::to_string(argInt(call, 0)));
    }
    resultInt(call, world.visit.dead ? 1 : 0);
}

const NativeSpec natives[] = {
    {0x0C02DABFA3B98176, "_MONEY_GET_CASH_BALANCE", "", moneyOnHand},
    {0xBC3422DC91667621, "_MONEY_INCREMENT_CASH_BALANCE", "ii", giveCash},
    {0x466BC8769CF26A7A, "_MONEY_DECREMENT_CASH_BALANCE", "i", takeCash},
    {0x217E9DC48139933D, "PLAYER_ID", "", playerId},
    {0x2E9C3FCB6798F397, "IS_PLAYER_DEAD", "i", playerIsDead},
};

} // namespace

std::span<const NativeSpec> cashNatives() {
    return natives;
}

} // namespace sim
