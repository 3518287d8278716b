cmake_minimum_required(VERSION 3.25)
# Checks that README.md holds exactly the scenario reference teller-sim prints,
# so that the reference cannot drift from the verb table.
# Usage: cmake -DPROGRAM="emulator;program" -DREADME=path -P CheckReference.cmake

execute_process(COMMAND ${PROGRAM} --reference RESULT_VARIABLE code OUTPUT_VARIABLE reference)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "teller-sim --reference exited with ${code}")
endif()
string(REPLACE "\r" "" reference "${reference}")
file(READ ${README} readme)
string(FIND "${readme}" "${reference}" at)
if(at EQUAL -1)
    message("${reference}")
    message(FATAL_ERROR "README.md does not hold the reference above: paste the output of "
                        "'teller-sim --reference' over its scenario reference")
endif()
