# Runs the names generator on HEADER and compares its literals with EXPECTED.
#   cmake -DHEADER=… -DEXPECTED=… -DOUTPUT=… -P CheckLanguageIDNames.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../../../cmake/LanguageIDNames.cmake)
file(STRINGS "${OUTPUT}" made REGEX "^\"")
file(STRINGS "${EXPECTED}" wanted)
if(NOT made STREQUAL wanted)
  message(FATAL_ERROR "names from ${HEADER}: got ${made}, want ${wanted}")
endif()
