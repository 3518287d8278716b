// For programs that link the plug-in's sources: attach them as the loader would.

#include "support/fixture.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*);

void GameTest::attachLinked() {
    sim::attachLinkedPlugin(DllMain);
}
