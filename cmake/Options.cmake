# Compiler settings shared by every target of one build.

# OFF builds Teller.asi (or Teller.so) alone, with nothing but the compiler: no
# GoogleTest, no CLI11, no simulated game, teller-sim or tests.
option(TELLER_TESTS "Build the simulated game, teller-sim and the tests" ON)

if(WIN32)
    # The shipped DLL and every test program carry their own C++ runtime: a
    # player's game folder has no MinGW DLLs.
    add_link_options(-static -static-libgcc -static-libstdc++)
    # The simulated game runs the Windows programs under wine.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)
else()
    option(TELLER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
    option(TELLER_BENCH "Build the frame benchmark" OFF)
    option(TELLER_FUZZ "Build the libFuzzer targets (clang)" OFF)
endif()

if(TELLER_FUZZ)
    # Every object the fuzz targets link is instrumented for the fuzzer too.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

if(NOT WIN32 AND TELLER_SANITIZE)
    # The native build is for tests: catch memory and undefined-behaviour faults.
    set(TELLER_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all
                          -fno-omit-frame-pointer)
    add_compile_options(${TELLER_SANITIZERS})
    add_link_options(${TELLER_SANITIZERS})
endif()

# Our own targets treat warnings as errors; third-party sources keep their own flags.
function(teller_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Wold-style-cast -Werror)
endfunction()
