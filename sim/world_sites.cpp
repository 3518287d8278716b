// The bank sites' part of the world: the doors the game starts with, and the
// records of the blips it has made.

#include "sim/world.h"

#include <algorithm>

namespace sim {

SitesWorld::SitesWorld() {
    // The bank doors the plug-in looks after, as the game starts them: unlocked.
    for (Hash door : {0x9D80B409u, 0xE7AC488Fu, 0x67532133u, 0x7C920A0Fu, 0x80A4D3D6u, 0xA7E860BBu,
                      0xC5C0F0F7u, 0xB812559Au, 0x1FA6C11Fu}) {
        doors[door] = 0;
    }
}

SimBlip* findBlip(World& world, BlipId handle) {
    if (handle == 0) { // never a blip: no walk through every blip made
        return nullptr;
    }
    // Newest first: the blips asked about are mostly the latest made.
    auto& blips = world.sites.blips;
    for (auto blip = blips.rbegin(); blip != blips.rend(); ++blip) {
        if (blip->handle == handle) {
            return &*blip;
        }
    }
    return nullptr;
}

std::vector<const SimBlip*> liveBlips(const World& world) {
    std::vector<const SimBlip*> found;
    for (const SimBlip& blip : world.sites.blips) {
        if (blip.live) {
            found.push_back(&blip);
        }
    }
    return found;
}

void endBlip(World& world, SimBlip& blip) {
    if (blip.live && !blip.anotherScripts) {
        --world.sites.pluginBlipsLive;
    }
    blip.live = false;
}

void vanishBlip(World& world, BlipId handle) {
    if (SimBlip* blip = findBlip(world, handle)) {
        endBlip(world, *blip);
    }
}

BlipId placeOtherScriptsBlip(World& world) {
    const BlipId handle = placeBlipOfThread(world, ThreadsWorld::gameThread, Vec3{});
    findBlip(world, handle)->name = "another script's";
    return handle;
}

BlipId placeBlipOfThread(World& world, std::int32_t thread, const Vec3& position) {
    SimBlip blip;
    blip.handle = world.sites.nextBlip++;
    blip.position = position;
    blip.owner = thread;
    // The game's own scripts' blips are not the plug-in's; an earlier run's are.
    blip.anotherScripts = thread == ThreadsWorld::gameThread;
    blip.createdFrame = world.frame;
    world.sites.blips.push_back(blip);
    if (!blip.anotherScripts) {
        ++world.sites.pluginBlipsLive;
    }
    return blip.handle;
}

bool blipWasMade(const World& world, BlipId handle) {
    return handle >= SitesWorld::firstBlip && handle < world.sites.nextBlip;
}

void forgetFinishedRecords(World& world) {
    std::erase_if(world.sites.blips, [](const SimBlip& blip) { return !blip.live; });
    // Task lists are not history: the game holds each until it is released.
    world.sites.doorSets.clear();
    world.visit.spoken.clear();
}

} // namespace sim

namespace sim {

namespace {

bool leapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t monthLength(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 31; // an odd date set by a scenario still turns over
    }
    return month == 2 && leapYear(year) ? 29 : lengths[month - 1];
}

std::int32_t secondsOfDay(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    return (hour * 60 + minute) * 60 + second;
}

} // namespace

void turnDate(World& world) {
    SitesWorld& sites = world.sites;
    ++sites.dateDay;
    if (sites.dateDay > monthLength(sites.dateYear, sites.dateMonth)) {
        sites.dateDay = 1;
        ++sites.dateMonth;
        if (sites.dateMonth > 12) {
            sites.dateMonth = 1;
            ++sites.dateYear;
        }
    }
}

void runClock(World& world) {
    SitesWorld& sites = world.sites;
    // A broken clock (an hour a scenario set out of 0 to 23) stays as it is.
    if (!sites.clockRuns || sites.clockHour < 0 || sites.clockHour > 23) {
        return;
    }
    constexpr std::int32_t secondsPerDay = 24 * 60 * 60;
    std::int32_t now = secondsOfDay(sites.clockHour, sites.clockMinute, sites.clockSecond);
    now += gameSecondsPerFrame;
    if (now >= secondsPerDay) {
        now -= secondsPerDay;
        turnDate(world);
    }
    sites.clockHour = now / 3600;
    sites.clockMinute = now / 60 % 60;
    sites.clockSecond = now % 60;
}

void advanceClockTo(World& world, std::int32_t hour, std::int32_t minute, std::int32_t second) {
    SitesWorld& sites = world.sites;
    const std::int32_t now = secondsOfDay(sites.clockHour, sites.clockMinute, sites.clockSecond);
    const std::int32_t target = secondsOfDay(hour, minute, second);
    if (target <= now) {
        turnDate(world);
    }
    sites.clockHour = hour;
    sites.clockMinute = minute;
    sites.clockSecond = second;
}

} // namespace sim
