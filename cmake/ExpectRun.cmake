cmake_minimum_required(VERSION 3.25)
# Runs a program and checks its exit code and that its output matches a pattern.
# Usage: cmake -DPROGRAM="emulator;program" -DARGS="a;b" -DEXIT=2 -DMATCH=regex -P ExpectRun.cmake
# EXIT may name several codes, any of which passes: -DEXIT=0|3.

execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
message("${out}${err}")
string(REPLACE "|" ";" exits "${EXIT}")
if(NOT code IN_LIST exits)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT}")
endif()
if(NOT "${out}${err}" MATCHES "${MATCH}")
    message(FATAL_ERROR "output does not match: ${MATCH}")
endif()
