# Writes the member names of the LanguageID enumeration, in order, as C++ string literals (one a
# line) for LanguageIDNames.cpp, so the build follows the header whenever the language-ids tool
# rewrites it. The header is read the way that tool reads it: a line holding "=" names the text
# before its first "=", else a line holding "," the text before its first ","; other lines name
# nothing.
#   cmake -DHEADER=LanguageID.h -DOUTPUT=LanguageIDNames.inc -P cmake/LanguageIDNames.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT HEADER OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DHEADER=LanguageID.h -DOUTPUT=LanguageIDNames.inc -P LanguageIDNames.cmake")
endif()
if(NOT EXISTS "${HEADER}")
  message(FATAL_ERROR "${HEADER}: cannot be read")
endif()

# Line by line, keeping ";" and brackets as they are (file(STRINGS) would split on them).
file(READ "${HEADER}" text)
string(REPLACE "\r" "" text "${text}")
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<open>" text "${text}")
string(REPLACE "]" "<close>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(names)
set(out "// Generated from ${HEADER} by cmake/LanguageIDNames.cmake; do not edit.\n")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  string(FIND "${line}" "=" cut)
  if(cut LESS 0)
    string(FIND "${line}" "," cut)
  endif()
  if(cut LESS 0)
    continue()
  endif()
  string(SUBSTRING "${line}" 0 ${cut} name)
  string(STRIP "${name}" name)
  if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${HEADER}:${number}: \"${name}\" is not a member name")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${HEADER}:${number}: \"${name}\" is a member twice")
  endif()
  list(APPEND names "${name}")
  string(APPEND out "\"${name}\",\n")
endforeach()
if(NOT names)
  message(FATAL_ERROR "${HEADER}: declares no member")
endif()
file(WRITE "${OUTPUT}" "${out}")
