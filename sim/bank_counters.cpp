// The four counters of the simulated world, and their clerks.

#include "sim/bank_counters.h"

namespace sim {

const std::array<BankCounter, 4>& bankCounters() {
    static const std::array<BankCounter, 4> counters = {{
        {pointFromBits(0xC399D31D, 0x444229B1, 0x42ED8625), floatFromBits(0x4089999A),
         pointFromBits(0xC39A4CAC, 0x4441FCFE, 0x42ED676D), 198, 0x3001, 0x7101},
        {pointFromBits(0xC44B349C, 0xC49FB950, 0x422E8D50), floatFromBits(0x40800000),
         pointFromBits(0xC44B4CCD, 0xC49FAFAE, 0x422E8D50), 1, 0x3002, 0x7102},
        {pointFromBits(0x44A1A49C, 0xC4A2D073, 0x429A14FE), floatFromBits(0x40C00000),
         pointFromBits(0x44A1C5D3, 0xC4A2E333, 0x429A1581), 143, 0x3003, 0x7103},
        {pointFromBits(0x45253F4C, 0xC4A193E7, 0x42510000), floatFromBits(0x40D00000),
         pointFromBits(0x452542BC, 0xC4A192A8, 0x4250FEFA), 199, 0x3004, 0x7104},
    }};
    return counters;
}

} // namespace sim
