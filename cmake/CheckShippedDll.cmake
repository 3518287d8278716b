cmake_minimum_required(VERSION 3.25)
# Checks what Teller.asi asks of a player's machine: its imports name only
# Windows system DLLs and ScriptHookRDR2.dll (with the hook's eight decorated
# names), never a MinGW runtime DLL, and it exports nothing of its own.
# Usage: cmake -DOBJDUMP=... -DDLL=... -P CheckShippedDll.cmake

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "objdump could not read ${DLL}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
set(allowed "KERNEL32.dll;msvcrt.dll;ScriptHookRDR2.dll")
foreach(entry IN LISTS names)
    string(REPLACE "DLL Name: " "" dll "${entry}")
    string(STRIP "${dll}" dll)
    if(NOT dll IN_LIST allowed)
        message(FATAL_ERROR "Teller.asi imports ${dll}, which a player's game folder may not have")
    endif()
    message(STATUS "imports ${dll}")
endforeach()

foreach(name
        "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z" "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z"
        "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z" "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z"
        "?nativeInit@@YAX_K@Z" "?nativePush64@@YAX_K@Z" "?nativeCall@@YAPEA_KXZ" "?scriptWait@@YAXK@Z")
    string(FIND "${dump}" "${name}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Teller.asi does not import ${name} from ScriptHookRDR2.dll")
    endif()
endforeach()

string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n[ \t]+\\[" exported "${dump}")
if(exported)
    message(FATAL_ERROR "Teller.asi exports names of its own")
endif()
message(STATUS "Teller.asi imports only what a player's machine has and exports nothing")
