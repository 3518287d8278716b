/*
 * Turns the fault list into two parallel arrays, so a fault's enum value indexes both its name and
 * its message. Raising a fault prints it to stderr at once and appends it to the world's list. It
 * does not stop the program, so the caller must abandon the refused call itself.
 */
#include "sim/faults.h"

#include "sim/world.h"

#include <cstdio>
#include <iterator>

namespace sim {
namespace {

constexpr const char* names[] = {
#define SIM_FAULT_NAME(id, message) #id,
    SIM_FAULTS(SIM_FAULT_NAME)
#undef SIM_FAULT_NAME
};

constexpr const char* messages[] = {
#define SIM_FAULT_MESSAGE(id, message) message,
    SIM_FAULTS(SIM_FAULT_MESSAGE)
#undef SIM_FAULT_MESSAGE
};

static_assert(std::size(names) == faultCount && std::size(messages) == faultCount);

} // namespace

const char* faultName(Fault id) {
    return names[static_cast<int>(id)];
}

const char* faultMessage(Fault id) {
    return messages[static_cast<int>(id)];
}

std::string faultText(const RaisedFault& fault) {
    std::string text = faultMessage(fault.id);
    // An empty detail also drops the colon, leaving the bare message.
    return fault.detail.empty() ? text : text + ": " + fault.detail;
}

void fault(World& world, Fault id, std::string detail) {
    RaisedFault raised{id, world.frame, std::move(detail)};
    std::fprintf(stderr, "simulated game: frame %llu: %s [%s]\n",
                 static_cast<unsigned long long>(world.frame), faultText(raised).c_str(),
                 faultName(id));
    // Moved only after the print above, which still reads the detail.
    world.faults.push_back(std::move(raised));
}

std::vector<Fault> faultIds(const World& world) {
    std::vector<Fault> ids;
    for (const RaisedFault& raised : world.faults) {
        ids.push_back(raised.id);
    }
    return ids;
}

} // namespace sim
