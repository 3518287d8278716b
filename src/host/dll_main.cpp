// The DLL entry: it only registers with the script hook and unregisters again.

#include "host/keyboard.h"
#include "host/main_loop.h"
#include "native/hook.h"
#include "native/win32.h"

namespace {
// The hook runs this on the script's own context; the loop never returns.
void scriptEntry() {
    runBankLoop();
}
} // namespace

#ifdef _WIN32
#define TELLER_ENTRY
#else
// The native build's module is opened with dlopen; the test loader calls DllMain itself.
#define TELLER_ENTRY __attribute__((visibility("default")))
#endif

extern "C" TELLER_ENTRY BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        scriptRegister(module, scriptEntry);
        keyboardHandlerRegister(onKeyboardMessage);
    } else if (reason == DLL_PROCESS_DETACH) {
        scriptUnregister(module);
        keyboardHandlerUnregister(onKeyboardMessage);
    }
    return TRUE;
}
