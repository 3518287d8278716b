// For programs that link the plug-in's sources: attach them as the loader would.

#include "support/fixture.h"
#include "ui/prompts.h"
#include "world/blip_record.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*);

void forgetEarlierGames() {
    for (const PromptRow& row : promptTable) {
        *row.handle = 0;
    }
    takeBlipRecord(); // nor any blip of an earlier test's game
}

void GameTest::attachLinked() {
    forgetEarlierGames();
    sim::attachLinkedPlugin(DllMain);
}
